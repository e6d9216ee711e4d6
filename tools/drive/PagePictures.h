#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Application;
class DriveScript;
}  // namespace engine

class DriveClient;

/// One picture of each page that a script reaches, for the contact sheets of every page: after each command that
/// looks at the screen (`until`, `expect`, `refute`, `wait`, `shot`), the page on top, done opening, is taken into
/// `folder` as `NAME.png`, again at each later such command while it is on top, so that the picture shows it as the
/// script last saw it, filled; after a touch the screen may be on its way elsewhere. Each picture costs the script
/// one frame, drawn whole. A picture that another script took first is left
/// alone, so that many scripts can fill one folder side by side. The home page is taken once for each of its
/// sub-pages, as `MainPage-SUBPAGE.png`; a box's folder becomes part of its name (`uibox-YesAndNoBox`), and the
/// network error box, over every page, is `UIBox-NetErrorBox`.
class PagePictures {
public:
    explicit PagePictures(std::filesystem::path folder);

    /// Pictures of `client`'s pages into `folder` after each command of `driver`; none when `folder` is empty. They
    /// are taken while the result lives.
    static std::unique_ptr<PagePictures> Attach(engine::DriveScript& driver, DriveClient& client,
                                                const std::filesystem::path& folder);

    /// Looks at the screen as it stands after the command.
    void Look(engine::Application& app, std::string_view command);

    /// The name that the page on top goes by, or nothing while no page is open and still.
    static std::string PageOnTop();

private:
    std::filesystem::path folder_;
    /// The pictures that this script took, which it may take again.
    std::set<std::string> taken_;
};
