#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/boxes/UIBoxSeams.h"

namespace engine {
class GameObject;
class WebTextView;
}  // namespace engine

namespace PELQ {

/// The notice panel: a web page (the notice, or the help page of the settings) in the in-game web view over
/// everything else, with a close button. It is made for each opening and destroyed when closed, and it closes when
/// the game goes to the background or comes back.
class LoginWeb : public NoticePanel {
public:
    struct Insets {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
    };

    void Describe(engine::Fields& fields) override;

    void Show(std::string_view url) override;
    void OnCloseWeb() override;
    void OnLoadComplete(bool success, std::string_view errorMessage);
    /// Portrait 0, landscape 1.
    Insets InsetsForScreenOreitation(int orientation) const;

    int top = 20;
    int down = 20;
    int left = 20;
    int right = 20;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::WebTextView> webView;

protected:
    void OnPause(bool paused) override;
};

}  // namespace PELQ
