/*
 * Builds a row of hero cells from the hero table on each opening, tracks the chosen one, and turns
 * a confirmed choice into one sync request. A click on a cell goes through SelectHero, which moves
 * the highlight and refills the previews, while the toggle group only decides which of three
 * previews is visible. The sure button asks first; after a yes, Confirm draws the sect affinities,
 * builds the request and pushes it, and a successful answer leads to the main stage. The steps
 * share currentSelect, which ClearItems resets together with the cells.
 */
#include "login/LoginSelectHeroPage.h"

#include "app/util/VetraTools.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/SectTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "login/LoginSeams.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "screens/heroes/herosub/SelectHeroItem.h"
#include "screens/heroes/preview/PreViewHeroAttributeSubNode.h"
#include "screens/heroes/preview/PreViewHeroBaseSubNode.h"
#include "screens/heroes/preview/PreViewHeroSkillSubNode.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

void LoginSelectHeroPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("heroItemTemplate", heroItemTemplate);
    fields.Link("grid", grid);
    fields.Link("preViewHeroAttribtueSub", preViewHeroAttribtueSub);
    fields.Link("preViewHeroSkillSubNode", preViewHeroSkillSubNode);
    fields.Link("preViewHeroStorySubNode", preViewHeroStorySubNode);
    fields.Link("baseSubNode", baseSubNode);
    fields.Link("toggleGroupComponent", toggleGroupComponent);
    fields.Link("sureBtn", sureBtn);
}

// The template only serves as a source for copies, so it is hidden once here and each copy is
// switched on in DoOpen.
void LoginSelectHeroPage::DoLoad() {
    UIPage::DoLoad();
    heroItemTemplate->Owner().SetActive(false);
    heroItems.clear();
    toggleGroupComponent->DoLoad([this](int index) { OnFreshToggle(index); });
    WispEventListener::Get(*sureBtn).onClick.Set([this](engine::GameObject&) { OnClickSure(); });
}

void LoginSelectHeroPage::DoOpen() {
    UIPage::DoOpen();
    // The row is rebuilt on each opening, so cells left from an earlier one must go first or they
    // would appear twice.
    ClearItems();
    const std::int64_t self = GrowFun::Ins().selfPid();
    const DictHeroHero::RowList& offered = DictDataManager::Instance().dictHeroHero->GetInistSelectHeros();
    for (const DictHeroHeroModel* row : offered) {
        engine::GameObject& clone = GetScene().Copy(heroItemTemplate->Owner(), &grid->Owner());
        VetraTools::SetCenterParent(clone, &grid->Owner());
        clone.SetActive(true);
        // The name is the cell's position, taken before the cell joins the list: the first is 0,
        // the second 1.
        clone.SetName(std::to_string(heroItems.size()));
        SelectHeroItem& cell = *clone.Get<SelectHeroItem>();
        cell.Init(self, *row);
        cell.onClick = [this](SelectHeroItem& c) {
            if (c.model) SelectHero(c.model->id);
        };
        // A cell here is only chosen: dragging, pressing and releasing it do nothing.
        cell.onDrag = [](SelectHeroItem&, engine::Vec2) {};
        cell.onPointerDown = [](SelectHeroItem&, engine::Vec2) {};
        cell.onPointerUp = [](SelectHeroItem&) {};
        heroItems.emplace_back(cell);
    }
    // Each cell counts with one gap, the last included: 5 cells of width 100 with a spacing of 10
    // give 5 * 110 = 550.
    grid->Owner().SetWidth(static_cast<float>(heroItems.size()) * (grid->CellSize().x + grid->Spacing().x));
    // Without a hero to choose there is nothing to confirm.
    sureBtn->SetActive(!offered.empty());
    // This must come before front(), which is undefined on an empty list.
    if (offered.empty()) {
        HideSubNodes();
        return;
    }
    // The first hero is chosen before the first tab opens, so the previews are already filled when
    // one is shown.
    SelectHero(offered.front()->id);
    toggleGroupComponent->OpenWithToggleIndex(0);
}

void LoginSelectHeroPage::DoClose() {
    ClearItems();
    UIPage::DoClose();
}

// The old highlight goes before the search, and the search stops at the first match, so one cell
// at most is selected. An id without a cell leaves currentSelect null, which makes OnClickSure and
// Confirm do nothing, yet the previews are still asked to show that id.
void LoginSelectHeroPage::SelectHero(std::string_view heroId) {
    if (currentSelect) currentSelect->UnSelectItem();
    currentSelect = nullptr;
    for (const engine::Ref<SelectHeroItem>& cell : heroItems) {
        if (!cell || !cell->model || cell->model->id != heroId) continue;
        cell->SelectItem();
        currentSelect = cell;
        break;
    }
    InitSubNode(heroId);
}

// An index outside 0 to 2 leaves all three previews hidden. baseSubNode takes no part in the tabs
// and keeps its visibility.
void LoginSelectHeroPage::OnFreshToggle(int index) {
    HideSubNodes();
    switch (index) {
        case 0: preViewHeroAttribtueSub->Owner().SetActive(true); break;
        case 1: preViewHeroSkillSubNode->Owner().SetActive(true); break;
        case 2: preViewHeroStorySubNode->Owner().SetActive(true); break;
        default: break;
    }
}

void LoginSelectHeroPage::HideSubNodes() {
    preViewHeroAttribtueSub->Owner().SetActive(false);
    preViewHeroSkillSubNode->Owner().SetActive(false);
    preViewHeroStorySubNode->Owner().SetActive(false);
}

// The hidden previews are filled too, so a change of tab is only a change of visibility.
void LoginSelectHeroPage::InitSubNode(std::string_view heroId) {
    preViewHeroAttribtueSub->ShowHero(heroId);
    preViewHeroSkillSubNode->ShowHero(heroId);
    preViewHeroStorySubNode->ShowHero(heroId);
    baseSubNode->ShowHero(heroId);
}

// A cell whose reference is already empty is skipped. ClearUI needs a living cell and so comes
// before Destroy, and currentSelect is reset because it would otherwise refer to a destroyed cell.
void LoginSelectHeroPage::ClearItems() {
    for (const engine::Ref<SelectHeroItem>& cell : heroItems) {
        if (!cell) continue;
        cell->ClearUI();
        cell->Owner().Destroy();
    }
    heroItems.clear();
    currentSelect = nullptr;
}

void LoginSelectHeroPage::OnClickSure() {
    if (!currentSelect || !currentSelect->model) return;
    // The answer can come after this method has returned and its callback uses the page, so the
    // callback is tied to the page.
    UIBoxManager::Instance().CreatYesAndNoBox("确定", "取消", "选择主角后不能再更换，是否确定选择",
                                              engine::Tied(*this,
                                                           [this](bool yes) {
                                                               if (yes) Confirm();
                                                           }),
                                              false);
}

std::vector<std::string> LoginSelectHeroPage::DrawSectAffinities(int checkId) {
    const DictDataManager& dict = DictDataManager::Instance();
    std::vector<std::string> drawn;
    const auto check = dict.dictMenpaiMenpaiCheckData->GetModel(checkId);
    if (!check) return drawn;
    for (const int sectId : check->idArray) {
        const auto sect = dict.dictMenpaiMenpaiData->GetModel(sectId);
        const double rate = sect ? static_cast<double>(sect->rate) : 0.0;
        // The value is drawn even for a sect missing from its table, so each listed sect uses up
        // one draw and the later ones keep their place in the sequence.
        const double draw = GrowFun::Ins().randomUtil.value();
        // A rate of 2500 gives a limit of 0.25: a draw of 0.24 takes the sect, a draw of 0.26 does
        // not. A missing sect has the limit 0.
        if (draw < rate * 0.0001) drawn.push_back(std::to_string(sectId));
    }
    return drawn;
}

std::shared_ptr<pb::CSSyncInstData> LoginSelectHeroPage::SelectRequest(const std::string& heroId,
                                                                       const std::vector<std::string>& drawn) {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    auto request = std::make_shared<pb::CSSyncInstData>();
    pb::PBInstPlayer& record = *request->mutable_updateinstplayer();
    record = player.instPlayer();
    // The lineup changes in the record sent; the live model follows the applied answer alone.
    GrowSimplePlayer::AddHeroArrayTo(record, heroId);
    record.set_mainheroid(heroId);
    request->add_addheros(heroId);
    // The drawn sects follow the held ones as drawn, repeats included.
    std::string affinities;
    // Each id is followed by a #, the last one too: held 3 and 7 with a drawn 7 give 3#7#7#.
    for (const std::string& id : player.growMenPai->menpaijiyuanIdList()) affinities += id + "#";
    for (const std::string& id : drawn) affinities += id + "#";
    GrowNet::SetPlayerStringPropVal(*request, "menpai_jiyuan_id_list", affinities);
    return request;
}

// The choice is checked again because the cells may have been cleared while the question was open.
void LoginSelectHeroPage::Confirm() {
    if (!currentSelect || !currentSelect->model) return;
    const std::string heroId = currentSelect->model->id;
    // The callback captures nothing of the page, so it does not depend on the page still being
    // there. A failed answer changes nothing here.
    GrowNet::PushSyncInstData(
        SelectRequest(heroId, DrawSectAffinities(kJiyuanCheckId)), CSMessageType::login_select_first_hero,
        [](bool success) {
            if (!success) return;
            GrowFun& fun = GrowFun::Ins();
            const GrowFullPlayer& player = fun.growFullPlayer();
            // The main hero's table row takes the player's name before the stage changes, so the
            // main stage already finds it there.
            if (auto row = DictDataManager::Instance().dictHeroHero->GetMainHeroModelToWrite(player.mainHeroId())) {
                row->name = player.instPlayer().name();
            }
            if (LoginPlugs::stages) LoginPlugs::stages->GotoMainStage();
        },
        true);
}

}  // namespace PELQ
