/*
 * Binds the settings widgets to stored preferences and sends two kinds of request, dismantling and
 * the gift code. OnCreated attaches the listeners that write to CacheData, and Fill goes the other
 * way, from CacheData to the widgets. Dismantle lists the matching pieces once, then DismantleFrom
 * works through that list in steps, where the reply to one sync starts the next and the confirmed
 * gains travel along as an argument. No progress is kept in the component itself.
 */
#include "screens/main/setting/SettingUI.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/prefs/CacheData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/UpdateData.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "resources/sound/SoundManager.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/logic/UILogicTool.h"

namespace PELQ {

namespace {

constexpr std::string_view kShowCounter = "qovn_rapte_lime";
constexpr std::string_view kHideCounter = "qovn_rapte_mork";

std::int64_t SelfId() {
    return GrowFun::Ins().selfPid();
}

}  // namespace

void SettingUI::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("music", music);
    fields.Link("clip", clip);
    fields.Link("coinWhithBtn", coinWhithBtn);
    fields.Link("coinGreenBtn", coinGreenBtn);
    fields.Link("equipWhithBtn", equipWhithBtn);
    fields.Link("autoWhiteTog", autoWhiteTog);
    fields.Link("autoGreenTog", autoGreenTog);
    fields.Link("autoBlueTog", autoBlueTog);
    fields.Link("dropDown", dropDown);
    fields.Link("libaoCode", libaoCode);
    fields.Link("btnLibaoBtn", btnLibaoBtn);
}

void SettingUI::OnCreated() {
    music->onValueChanged.Add([](float value) {
        CacheData::SetMusicVolume(value);
        // The volume is stored first, so it is kept even when no sound manager exists to apply it.
        if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(value);
    });
    clip->onValueChanged.Add([](float value) {
        CacheData::SetClipVolume(value);
        if (SoundManager* sound = SoundManager::Instance()) sound->SetClipVolume(value);
    });
    WireToggle(*autoWhiteTog, kWhite);
    WireToggle(*autoGreenTog, kGreen);
    WireToggle(*autoBlueTog, kBlue);
    dropDown->onValueChanged.Add([](int index) { CacheData::SetTextureLevel(index); });
    ScreenPages::OnTap(*coinWhithBtn, [this](engine::GameObject& pressed) { Dismantle(kWhite, pressed); });
    ScreenPages::OnTap(*coinGreenBtn, [this](engine::GameObject& pressed) { Dismantle(kGreen, pressed); });
    // Go by the quality passed here, not by the field name: this button dismantles the blue
    // pieces.
    ScreenPages::OnTap(*equipWhithBtn, [this](engine::GameObject& pressed) { Dismantle(kBlue, pressed); });
    ScreenPages::OnTap(*btnLibaoBtn, [this](engine::GameObject&) { SendGiftCode(); });
}

void SettingUI::WireToggle(engine::Toggle& toggle, int quality) {
    // The player id is read when the toggle changes, not when it is wired, so the flag goes to
    // whoever is the current player then.
    toggle.onValueChanged.Add([quality](bool on) { CacheData::SetAutoCostEquipQulity(SelfId(), quality, on); });
}

void SettingUI::Fill() {
    dropDown->SetValue(CacheData::GetTextureLevel());
    // The sliders and toggles are set without notifying, so that showing a stored value does not
    // run the listeners that would store it again.
    music->SetValueWithoutNotify(CacheData::GetMusicVolume());
    clip->SetValueWithoutNotify(CacheData::GetClipVolume());
    autoWhiteTog->SetIsOnWithoutNotify(CacheData::GetAutoCostEquipQulity(SelfId(), kWhite));
    autoGreenTog->SetIsOnWithoutNotify(CacheData::GetAutoCostEquipQulity(SelfId(), kGreen));
    autoBlueTog->SetIsOnWithoutNotify(CacheData::GetAutoCostEquipQulity(SelfId(), kBlue));
}

// Collects uids rather than pieces, because the set of equipment changes as syncs are confirmed.
// The list is shared and constant, so the later steps read the same one by index without copying
// it.
void SettingUI::Dismantle(int quality, engine::GameObject& pressed) {
    std::vector<std::int64_t> uids;
    for (const auto& [uid, equip] : GrowFun::Ins().growFullPlayer().equips) {
        const DictEquipEquipModel* row = equip->modelData();
        // A herouid above 0 marks a piece as worn by a hero. Pieces without a table row are passed
        // over too, as their quality is unknown.
        if (equip->instEquip.herouid() > 0 || !row || row->qulity != quality) continue;
        uids.push_back(uid);
    }
    DismantleFrom(std::make_shared<const std::vector<std::int64_t>>(std::move(uids)), 0, std::nullopt, pressed);
}

// Handles the half-open range from `first` to `end` and calls itself for the rest after a
// confirmed reply. With 1,200 uids the ranges are 0 to 500, 500 to 1,000 and 1,000 to 1,200; the
// last has `end` equal to the list's size, which stops the chain. Indexes count listed uids, so a
// skipped piece makes its batch smaller and does not shift the next range.
void SettingUI::DismantleFrom(std::shared_ptr<const std::vector<std::int64_t>> uids, std::size_t first,
                              std::optional<UpdateData> given, const engine::Ref<engine::GameObject>& from) {
    // A piece worn or gone since the tap is left out: the model is as the last confirmed sync left it.
    const std::size_t end = std::min(uids->size(), first + kPiecesPerSync);
    UpdateData update;
    std::vector<std::int64_t> batch;
    for (std::size_t i = first; i < end; ++i) {
        const auto equip = GrowFun::Ins().growFullPlayer().GetGrowEquipByUid((*uids)[i]);
        if (!equip || equip->instEquip.herouid() > 0) continue;
        batch.push_back((*uids)[i]);
        update.Add(equip->Cost());
    }
    auto request = update.ToNetData();
    for (const std::int64_t uid : batch) request->add_deleteequips(uid);
    // `update` is copied into the reply handler and joins `given` only on success, so a refused
    // batch adds nothing to the reward shown.
    ScreenSync::Send(*this, std::move(request), CSMessageType::cost_equip_qulity_coin,
                     [this, uids, end, given = std::move(given), update, from](bool success) mutable {
                         if (success) {
                             // `given` stays empty until a first sync is confirmed; that is how
                             // the end below tells "nothing confirmed" from a partial result.
                             if (!given) given.emplace();
                             given->Add(update);
                         }
                         if (success && end < uids->size()) {
                             // The next batch waits until the screen can sync again, and the
                             // return leaves the reward box to the last reply.
                             ScreenSync::WhenFree(
                                 *this, [this, uids, end, given, from] { DismantleFrom(uids, end, given, from); });
                             return;
                         }
                         // What the confirmed syncs gave, once: at the end, or when one is refused after others.
                         if (!given) return;
                         // The pressed button may be gone by the time of the reply; the reward
                         // then starts from the zero position.
                         const engine::Vec2 at = from ? from->WorldPosition() : engine::Vec2{};
                         UIBoxManager::Instance().CreatRewardPage(given->ToDropData(), Vector3{at.x, at.y, 0});
                     });
}

void SettingUI::SendGiftCode() {
    auto request = std::make_shared<pb::CSGetCodeMail>();
    request->set_code(libaoCode->Value());
    // The reply's text decides what follows: two fixed values switch the debug display on or off,
    // and other text is shown to the player as a message.
    ScreenSync::Ask<pb::SCGetCodeMail>(*this, OpDefine::CSGetCodeMail, std::move(request),
                                       [](const pb::SCGetCodeMail& answer) {
                                           if (answer.ret() == kShowCounter) {
                                               UILogicTool::ShowDebugInfo(true);
                                           } else if (answer.ret() == kHideCounter) {
                                               UILogicTool::ShowDebugInfo(false);
                                           } else {
                                               UIBoxManager::Instance().CreatePopMessage(answer.ret());
                                           }
                                       });
}

}  // namespace PELQ
