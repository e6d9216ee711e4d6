/*
 * Builds the equipment and magic slots once, fills them for a given hero and runs the two one-key
 * changes. OnCreated clones a cell onto each placement point, and ShowHero then reuses those
 * cells, with or without a hero. Taps go out through callbacks that the owner sets with Init. The
 * one-key methods gather all their pieces into one list or request before sending, and report back
 * through `done`.
 */
#include "screens/heroes/herosub/MainHeroEquipCtrl.h"

#include <algorithm>
#include <memory>

#include "app/util/VetraTools.h"
#include "data/EquipTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tied.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/equipment/HeroEquipItem.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

void MainHeroEquipCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("equipPoss", equipPoss);
    fields.Link("magicPoss", magicPoss);
    fields.Link("equipTemplate", equipTemplate);
    fields.Link("oneKeyEquipBtn", oneKeyEquipBtn);
    fields.Link("oneKeyDropBtn", oneKeyDropBtn);
}

void MainHeroEquipCtrl::OnCreated() {
    // MakeSlots copies this object, so the template itself stays hidden and each copy is switched
    // on.
    equipTemplate->Owner().SetActive(false);
    MakeSlots(*equipPoss, false, equipComponents);
    MakeSlots(*magicPoss, true, magicComponents);
    ScreenPages::OnTap(oneKeyEquipBtn->Owner(), [this](engine::GameObject&) {
        // The member is read at tap time, so Init may run after this binding. The local copy keeps
        // the function alive if the handler replaces it.
        if (const auto call = onClickHeroOneKeyEquip) call();
    });
    ScreenPages::OnTap(*oneKeyDropBtn, [this](engine::GameObject&) {
        if (const auto call = onClickHeroOneKeyDrop) call();
    });
}

void MainHeroEquipCtrl::MakeSlots(engine::GameObject& points, bool magic,
                                  std::vector<engine::Ref<HeroEquipItem>>& cells) {
    // The child order decides the slot number, so reordering the points would move pieces to other
    // places on screen.
    const std::vector<engine::GameObject*> places = points.Children();
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::GameObject& clone = places[i]->GetScene().Copy(equipTemplate->Owner(), places[i]);
        VetraTools::SetCenterParent(clone, places[i]);
        clone.SetName(std::to_string(i));
        clone.SetActive(true);
        HeroEquipItem& cell = *clone.Get<HeroEquipItem>();
        // The index and the magic flag identify the slot later: a tap handler uses them to pick
        // the matching entry from the hero's equipGEs or magicGEs.
        cell.Init(
            [this](HeroEquipItem& tapped) {
                if (const auto call = onClickHeroEquipItem) call(tapped);
            },
            static_cast<int>(i), magic);
        cells.emplace_back(cell);
    }
}

void MainHeroEquipCtrl::Init(std::function<void(HeroEquipItem&)> onClickEquipItem,
                             std::function<void()> onClickOneKeyEquip, std::function<void()> onClickOneKeyDrop) {
    onClickHeroEquipItem = std::move(onClickEquipItem);
    onClickHeroOneKeyEquip = std::move(onClickOneKeyEquip);
    onClickHeroOneKeyDrop = std::move(onClickOneKeyDrop);
}

void MainHeroEquipCtrl::ShowHero(std::int64_t pid, const std::string& heroId) {
    // A player the model does not hold (an absent "pid" reads 0) shows empty slots, as a hero not owned does.
    const auto player = GrowFun::Ins().players.Find(pid);
    const auto hero = player && *player ? (*player)->GetGrowHero(heroId) : nullptr;
    if (!hero) {
        EmptyAllEquips();
        return;
    }
    EquipAllEquips(*hero);
    const bool own = hero->fullPlayer().isSelf;
    // Only the own player's hero offers the one-key changes; another player's equipment can only
    // be viewed.
    oneKeyEquipBtn->Owner().SetActive(own);
    oneKeyDropBtn->SetActive(own);
}

void MainHeroEquipCtrl::EquipAllEquips(const GrowHero& gh) {
    // Bounded by both the cells and the worn list, so a layout with fewer points shows fewer
    // slots. The tip is read at the same index, so equipsTips must be at least as long as
    // equipGEs.
    for (std::size_t i = 0; i < equipComponents.size() && i < gh.equipGEs.size(); ++i) {
        if (equipComponents[i]) equipComponents[i]->ShowEquipInfo(gh.equipGEs[i].get(), gh.equipsTips[i].get());
    }
    for (std::size_t j = 0; j < magicComponents.size() && j < gh.magicGEs.size(); ++j) {
        if (magicComponents[j]) magicComponents[j]->ShowEquipInfo(gh.magicGEs[j].get(), gh.magicTips[j].get());
    }
    // The dot on the button is optional in the layout, hence the check.
    if (oneKeyEquipBtn->redTip) oneKeyEquipBtn->redTip->SetActive(gh.heroEquipTip());
}

// Passes null for both the piece and the suggestion, so every cell is overwritten and nothing of
// the previous hero remains.
void MainHeroEquipCtrl::EmptyAllEquips() {
    for (const auto& cell : equipComponents) {
        if (cell) cell->ShowEquipInfo(nullptr, nullptr);
    }
    for (const auto& cell : magicComponents) {
        if (cell) cell->ShowEquipInfo(nullptr, nullptr);
    }
    if (oneKeyEquipBtn->redTip) oneKeyEquipBtn->redTip->SetActive(false);
}

// Plans first and sends once. Each slot takes its suggestion unless that piece is already planned,
// since one piece cannot go into two slots.
bool MainHeroEquipCtrl::OnKeyEquipEquipMents(const GrowHero& gh, Done done) {
    std::vector<GrowHero::OneKeyEquip> plan;
    std::vector<std::int64_t> planned;
    const auto isPlanned = [&](const GrowEquip& piece) {
        return std::ranges::find(planned, piece.instEquip.id()) != planned.end();
    };
    for (std::size_t i = 0; i < equipComponents.size() && i < gh.equipsTips.size(); ++i) {
        const auto& tip = gh.equipsTips[i];
        // If piece 50 is suggested for slots 4 and 5, slot 4 gets it and slot 5 is left out of the
        // plan.
        if (!tip || isPlanned(*tip)) continue;
        plan.push_back({static_cast<int>(i), false, tip});
        planned.push_back(tip->instEquip.id());
    }
    for (std::size_t j = 0; j < magicComponents.size() && j < gh.magicTips.size(); ++j) {
        const auto& tip = gh.magicTips[j];
        if (!tip) continue;
        std::shared_ptr<GrowEquip> taken = tip;
        // A magic slot whose suggestion is already planned asks for another piece, passing the ids
        // planned so far. For these slots the type name sits seven entries further on, after the
        // equipment slots: magic slot 2 reads entry 9.
        if (isPlanned(*tip)) {
            const std::string_view type = DictEquipEquipTypeEnumString::vlas[j + 7];
            taken = GrowFun::Ins().CanTipEquip(gh, gh.magicGEs[j], type, planned);
        }
        // No substitute was found, so the slot stays as it is.
        if (!taken) continue;
        plan.push_back({static_cast<int>(j), true, taken});
        planned.push_back(taken->instEquip.id());
    }
    // Returning here means `done` is never called, so a caller must not wait for it.
    if (plan.empty()) return false;
    gh.EquipEquipments(plan, engine::Tied(*this, std::move(done)));
    return true;
}

void MainHeroEquipCtrl::OneKeyDropEquipMents(const GrowHero& gh, Done done) {
    auto request = std::make_shared<pb::CSSyncInstData>();
    // Writes into a copy inside the request: the piece keeps all its fields but its hero id, which
    // becomes -1 for no wearer. The hero's own record is not edited here. Empty slots are skipped.
    const auto takeOff = [&](const std::shared_ptr<GrowEquip>& piece) {
        if (!piece) return;
        pb::PBInstEquip& copy = *request->add_updateinstequips();
        copy = PBConvert::DeepCopy(piece->instEquip);
        copy.set_herouid(-1);
    };
    for (const auto& piece : gh.equipGEs) takeOff(piece);
    for (const auto& piece : gh.magicGEs) takeOff(piece);
    // The result flag is ignored on purpose of the contract in the header, and an empty `done` is
    // allowed.
    ScreenSync::Send(*this, std::move(request), CSMessageType::one_key_drop_equips, [done = std::move(done)](bool) {
        if (done) done();
    });
}

void MainHeroEquipCtrl::ClearUI() {
    for (const auto& cell : equipComponents) {
        if (cell) cell->ClearUI();
    }
    for (const auto& cell : magicComponents) {
        if (cell) cell->ClearUI();
    }
}

}  // namespace PELQ
