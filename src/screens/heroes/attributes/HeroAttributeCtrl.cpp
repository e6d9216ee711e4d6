/*
 * Fills two attribute panels with lines of text for one hero, named by a player id and a hero
 * table id. ShowHero stores both ids and refreshes. A refresh reads the current model or table and
 * runs Begin, Add and Finish on the shared lines in that order, so the previous list is gone even
 * when nothing is added. The main panel falls back to the hero's table row when the player does
 * not own the hero; the resistance panel has no fallback and is then empty.
 */
#include "screens/heroes/attributes/HeroAttributeCtrl.h"

#include <utility>

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Grid.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"

namespace PELQ {

using Form = AttributeLines::Form;

void HeroAttributePanel::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("attributeItem", attributeItem, engine::Need::Optional);
    fields.Link("atributeGrid", atributeGrid);
}

void HeroAttributePanel::OnCreated() {
    // The template has to be settled before the first refresh: attributeItem is an optional link,
    // and the refreshes dereference it when they call Begin.
    lines.Prepare(attributeItem, *atributeGrid);
}

// The pointer carries no share of the ownership, so callers use it at once and look the hero up
// again on the next refresh instead of keeping it.
const GrowHero* HeroAttributePanel::OwnedHero() const {
    const auto player = GrowFun::Ins().players.Find(playerUid);
    if (!player || !*player) return nullptr;
    return (*player)->GetGrowHero(currentHeroId).get();
}

void HeroAttributeCtrl::ShowHero(std::int64_t pid, std::string heroId) {
    playerUid = pid;
    currentHeroId = std::move(heroId);
    ShowInstInfo();
}

void HeroAttributeCtrl::ShowInstInfo() {
    if (OwnedHero()) {
        FreshAttribute();
    } else {
        FreshDictAttribute();
    }
}

void HeroAttributeCtrl::FreshAttribute() {
    lines.Begin(*atributeGrid, *attributeItem);
    if (const GrowHero* hero = OwnedHero()) {
        // A value of 0 or below gets no line: with an attack of 120 and a neili of 0, only the
        // attack line of the two appears.
        auto add = [&](const char* key, double value) {
            if (value > 0) lines.Add(key, value);
        };
        add("attack", hero->attack());
        add("defence", hero->defence());
        add("hp", hero->hp());
        add("shenfa", hero->shenfa());
        add("jingu", hero->jingu());
        add("neili", hero->neili());
        add("weaponFactor", hero->weaponFactor());
        add("attack_speed", hero->attack_speed());
    }
    lines.Finish();
}

void HeroAttributeCtrl::FreshDictAttribute() {
    lines.Begin(*atributeGrid, *attributeItem);
    base::Checked<const DictHeroHeroModel> row;
    // The table is read only while the player is loaded; otherwise the list ends without lines.
    if (GrowFun::Ins().players.Contains(playerUid))
        row = DictDataManager::Instance().dictHeroHero->GetModel(currentHeroId);
    if (row) {
        // The order here is the order on screen. Each base value is directly followed by its
        // growth, which keeps the two together when both are above 0.
        const std::pair<const char*, double> columns[] = {{"attack", row->attack},   {"attack_lev", row->attack_lev},
                                                          {"defence", row->defence}, {"defence_lev", row->defence_lev},
                                                          {"hp", row->hp},           {"hp_lev", row->hp_lev},
                                                          {"mp", row->mp},           {"mp_lev", row->mp_lev},
                                                          {"shenfa", row->shenfa},   {"shenfa_lev", row->shenfa_lev},
                                                          {"jingu", row->jingu},     {"jingu_lev", row->jingu_lev},
                                                          {"neili", row->neili},     {"neili_lev", row->neili_lev}};
        for (const auto& [key, value] : columns) {
            if (value > 0) lines.Add(key, value);
        }
    }
    lines.Finish();
}

void HeroAttributeKangxingCtrl::ShowHero(std::int64_t pid, std::string heroId) {
    playerUid = pid;
    currentHeroId = std::move(heroId);
    FreshAttribute();
}

void HeroAttributeKangxingCtrl::FreshAttribute() {
    lines.Begin(*atributeGrid, *attributeItem);
    if (const GrowHero* hero = OwnedHero()) {
        const NormalAttributeData& a = hero->normalAttribute;
        // Added without a test for 0. The first four are fractions, so a crit_radio of 0.125 reads
        // 12.50%, while an unxuanyun of 5 reads 5.00.
        lines.Add("xixue_factor", a.xixue_factor, Form::Percent);
        lines.Add("miss_radio", a.miss_radio, Form::Percent);
        lines.Add("crit_radio", a.crit_radio, Form::Percent);
        lines.Add("crit_dmg_percent", a.crit_dmg_percent, Form::Percent);
        lines.Add("unxuanyun", a.unxuanyun);
        lines.Add("unjinggu", a.unjinggu);
        lines.Add("unhunshui", a.unhunshui);
        lines.Add("unfengyin", a.unfengyin);
        lines.Add("unjinfa", a.unjinfa);
        lines.Add("unmeihuo", a.unmeihuo);
    }
    // Outside the branch on purpose: without a hero the grid must still be sized, now for no
    // lines.
    lines.Finish();
}

}  // namespace PELQ
