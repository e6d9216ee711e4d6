#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "model/UpdateData.h"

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
    /// The pieces that one sync dismantles at most. The server takes at most 2,000 records in a sync, and a piece is
    /// one record besides what it gives back; a quality of thousands of pieces goes in several syncs, each sent once
    /// the one before it is confirmed.
    static constexpr std::size_t kPiecesPerSync = 500;

    void Describe(engine::Fields& fields) override;
    /// Shows the stored values.
    void Fill();
    /// Dismantles every unworn piece of `quality`, in syncs of at most `kPiecesPerSync` pieces; the reward box shows
    /// what the confirmed ones gave. A refused sync ends it there: the pieces of the syncs before it stay dismantled.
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
    /// Sends the sync of the pieces from `first` on; `given` is what the syncs confirmed before it gave, if any was.
    void DismantleFrom(std::shared_ptr<const std::vector<std::int64_t>> uids, std::size_t first,
                       std::optional<UpdateData> given, const engine::Ref<engine::GameObject>& from);
};

}  // namespace PELQ
