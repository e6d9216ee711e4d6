/*
 * Passes narrow interface calls on to the page and box managers, the player model and the web
 * client. The managers are looked up at each call and never stored, so these objects stay usable
 * across a return to login.
 */
#include "startup/wiring/InterfaceSeams.h"

#include "base/Log.h"
#include "engine/web/WebClient.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "screens/common/ScreenPages.h"
#include "startup/wiring/ModuleOffer.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"

namespace PELQ {

void InterfaceSeams::OpenPage(std::string_view key, std::string_view options) {
    // A jump that a downloaded table brings may name a page that does not exist.
    if (!ScreenPages::Exists(key)) {
        base::LogError("There is no page " + std::string(key));
        return;
    }
    UIPageManager::Instance().OpenPage(key, options);
}

void InterfaceSeams::CloseAllPage() {
    UIPageManager::Instance().CloseAllPage();
}

void InterfaceSeams::CreatePopMessage(std::string_view text) {
    UIBoxManager::Instance().CreatePopMessage(text);
}

void InterfaceSeams::CheckModuleOpen(int beforeLev, int afterLev) {
    OfferOpenedModules(beforeLev, afterLev);
}

void InterfaceSeams::CreatOneButtonBox(std::string_view buttonText, std::string_view content,
                                       std::function<void(bool)> callback) {
    UIBoxManager::Instance().CreatOneButtonBox(buttonText, content, std::move(callback));
}

int ModelPlayerSummary::PlayerLevel() const {
    const GrowFun& model = GrowFun::Ins();
    // Level 0 stands for no own player yet, which keeps the main stage's sign-in prompt closed.
    return model.HasSelf() ? model.growFullPlayer().playerLev() : 0;
}

bool ModelPlayerSummary::SignTip() const {
    const GrowFun& model = GrowFun::Ins();
    // tipData is tested first, so signTip is asked only once the tip data is there.
    return model.tipData && model.signTip();
}

void WebPageFetcher::Fetch(const std::string& url, std::function<void(std::optional<std::string> body)> done) {
    // The callback owns done and does not refer to the fetcher, so it needs neither the caller's
    // copy nor this object. An answer that is not Ok gives nullopt, which keeps an error page's
    // text out of the view.
    web_.Get(url)->OnDone([done = std::move(done)](const engine::WebResponse& response) {
        if (response.Ok()) {
            done(response.body);
        } else {
            done(std::nullopt);
        }
    });
}

}  // namespace PELQ
