#include "screens/main/setting/SettingUI.h"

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
    ScreenPages::OnTap(*equipWhithBtn, [this](engine::GameObject& pressed) { Dismantle(kBlue, pressed); });
    ScreenPages::OnTap(*btnLibaoBtn, [this](engine::GameObject&) { SendGiftCode(); });
}

void SettingUI::WireToggle(engine::Toggle& toggle, int quality) {
    toggle.onValueChanged.Add([quality](bool on) { CacheData::SetAutoCostEquipQulity(SelfId(), quality, on); });
}

void SettingUI::Fill() {
    dropDown->SetValue(CacheData::GetTextureLevel());
    music->SetValueWithoutNotify(CacheData::GetMusicVolume());
    clip->SetValueWithoutNotify(CacheData::GetClipVolume());
    autoWhiteTog->SetIsOnWithoutNotify(CacheData::GetAutoCostEquipQulity(SelfId(), kWhite));
    autoGreenTog->SetIsOnWithoutNotify(CacheData::GetAutoCostEquipQulity(SelfId(), kGreen));
    autoBlueTog->SetIsOnWithoutNotify(CacheData::GetAutoCostEquipQulity(SelfId(), kBlue));
}

void SettingUI::Dismantle(int quality, engine::GameObject& pressed) {
    UpdateData update;
    std::vector<std::int64_t> uids;
    for (const auto& [uid, equip] : GrowFun::Ins().growFullPlayer().equips) {
        const DictEquipEquipModel* row = equip->modelData();
        if (equip->instEquip.herouid() > 0 || !row || row->qulity != quality) continue;
        uids.push_back(uid);
        update.Add(equip->Cost());
    }
    auto request = update.ToNetData();
    for (const std::int64_t uid : uids) request->add_deleteequips(uid);
    const engine::Ref<engine::GameObject> from = pressed;
    const std::vector<Drop> drops = update.ToDropData();
    ScreenSync::Send(*this, std::move(request), CSMessageType::cost_equip_qulity_coin, [from, drops](bool success) {
        if (!success) return;
        const engine::Vec2 at = from ? from->WorldPosition() : engine::Vec2{};
        UIBoxManager::Instance().CreatRewardPage(drops, Vector3{at.x, at.y, 0});
    });
}

void SettingUI::SendGiftCode() {
    auto request = std::make_shared<pb::CSGetCodeMail>();
    request->set_code(libaoCode->Value());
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
