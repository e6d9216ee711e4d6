/*
 * Wires the close button, hands the address to the web view and tears both down on closing,
 * whether by the button or by a pause event.
 */
#include "login/LoginWeb.h"

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/web/WebAddress.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WebTextView.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

void LoginWeb::Describe(engine::Fields& fields) {
    NoticePanel::Describe(fields);
    fields.Value("top", top);
    fields.Value("down", down);
    fields.Value("left", left);
    fields.Value("right", right);
    fields.Link("closeBtn", closeBtn);
    fields.Link("web", webView);
}

void LoginWeb::Show(std::string_view url) {
    WispEventListener::Get(*closeBtn).onClick.Set([this](engine::GameObject&) { OnCloseWeb(); });
    const std::string address(url);
    // An address from the server is shown only when it is a web page.
    if (!engine::IsWebAddress(address)) {
        OnLoadComplete(false, "not an http or https address: " + address);
    }
    webView->Show(address);
    webView->Owner().SetActive(true);
}

// A success is silent; a failure only leaves a line in the log.
void LoginWeb::OnLoadComplete(bool success, std::string_view errorMessage) {
    if (!success) base::LogInfo("Something wrong in webview loading: " + std::string(errorMessage));
}

// The margins turn with the screen: in landscape the left margin becomes the top inset and the
// down margin the right one.
LoginWeb::Insets LoginWeb::InsetsForScreenOreitation(int orientation) const {
    if (orientation == 1) return {left, top, right, down};
    return {top, left, down, right};
}

// The view's object is destroyed separately, and only if it still exists. The panel is hidden
// before its own destruction is requested.
void LoginWeb::OnCloseWeb() {
    if (webView) webView->Owner().Destroy();
    Owner().SetActive(false);
    Owner().Destroy();
}

void LoginWeb::OnPause(bool /*paused*/) {
    OnCloseWeb();
}

}  // namespace PELQ
