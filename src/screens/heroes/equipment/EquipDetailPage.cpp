/*
 * Shows one piece of equipment, of the player or of somebody else, and sends the changes its owner
 * can make to it. The page keeps only the two uids and looks the piece up again whenever it draws
 * or acts, because an answer may replace or remove it. FreshUI draws the header, the buttons and
 * the suit text, then FreshToggle fills the current tab with either gem sockets or resonance
 * costs. The actions go through OwnPiece, which refuses another player's piece; those that change
 * the record send an altered copy of it and redraw once the answer succeeds.
 */
#include "screens/heroes/equipment/EquipDetailPage.h"

#include <algorithm>
#include <utility>

#include "app/util/RichTextUtil.h"
#include "base/Numbers.h"
#include "data/AbilityTable.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/RewardTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "model/UpdateData.h"
#include "protocol/PBConvert.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/equipment/EquipInsertGoodPage.h"
#include "screens/heroes/equipment/EquipInsertGoodPos.h"
#include "screens/heroes/equipment/EquipIntelationItem.h"
#include "screens/heroes/items/CostCount.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

// Two full-width spaces, the usual indent of a Chinese paragraph.
constexpr const char* kIndent = "\u3000\u3000";
constexpr const char* kStarUpSound = "audio/ui/hero_up";
constexpr const char* kActiveColour = ColorUtil::Color_Green;
constexpr const char* kInactiveColour = "8C8C8C";
constexpr const char* kEquipPage = "EquipPage";
constexpr const char* kForgePage = "EquipCBAPage";

}  // namespace

void EquipOtherInfoCtrl::Describe(engine::Fields& fields) {
    engine::Component::Describe(fields);
    fields.Link("dropDetail", dropDetail);
    fields.Link("story", story);
}

void EquipOtherInfoCtrl::Init(const DictEquipEquipModel& row) {
    dropDetail->SetText(kIndent + row.drop);
    story->SetText(kIndent + row.story);
}

void EquipDetailPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("detailItemPrefab", detailItemPrefab);
    fields.Link("equipOtherCtrl", equipOtherCtrl);
    fields.Link("tips", tips);
    fields.Link("costBtn", costBtn);
    fields.Link("exchangeBtn", exchangeBtn);
    fields.Link("advanceBtn", advanceBtn);
    fields.Link("levelupBtn", levelupBtn);
    fields.Link("startupBtn", startupBtn);
    fields.Link("closeBtn", closeBtn);
    fields.Link("grid", grid);
    fields.Link("costItem", costItem);
    fields.Link("insertGrid", insertGrid);
    fields.Link("equipInsertGood", equipInsertGood);
    fields.Link("suit_equip_info", suit_equip_info);
    fields.Link("toggleGroup", toggleGroup);
}

void EquipDetailPage::DoLoad() {
    UIPage::DoLoad();
    // The cost icon and the gem socket are templates that the pools make rows from, so they stay
    // hidden themselves.
    costItem->Owner().SetActive(false);
    equipInsertGood->Owner().SetActive(false);
    // The header is this page's own entry: its detail button would only open the page again.
    if (detailItemPrefab->detailBtn) detailItemPrefab->detailBtn->SetActive(false);
    toggleGroup->DoLoad([this](int index) { OnToggle(index); });
    if (const auto label = costBtn->GetInChildren<engine::Text>(engine::Inactive::Include)) label->SetText("还原");
    ScreenPages::OnTap(*costBtn, [this](engine::GameObject&) { Restore(); });
    ScreenPages::OnTap(*exchangeBtn, [this](engine::GameObject&) { Exchange(); });
    ScreenPages::OnTap(*advanceBtn, [this](engine::GameObject&) { Advance(); });
    // Despite its name, levelupBtn takes the gems out, and startupBtn in the next line raises the
    // star. FreshToggle shows each under its own tab.
    ScreenPages::OnTap(*levelupBtn, [this](engine::GameObject&) { DropAllGems(); });
    ScreenPages::OnTap(*startupBtn, [this](engine::GameObject&) { StarUp(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void EquipDetailPage::DoOpen() {
    UIPage::DoOpen();
    // Ids that are not whole numbers (a jump row typed by hand) name nothing, and the page closes below.
    equipUid = base::TryParseExact<std::int64_t>(GetOptionValue("equipUid")).value_or(0);
    playerUid = base::TryParseExact<std::int64_t>(GetOptionValue("pid")).value_or(0);
    // The piece and its table row are both needed, since the drop and story texts come from the
    // row alone.
    const auto piece = growEquip();
    const DictEquipEquipModel* row = piece ? piece->modelData() : nullptr;
    if (!row) {
        // A stale option: the piece was spent or its owner is no longer held.
        Close();
        return;
    }
    FreshUI();
    equipOtherCtrl->Init(*row);
    // FreshUI has drawn whichever tab was last in use; this puts each opening on the gem tab.
    toggleGroup->OpenWithToggleIndex(kGemTab);
}

void EquipDetailPage::DoReopen() {
    UIPage::DoReopen();
    // Opened again while it is the current page (after an advance): the new piece's story and drop must show.
    DoOpen();
}

void EquipDetailPage::DoClose() {
    UIPage::DoClose();
    ClearCostItems();
    detailItemPrefab->ClearData();
}

// A page opened from here may have changed the piece or used it up, so the page redraws, or closes
// if the uid no longer leads anywhere.
void EquipDetailPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    if (growEquip()) {
        FreshUI();
    } else {
        Close();
    }
}

GrowFullPlayer* EquipDetailPage::player() const {
    const auto found = GrowFun::Ins().players.Find(playerUid);
    // Two tests in one: the uid may be unknown, or its entry may hold no player.
    return found && *found ? found->get() : nullptr;
}

std::shared_ptr<GrowEquip> EquipDetailPage::growEquip() const {
    const GrowFullPlayer* owner = player();
    return owner ? owner->GetGrowEquipByUid(equipUid) : nullptr;
}

// The gate for the actions that change the piece. A result that is not null belongs to the own
// player and has its table row, so callers use modelData() without testing it again.
std::shared_ptr<GrowEquip> EquipDetailPage::OwnPiece() const {
    auto piece = growEquip();
    if (!piece || !piece->fullPlayer().isSelf || !piece->modelData()) return nullptr;
    return piece;
}

void EquipDetailPage::FreshUI() {
    const auto piece = growEquip();
    const DictEquipEquipModel* row = piece ? piece->modelData() : nullptr;
    if (!row) return;
    const bool worn = piece->instEquip.herouid() > 0;
    // Restore is offered only for a piece nobody wears and exchange only for a worn one, so just
    // one of the two buttons shows.
    costBtn->SetActive(!worn);
    // The advance button appears only if some recipe takes this piece; Advance asks the same
    // table.
    advanceBtn->SetActive(
        !DictDataManager::Instance().dictEquipEquipCbaCost->GetTargetEquipsFormEquipId(row->id).empty());
    detailItemPrefab->SetEquipDetailPage(this);
    detailItemPrefab->ShowEquip(*piece);
    exchangeBtn->SetActive(worn);
    suit_equip_info->SetText(SuitText(*piece));
    // Both ways: a resonance just done or materials spent elsewhere take the dot away again.
    if (RedTipBtn* dot = toggleGroup->GetRedTipByIndex(kResonanceTab); dot && dot->redTip) {
        dot->redTip->SetActive(piece->starUpTip());
    }
    FreshToggle();
}

// Builds one line for each suit bonus, coloured by whether enough pieces are worn.
std::string EquipDetailPage::SuitText(const GrowEquip& piece) {
    const DictEquipEquipModel* row = piece.modelData();
    if (!row) return "无";
    const DictDataManager& dict = DictDataManager::Instance();
    const auto& suitPieces = dict.dictEquipEquip->GetSuitEquips(row->suit_equip_type);
    if (suitPieces.empty()) return "无";
    // Stays 0 for a piece that nobody wears, so bonuses needing at least one piece show as
    // inactive.
    int worn = 0;
    if (piece.instEquip.herouid() > 0) {
        if (const auto wearer = piece.fullPlayer().GetGrowHeroByHeroUId(piece.instEquip.herouid())) {
            // Counts the suit's different pieces that the wearer has on, the shown one included.
            worn = static_cast<int>(std::ranges::count_if(suitPieces, [&wearer](const DictEquipEquipModel* suitPiece) {
                return wearer->HasEquipEquip(suitPiece->id);
            }));
        }
    }
    std::string text;
    const auto bonuses = dict.dictEquipSuitEquipAblity->GetModels(row->suit_equip_type);
    if (!bonuses) return text;
    for (const DictEquipSuitEquipAblityModel* bonus : *bonuses) {
        const auto ability = dict.dictAbility->GetModel(bonus->abilityId);
        const std::string desc = ability ? ability->desc : std::string();
        // Each bonus is judged on its own: with 3 pieces worn, a bonus for 2 is shown as active
        // and one for 4 as inactive.
        text += worn >= bonus->count ? RichTextUtil::AddColor("(" + desc + ")激活", kActiveColour)
                                     : RichTextUtil::AddColor("(" + desc + ")未激活", kInactiveColour);
        text += "\n";
    }
    return text;
}

void EquipDetailPage::OnToggle(int index) {
    // Remembered so that a later FreshUI redraws the same tab.
    toggleIndex = index;
    FreshToggle();
}

void EquipDetailPage::FreshToggle() {
    // Rows, tip and both action buttons are cleared before anything is decided, so the early
    // returns below leave nothing of the previous tab.
    ClearCostItems();
    startupBtn->SetActive(false);
    levelupBtn->SetActive(false);
    const auto piece = growEquip();
    const DictEquipEquipModel* row = piece ? piece->modelData() : nullptr;
    if (!row) return;
    if (toggleIndex == kGemTab) {
        tips->SetText("选择镶嵌宝石可以提高装备属性哦");
        CreateEquipInsertGoods();
        levelupBtn->SetActive(true);
    } else if (toggleIndex == kResonanceTab) {
        // The table is asked with the current star level, not the next one: the row found holds
        // the cost of leaving that level. No row means the piece can go no further.
        const auto star = DictDataManager::Instance().dictEquipEquipStar->GetModelByQulityStar(
            row->qulity, piece->instEquip.starlev());
        if (!star) {
            tips->SetText("无法继续共鸣");
            return;
        }
        CreateCostItems(star->cost);
        // The same call supplies the pieces that StarUp deletes, so the number shown and the check
        // there agree.
        const auto materials = piece->fullPlayer().GetOtherNotUsedGrowEquips(*piece);
        AddCostIcon("equip", "", row->id, star->cost_self_num, static_cast<std::int64_t>(materials.size()));
        // CreateCostItems sized the grid before the equipment icon was added. With two reward
        // costs it was sized for 2 and must now be sized for 3.
        PooledList::SizeGrid(*grid, pool.Count());
        startupBtn->SetActive(true);
        tips->SetText("共鸣需要的装备必须是原始装备");
    }
}

RewardItemComponent& EquipDetailPage::AddCostIcon(std::string_view classId, std::string_view propId,
                                                  std::string_view objId, int num, std::int64_t owned) {
    RewardItemComponent& icon = PooledList::NextRow(pool, grid->Owner(), *costItem);
    icon.SetIcon(classId, propId, objId, num);
    CostCount::Show(*icon.numText, owned, num);
    return icon;
}

void EquipDetailPage::CreateCostItems(const std::vector<std::string>& costs) {
    // The counts are those of the piece's owner, who need not be the player looking at the page.
    const GrowFullPlayer* owner = player();
    if (!owner) return;
    for (const std::string& id : costs) {
        const auto reward = DictDataManager::Instance().dictReward->GetModel(id);
        // An id with no reward row gets no icon, and the others are still shown.
        if (!reward) continue;
        AddCostIcon(reward->class_id, reward->prop_id, reward->obj_id, reward->obj_num,
                    owner->GetGrowNum(reward->class_id, reward->prop_id, reward->obj_id));
    }
    PooledList::SizeGrid(*grid, pool.Count());
}

void EquipDetailPage::CreateEquipInsertGoods() {
    const auto piece = growEquip();
    if (!piece) return;
    for (std::size_t slot = 0; slot < piece->baoshiGoods.size(); ++slot) {
        EquipInsertGoodPos& socket = PooledList::NextRow(insertPool, insertGrid->Owner(), *equipInsertGood);
        // The slot number goes along as pos and comes back with the click, where it serves as the
        // index into insertPool. The rows must therefore be made in slot order, starting from an
        // emptied pool.
        socket.Init(piece->baoshiGoods[slot], static_cast<int>(slot),
                    [this](const std::string& goodId, int pos) { OnClickEquipGood(goodId, pos); });
    }
    PooledList::SizeGrid(*insertGrid, insertPool.Count());
}

void EquipDetailPage::OnClickEquipGood(const std::string& goodId, int pos) {
    const GrowFullPlayer* owner = player();
    // Somebody else's sockets can be looked at but not opened. The range test must come before pos
    // is used as an unsigned index.
    if (!owner || !owner->isSelf || pos < 0 || pos >= insertPool.Count()) return;
    const auto& socket = insertPool.items[static_cast<std::size_t>(pos)];
    if (!socket) return;
    ScreenPages::OpenFrom(
        socket->Owner(), EquipInsertGoodPage::kPageKey,
        "equipUid=" + std::to_string(equipUid) + "&goodPos=" + std::to_string(pos) + "&sourceGoodId=" + goodId);
}

void EquipDetailPage::ClearCostItems() {
    tips->SetText("");
    // Both pools are hidden whichever tab is open, since they belong to different tabs and only
    // one may show at a time.
    pool.Hide();
    insertPool.Hide();
}

// Checks the star limit, the goods and the spare pieces in that order and stops at the first that
// fails, with its own message. A single request then carries the costs, the deleted pieces and the
// raised star.
void EquipDetailPage::StarUp() {
    const auto piece = OwnPiece();
    if (!piece) return;
    const DictEquipEquipModel& row = *piece->modelData();
    const auto star =
        DictDataManager::Instance().dictEquipEquipStar->GetModelByQulityStar(row.qulity, piece->instEquip.starlev());
    if (!star) return;
    UIBoxManager& boxes = UIBoxManager::Instance();
    if (piece->instEquip.starlev() >= GrowFun::maxEquipStar) {
        boxes.CreatePopMessage("已经达到最大级别,无法继续提升");
        return;
    }
    const GrowFullPlayer& owner = piece->fullPlayer();
    if (!owner.CheckCondition(star->cost)) {
        boxes.CreatePopMessage("材料不足，无法共鸣");
        return;
    }
    const auto materials = owner.GetOtherNotUsedGrowEquips(*piece);
    // Compares an unsigned size with a signed table value; std::cmp_less does so by their true
    // values, where a plain < would convert the signed side first.
    if (std::cmp_less(materials.size(), star->cost_self_num)) {
        boxes.CreatePopMessage("同种装备不足，无法共鸣");
        return;
    }
    UpdateData update;
    // Costs go in as negative amounts: a price of 500 is added as -500.
    for (const Drop& drop : CommonDataUtil::ConvertRewardsToDropData(star->cost)) {
        update.Add(drop.className, drop.propName, drop.objName, -drop.objNum);
    }
    auto request = update.ToNetData();
    // Takes the first cost_self_num pieces of the list. The index stays in range only because of
    // the size check above.
    for (int i = 0; i < star->cost_self_num; ++i) {
        request->add_deleteequips(materials[static_cast<std::size_t>(i)]->instEquip.id());
    }
    GrowNet::AddPlayerPropCount(*request, "equip_star_up_count", 1);
    pb::PBInstEquip& copy = *request->add_updateinstequips();
    copy = PBConvert::DeepCopy(piece->instEquip);
    // Only the copy is raised, say from 2 to 3; the model's piece keeps its star until the answer
    // arrives.
    copy.set_starlev(piece->instEquip.starlev() + 1);
    // By value: the answer replaces the piece, and with it the record the attributes live in.
    const NormalAttributeData before = piece->normalAttribute;
    ScreenSync::Send(Owner(), std::move(request), CSMessageType::equip_star_up, [this, before](bool success) {
        if (!success) return;
        FreshUI();
        UISound::PlayClip(kStarUpSound);
        // Looked up again, because the piece held at the time of the press is not the one the
        // answer brings. The message shows the gain alone: an attribute that went from 100 to 120
        // shows 20.
        if (const auto now = growEquip()) {
            NormalAttributeData difference = now->normalAttribute;
            difference.Des(before);
            UIBoxManager::Instance().CreateMulityPopMessage(CommonDataUtil::NormalAttributeToSB(difference));
        }
    });
}

void EquipDetailPage::Restore() {
    const auto piece = OwnPiece();
    if (!piece) return;
    // Gem slots alone, even empty ones, leave nothing to give back: only a gem held or a star gained does.
    if (!piece->HasInsertBaoshi() && piece->instEquip.starlev() <= 1) {
        UIBoxManager::Instance().CreatePopMessage("已经是初始状态，无法还原");
        return;
    }
    // The uid is fixed now, so that the confirmation applies to the piece the question was asked
    // about, even if equipUid changes meanwhile.
    const std::int64_t uid = equipUid;
    ScreenSync::Confirm(Owner(), "还原会返还镶嵌宝石与消耗的练气、金币，但不会返还材料,是否继续？", [this, uid] {
        // Time passes while the question is open, so the piece is fetched again and the refund
        // worked out from its present state; if it is gone, nothing is sent.
        const auto now = GrowFun::Ins().growFullPlayer().GetGrowEquipByUid(uid);
        if (!now) return;
        UpdateData refund = now->Return();
        auto request = refund.ToNetData();
        pb::PBInstEquip& copy = *request->add_updateinstequips();
        copy = PBConvert::DeepCopy(now->instEquip);
        // Back to 1, the unstarred level, which is also the level that the check at the top treats
        // as having nothing to restore.
        copy.set_starlev(1);
        copy.set_baoshigoods("");
        // Taken from the refund itself, so the reward page shows what the request asked for. The
        // answer's handler keeps its own copy, as this function has returned by then.
        const std::vector<Drop> drops = refund.ToDropData();
        ScreenSync::Send(Owner(), std::move(request), CSMessageType::equip_rertun_source, [this, drops](bool success) {
            if (!success) return;
            const engine::Vec2 at = costBtn->WorldPosition();
            UIBoxManager::Instance().ShowRewardPage(Vector3{at.x, at.y, 0}, drops);
        });
    });
}

void EquipDetailPage::DropAllGems() {
    const auto piece = OwnPiece();
    if (!piece) return;
    UpdateData update;
    // Works on a copy of the slots, so the model keeps its gems until the answer has been taken
    // over.
    std::vector<std::string> slots = piece->baoshiGoods;
    bool any = false;
    for (std::string& gem : slots) {
        if (gem.empty()) continue;
        // The gem is credited before its slot is cleared, since clearing wipes the id. With slots
        // a, empty and b, the player gets back one a and one b.
        update.AddGood(gem, 1);
        gem.clear();
        any = true;
    }
    // A piece without gems sends no request.
    if (!any) return;
    auto request = update.ToNetData();
    pb::PBInstEquip& copy = *request->add_updateinstequips();
    copy = PBConvert::DeepCopy(piece->instEquip);
    // The slots are emptied, not removed, so the text is built from as many slots as the piece had
    // before.
    copy.set_baoshigoods(GrowEquip::BaoshiString(slots));
    ScreenSync::Send(Owner(), std::move(request), CSMessageType::equip_drop_baoshi, [this](bool success) {
        if (success) FreshUI();
    });
}

void EquipDetailPage::Exchange() {
    const auto piece = OwnPiece();
    if (!piece) return;
    const auto wearer = piece->fullPlayer().GetGrowHeroByHeroUId(piece->instEquip.herouid());
    // The equipment page is opened for a hero, so a piece without a wearer has nowhere to go.
    if (!wearer) return;
    ScreenPages::OpenFrom(*exchangeBtn, kEquipPage,
                          "heroId=" + wearer->instHero.heroid() +
                              "&equipPos=" + std::to_string(piece->instEquip.equippos()) +
                              "&magic=" + (piece->instEquip.magic() > 0 ? "True" : "False"));
}

// Hands the piece to the forge page, which reads these two options when it opens.
void EquipDetailPage::Advance() {
    const auto piece = OwnPiece();
    if (!piece) return;
    const auto& recipes =
        DictDataManager::Instance().dictEquipEquipCbaCost->GetTargetEquipsFormEquipId(piece->instEquip.equipid());
    if (recipes.empty()) return;
    // Where several recipes take this piece, the first is used. Passing the uid makes the forge
    // strengthen this piece; without it, the forge would make a new one.
    ScreenPages::OpenFrom(*advanceBtn, kForgePage,
                          "targetId=" + recipes.front()->equip_id + "&sourceEquipUid=" + std::to_string(equipUid));
}

}  // namespace PELQ
