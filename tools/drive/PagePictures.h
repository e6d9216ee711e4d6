#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Application;
}

/// One picture of each page that a script reaches, for the contact sheets of every page: between two commands, a
/// page that has stayed on top for a second, opened and still, is taken into `folder` as `NAME.png` unless a picture
/// of it is there already, so that many scripts can fill one folder side by side. The home page is taken once for
/// each of its sub-pages, as `MainPage-SUBPAGE.png`; a box's folder becomes part of its name (`uibox-YesAndNoBox`).
class PagePictures {
public:
    explicit PagePictures(std::filesystem::path folder);

    /// Looks at the screen as it stands after a command.
    void Look(engine::Application& app);

    /// The name that the page on top goes by, or nothing while no page is open and still.
    static std::string PageOnTop();

private:
    std::filesystem::path folder_;
    std::string onTop_;
    double since_ = 0;
};
