/*
 * Builds the log sentence for one value change. ExportPropEntry picks the wording by where the
 * change came from: a skill first, then a buff, and otherwise a plain blow by the attacker. Each
 * sentence opens with the round number. The defender is looked up by id in the given ViewOne
 * whichever case applies, so that id must belong to the fight shown.
 */
#include "battle/view/BattleLogText.h"

#include "app/util/RichTextUtil.h"
#include "base/Numbers.h"
#include "base/PlayerText.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"
#include "battle/view/ViewOne.h"
#include "data/DictDataManager.h"

namespace PELQ {

namespace {

constexpr const char* kValueColor = "FF0000";

std::string Amount(double value) {
    return RichTextUtil::AddColor(base::ToString(value), kValueColor);
}

}  // namespace

std::string BattleLogText::HeroName(const BattleLogicHero& hero) {
    // The name is escaped before the colour tags go on: the other way round the tags would be
    // escaped too, and with no escaping, markup inside a name would take effect in the log.
    return RichTextUtil::AddColor(PlayerText::EscapeMarkup(hero.Name),
                                  ColorUtil::GetQulityColor(hero.modelData().qulity));
}

std::string BattleLogText::KindName(DictHeroExportPropEnum kind) {
    const auto row = DictDataManager::Instance().dictHeroExportProp->GetModel(static_cast<int>(kind));
    return row ? row->name : std::to_string(static_cast<int>(kind));
}

std::string BattleLogText::ExportPropEntry(ViewOne& viewOne, int round, const BattleLogicExportProp& d) {
    const std::string r = std::to_string(round) + ":";
    const std::string kind = KindName(d.propID);
    const BattleLogicHero& defender = *viewOne.Hero(d.defenceGUID).bh;
    if (d.sourceSkill) {
        const BattleLogicSkill& skill = *d.sourceSkill;
        const std::string caster = HeroName(*skill.source);
        const std::string skillName = RichTextUtil::AddColor(skill.modelData().name, ColorUtil::Color_Green);
        // A dodge has no amount to tell, so it returns before the target list is set up.
        if (d.propID == DictHeroExportPropEnum::MISS) {
            return r + caster + "使用的" + skillName + "被" + HeroName(defender) + "闪避了";
        }
        ViewHero& defenderView = viewOne.Hero(d.defenceGUID);
        if (d.totalDefenceGUIDs.empty()) {
            defenderView.tmps = {d.defenceGUID};
        } else {
            defenderView.tmps.assign(d.totalDefenceGUIDs.begin(), d.totalDefenceGUIDs.end());
        }
        std::string entry;
        // Each target gets a sentence of its own with the full amount, not a share of it: 50 on
        // two targets in round 3 gives two sentences, both starting with 3: and both naming 50.
        for (const std::int64_t target : defenderView.tmps) {
            entry += r + caster + "使用" + skillName + "对" + HeroName(*viewOne.Hero(target).bh) + "造成" +
                     Amount(d.value) + "点" + kind;
        }
        defenderView.tmps.clear();
        return entry;
    }
    if (d.sourceBuff) {
        const BattleLogicBuff& buff = *d.sourceBuff;
        const std::string buffName = RichTextUtil::AddColor(buff.modelData().name, ColorUtil::Color_Green);
        return r + HeroName(*buff.buffSource) + "产生的" + buffName + "对" + HeroName(defender) + "造成" +
               Amount(d.value) + "点" + kind;
    }
    return r + HeroName(*viewOne.Hero(d.attackGUID).bh) + "对" + HeroName(defender) + "造成" + Amount(d.value) + "点" +
           kind;
}

}  // namespace PELQ
