/*
 * Shows a buff through up to two pooled effects on the fighter's buff anchor: a looping one that
 * Load starts and a one-shot that Trigger replays. Both are chosen from the buff's table row,
 * looked up again by id on each call, and UnLoad returns whichever were spawned.
 */
#include "battle/view/ViewBuffUI.h"

#include "battle/view/BattleEffects.h"
#include "battle/view/ViewHeroUI.h"
#include "data/BuffTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/GameObject.h"

namespace PELQ {

void ViewBuffUI::Load(std::string id, std::int64_t guid, ViewHeroUI& viewHeroUI) {
    buffId = std::move(id);
    buffGuid = guid;
    // Set before the early return below: a buff without a looping effect still needs its target
    // for Trigger.
    target = engine::Ref<ViewHeroUI>(viewHeroUI);
    const auto row = DictDataManager::Instance().dictHeroBuff->GetModel(buffId);
    if (!row || row->load_effect.empty()) return;
    engine::GameObject* effect =
        BattleEffects::Spawn(BattleEffects::BuffTemplate(row->bind_prefab), *viewHeroUI.buffPos);
    if (!effect) return;
    effect->SetName(row->name + "bind");
    load_effect = engine::Ref<engine::GameObject>(effect);
    BattleEffects::PlayFrames(*effect, "buff/bind/" + row->load_effect, true);
}

void ViewBuffUI::Trigger() {
    const auto row = DictDataManager::Instance().dictHeroBuff->GetModel(buffId);
    if (!row || row->trigger_effect.empty() || !target) return;
    // Spawned on the first trigger and then reused, so a buff that acts five times takes one
    // object from the pool. A failed spawn leaves the reference empty, and the next trigger tries
    // again.
    if (!trigger_effect) {
        engine::GameObject* effect =
            BattleEffects::Spawn(BattleEffects::BuffTemplate(row->trigger_prefab), *target->buffPos);
        if (!effect) return;
        effect->SetName(row->name + "trigger");
        trigger_effect = engine::Ref<engine::GameObject>(effect);
    }
    // Off and on again, so that it starts over.
    trigger_effect->SetActive(false);
    trigger_effect->SetActive(true);
    BattleEffects::PlayFrames(*trigger_effect, "buff/trigger/" + row->trigger_effect, false);
}

void ViewBuffUI::UnLoad() {
    if (load_effect) BattleEffects::Unspawn(*load_effect);
    if (trigger_effect) BattleEffects::Unspawn(*trigger_effect);
    load_effect = nullptr;
    trigger_effect = nullptr;
}

}  // namespace PELQ
