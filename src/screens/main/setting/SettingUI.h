#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Dropdown;
class GameObject;
class InputField;
class Slider;
class Toggle;
}  // namespace engine

namespace PELQ {

/// The settings panel: music and effect volumes, the texture quality of downloaded textures, the flags that let
/// low-quality equipment be used up by itself, dismantling all unworn equipment of one quality, and the gift code.
/// Everything but the dismantling and the code is a stored preference that takes effect at once.
class SettingUI : public engine::Component {
public:
    static constexpr int kWhite = 10;
    static constexpr int kGreen = 11;
    static constexpr int kBlue = 12;

    void Describe(engine::Fields& fields) override;
    /// Shows the stored values.
    void Fill();
    void Dismantle(int quality, engine::GameObject& pressed);
    void SendGiftCode();

    engine::Ref<engine::Slider> music;
    engine::Ref<engine::Slider> clip;
    engine::Ref<engine::GameObject> coinWhithBtn;
    engine::Ref<engine::GameObject> coinGreenBtn;
    engine::Ref<engine::GameObject> equipWhithBtn;
    engine::Ref<engine::Toggle> autoWhiteTog;
    engine::Ref<engine::Toggle> autoGreenTog;
    engine::Ref<engine::Toggle> autoBlueTog;
    engine::Ref<engine::Dropdown> dropDown;
    engine::Ref<engine::InputField> libaoCode;
    engine::Ref<engine::GameObject> btnLibaoBtn;

protected:
    void OnCreated() override;

private:
    void WireToggle(engine::Toggle& toggle, int quality);
};

}  // namespace PELQ
