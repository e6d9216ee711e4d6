/*
 * Lets a new player pick a picture, an attribute, an origin and a name, and registers them in one
 * sync request. DoLoad builds the tabs from the tables and wires the buttons; DoOpen then resets
 * the picture and both tab groups to their first entry. The begin button checks the name and asks
 * for confirmation, after which Register passes the current choices to NewPlayerRequest and pushes
 * the result. The main stage follows only on a successful answer.
 */
#include "login/SettingNewPlayer.h"

#include <random>

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "data/SystemTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "login/LoginSeams.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "resources/atlas/TextureManager.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

// Adapts an action without parameters to the click listener, which passes the clicked object.
void OnTap(engine::GameObject& button, std::function<void()> action) {
    WispEventListener::Get(button).onClick.Set([action = std::move(action)](engine::GameObject&) { action(); });
}

/// The general random source of the device, apart from the game's seeded ones.
int Uniform(int count) {
    // The generator is static, so it is seeded once and later calls continue its sequence. The
    // count must be at least 1, since 0 would ask for the invalid range 0 to -1.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

// Turns a missing table into an exception that names it, so callers can use the rows without a
// null check. An empty table passes.
template <class Rows>
const Rows& Loaded(const Rows* rows, std::string_view table) {
    if (!rows) throw std::runtime_error(std::string(table) + " is not loaded");
    return *rows;
}

}  // namespace

void SettingNewPlayer::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("nameField", nameField);
    fields.Link("randomBtn", randomBtn);
    fields.Link("leftBtn", leftBtn);
    fields.Link("rightBtn", rightBtn);
    fields.Link("beginBtn", beginBtn);
    fields.Link("heroImage", heroImage);
    fields.Link("toggle", toggle);
    fields.Link("attribute", attribute);
    fields.Link("born", born);
}

// A table that is not loaded counts as empty here, unlike in Loaded, which throws.
int SettingNewPlayer::ImageCount() {
    const auto* rows = DictDataManager::Instance().dictPlayerSelectHeroImage->getList();
    return rows ? static_cast<int>(rows->size()) : 0;
}

void SettingNewPlayer::DoLoad() {
    UIPage::DoLoad();
    toggle->Owner().SetActive(false);
    DictDataManager& dict = DictDataManager::Instance();
    // Copies the hidden toggle once per row, in row order, so a tab's position matches its row's
    // position in the table. A copy without a text child simply has no label.
    const auto addTabs = [this](UIToggleGroupComponent& group, const auto& rows) {
        for (const auto* row : rows) {
            engine::GameObject& tab = GetScene().Copy(toggle->Owner(), &group.tg->Owner());
            tab.SetAnchoredPosition({});
            tab.SetActive(true);
            if (auto label = tab.GetInChildren<engine::Text>()) label->SetText(row->name);
        }
    };
    addTabs(*attribute, Loaded(dict.dictPlayerSelectHeroAttribute->getList(), "DictPlayerSelectHeroAttribute"));
    // The tabs are added before the group loads, so it finds them already under it. The same order
    // holds for the second group.
    attribute->DoLoad([this](int index) { OnFreshAttribute(index); });
    addTabs(*born, Loaded(dict.dictPlayerSelectHeroJiyuan->getList(), "DictPlayerSelectHeroJiyuan"));
    born->DoLoad([this](int index) { OnFreshBorn(index); });
    OnTap(*leftBtn, [this] {
        // The picture wraps around at both ends: with 4 pictures, left from 0 gives -1 and then 3,
        // and right from 3 gives 4 and then 0.
        if (--heroIconDictId < 0) heroIconDictId = ImageCount() - 1;
        FreshIcon();
    });
    OnTap(*rightBtn, [this] {
        if (++heroIconDictId >= ImageCount()) heroIconDictId = 0;
        FreshIcon();
    });
    OnTap(*randomBtn, [this] { RandomName(); });
    OnTap(*beginBtn, [this] { OnClickSure(); });
}

void SettingNewPlayer::DoOpen() {
    UIPage::DoOpen();
    heroIconDictId = 0;
    FreshIcon();
    attribute->OpenWithToggleIndex(0);
    born->OpenWithToggleIndex(0);
}

void SettingNewPlayer::FreshIcon() {
    // The position serves directly as the row id, so the browsing relies on ids that run from 0
    // without gaps. An id without a row leaves the picture unchanged.
    const auto row = DictDataManager::Instance().dictPlayerSelectHeroImage->GetModel(heroIconDictId);
    if (!row) return;
    heroImage->SetTexture(
        TextureManager::Instance().GetMainTex(std::string(TexturePicPath::HeroPic) + row->resoure_name));
}

void SettingNewPlayer::RandomName() {
    DictDataManager& dict = DictDataManager::Instance();
    const auto& families = Loaded(dict.dictNameFamily->getList(), "DictNameFamily");
    const auto& givens = Loaded(dict.dictNameLast->getList(), "DictNameLast");
    // Uniform cannot take a count of 0, so without family or given names the field keeps its text.
    if (families.empty() || givens.empty()) return;
    // The two halves are drawn independently, so any family name can meet any given name.
    const auto* family = families[static_cast<std::size_t>(Uniform(static_cast<int>(families.size())))];
    const auto* given = givens[static_cast<std::size_t>(Uniform(static_cast<int>(givens.size())))];
    nameField->SetText(family->firstname + given->lastName);
}

void SettingNewPlayer::OnClickSure() {
    if (nameField->Value().empty()) {
        UIBoxManager::Instance().CreatePopMessage("请输入名字！");
        return;
    }
    UIBoxManager::Instance().CreatYesAndNoBox(
        "确定", "取消", "选择主角后不能再更换，是否确定选择",
        [self = engine::Ref<SettingNewPlayer>(this)](bool yes) {
            if (yes && self) self->Register();
        },
        false);
}

std::shared_ptr<pb::CSSyncInstData> SettingNewPlayer::NewPlayerRequest(const std::string& mainHeroId,
                                                                       const std::string& name, int attributeDictId,
                                                                       int jiyuanDictId, int heroIconDictId) {
    // The draw depends on all three choices: the attribute, the origin and the picture.
    const std::vector<std::string> drawn =
        GrowMenPai::CheckJiyuanList(kJiyuanCheckId, attributeDictId, jiyuanDictId, heroIconDictId);
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    auto request = std::make_shared<pb::CSSyncInstData>();
    pb::PBInstPlayer& record = *request->mutable_updateinstplayer();
    // The whole current record is copied first and the choices are written over it, so the fields
    // not set here go out with their present values.
    record = player.instPlayer();
    // The main hero alone makes the lineup in the record sent; the live model follows the applied answer alone.
    GrowSimplePlayer::SetHeroArraysOf(record, {mainHeroId});
    record.set_mainheroid(mainHeroId);
    record.set_name(name);
    request->add_addheros(mainHeroId);
    GrowNet::SetPlayerLongPropVal(*request, "player_select_hero_attribute_id", attributeDictId);
    GrowNet::SetPlayerLongPropVal(*request, "player_select_hero_image_id", heroIconDictId);
    GrowNet::SetPlayerLongPropVal(*request, "player_select_hero_jiyuan_id", jiyuanDictId);
    // A missing config value is sent as 0.
    const auto jiyuanVal = DictDataManager::Instance().dictSystemConfig->ReadLong("init_jiyuan_val");
    GrowNet::SetPlayerLongPropVal(*request, "menpai_jiyuan_val", jiyuanVal.value_or(0));
    // The drawn ids are merged with the held ones by the sect model, which returns the whole list
    // as one string.
    GrowNet::SetPlayerStringPropVal(*request, "menpai_jiyuan_id_list", player.growMenPai->AddMenpaiJiyuanIdList(drawn));
    return request;
}

void SettingNewPlayer::Register() {
    // The name goes as typed: the server takes any name it can store.
    GrowNet::PushSyncInstData(
        NewPlayerRequest(heroId, nameField->Value(), attributeDictId, jiyuanDictId, heroIconDictId),
        CSMessageType::register_new_player,
        [](bool success) {
            if (!success) return;
            GrowFun::Ins().FreshHeroDictData();
            if (LoginPlugs::stages) LoginPlugs::stages->GotoMainStage();
        },
        true);
}

}  // namespace PELQ
