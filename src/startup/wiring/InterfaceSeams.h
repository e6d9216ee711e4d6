#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/WebTextView.h"
#include "model/Seams.h"
#include "startup/GameApp.h"
#include "startup/stages/StageSeams.h"

namespace engine {
class WebClient;
}

namespace PELQ {

/// The page manager and the box manager as the stages, the application object and the player model reach them.
/// Each call goes to the current manager, which a return to login replaces.
class InterfaceSeams final : public StagePages,
                             public PageOpener,
                             public PopMessageBoard,
                             public ModuleUnlockCheck,
                             public FatalBox {
public:
    void OpenPage(std::string_view key, std::string_view options) override;
    void CloseAllPage() override;
    void CreatePopMessage(std::string_view text) override;
    void CheckModuleOpen(int beforeLev, int afterLev) override;
    void CreatOneButtonBox(std::string_view buttonText, std::string_view content,
                           std::function<void(bool)> callback) override;
};

/// What the main stage reads of the own player, from the player model.
class ModelPlayerSummary final : public StagePlayerSummary {
public:
    int PlayerLevel() const override;
    bool SignTip() const override;
};

/// The notice and help views' pages, fetched with the game's web client.
class WebPageFetcher final : public engine::PageFetcher {
public:
    explicit WebPageFetcher(engine::WebClient& web) : web_(web) {}
    void Fetch(const std::string& url, std::function<void(std::optional<std::string> body)> done) override;

private:
    engine::WebClient& web_;
};

}  // namespace PELQ
