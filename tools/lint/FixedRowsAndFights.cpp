/*
 * Checks the rows that the game asks for by a fixed id, and tries out the fights that the tables
 * describe. CheckFixedRows holds lists of ids, settings and language keys and faults those that
 * are absent or unreadable; part of the language keys is gathered from other tables.
 * SimulateCopies builds both sides with Fighters, runs BattleLogic::Fight and turns an exception
 * into a fault. Neither changes the tables.
 */
#include <fmt/format.h>

#include "base/Numbers.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/RegistryBattleTables.h"
#include "data/BuffTables.h"
#include "data/ChapterTables.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/NormalAttributeData.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "data/SystemTables.h"
#include "tools/lint/Checks.h"
#include "tools/lint/Fighters.h"

namespace PELQ {

// A copy pays as soon as one source gives something: a number other than 0, an entry in one of the
// three reward lists, or a row in the drop table under its id. A copy with all numbers at 0 and a
// single drop row therefore pays.
bool CopyPays(const DictDataManager& r, const DictChapterCopyModel& c) {
    return c.exp || c.hero_exp || c.coin || c.ruby || c.girl_val || !c.rewards.empty() || !c.first_rewards.empty() ||
           !c.guaji_rewards.empty() || !r.dictChapterCopyDrop->GetModels(c.id).empty();
}

void CheckFixedRows(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    // The fault has an empty key, since the row it would name does not exist.
    const auto need = [&](bool present, const std::string& file, const std::string& what) {
        if (!present) tables.Fault(file, "", "the game needs " + what);
    };
    for (const char* hero : {"hero-1", "hero-12"})
        need(HasRow(r.dictHeroHero, std::string(hero)), r.dictHeroHero->GetFileName(), std::string("the hero ") + hero);
    // A lineup slot that holds a bare number reads as "hero-" and that number.
    for (const auto* h : RowsOf(r.dictHeroHero)) {
        const bool number = base::TryParse<int>(h->id).has_value();
        // The prefix is tested first because substr(5) throws on an id shorter than five
        // characters.
        const bool heroForm = h->id.starts_with("hero-") && base::TryParse<int>(h->id.substr(5)).has_value();
        // A bare number such as "12" is faulted for every class, as it would be confused with
        // "hero-12". The full form is demanded only from class 2 upward, so an id such as "boss-3"
        // is accepted for class 1 but not for class 2.
        if (number || (h->hero_class >= 2 && !heroForm))
            tables.Fault(r.dictHeroHero->GetFileName(), h->id, "a hero's id is \"hero-\" and a number");
    }
    for (const char* id : {"2002001", "2001001"}) {
        const std::string copy = id;
        need(HasRow(r.dictChapterCopy, copy), r.dictChapterCopy->GetFileName(), "the copy " + copy);
        // The absence has just been reported; going on would dereference a lookup that found
        // nothing.
        if (!HasRow(r.dictChapterCopy, copy)) continue;
        const auto* c = *r.dictChapterCopy->Dict()->Find(copy);
        need(HasRow(r.dictChapterChapter, c->chapter_id), r.dictChapterChapter->GetFileName(),
             "the chapter of the copy " + copy);
        if (CopyPays(r, *c)) {
            tables.Fault(r.dictChapterCopy->GetFileName(), copy, "the player fights give no rewards");
        }
    }
    for (const char* good : {"1", "dongfu_danyao1", "dongfu_danyao2", "dongfu_danyao3", "dongfu_danyao4"}) {
        need(HasRow(r.dictGood, std::string(good)), r.dictGood->GetFileName(), std::string("the good ") + good);
    }
    // The one rule here that forbids a row instead of requiring it.
    if (HasRow(r.dictGood, std::string("112")))
        tables.Fault(r.dictGood->GetFileName(), "112", "the chest 112 would hold every equipment: no good 112");
    need(HasRow(r.dictRecharge, std::string("7")), r.dictRecharge->GetFileName(), "the monthly card, recharge 7");
    need(HasRow(r.dictMenpaiMenpaiCheckData, 101), r.dictMenpaiMenpaiCheckData->GetFileName(),
         "the new player's sect check 101");
    need(HasRow(r.dictPlayerChenghao, 1), r.dictPlayerChenghao->GetFileName(), "title 1");
    need(HasRow(r.dictSystemGetItemFrom, std::string("normal_copy_get")), r.dictSystemGetItemFrom->GetFileName(),
         "the item source normal_copy_get");
    for (const int shop : {1, 6, 7, 8})
        need(HasRow(r.dictShopType, shop), r.dictShopType->GetFileName(), fmt::format("the shop {}", shop));
    // Both ends of these ranges are included. Weapon types further down start at 0 and so need
    // seven rows, while the other ranges start at 1.
    for (int lv = 1; lv <= 5; ++lv)
        need(HasRow(r.dictMenpaiMenpaiDiweiData, lv), r.dictMenpaiMenpaiDiweiData->GetFileName(),
             fmt::format("the sect rank {}", lv));
    for (int id = 1; id <= 31; ++id)
        need(HasRow(r.dictHeroExportProp, id), r.dictHeroExportProp->GetFileName(),
             fmt::format("the value kind {}", id));
    for (int id = 1; id <= 4; ++id)
        need(HasRow(r.dictHeroHeroType, id), r.dictHeroHeroType->GetFileName(), fmt::format("the hero type {}", id));
    for (int id = 0; id <= 6; ++id)
        need(HasRow(r.dictEquipWeaponType, id), r.dictEquipWeaponType->GetFileName(),
             fmt::format("the weapon type {}", id));
    for (const char* key : {"coin", "ruby", "skill_point", "equip_val", "hero_val", "girl_val", "xiuwei_val",
                            "yueli_val", "wencai_val", "mingsheng_val", "menpai_weiwang", "menpai_gongxian",
                            "menpai_boss_coin", "menpai_jiyuan_val", "exp", "huiyuan_val"}) {
        bool found = false;
        // The existence of the row is not enough, because the prop is shown with its icon; a row
        // with an empty icon counts as absent.
        for (const auto* p : RowsOf(r.dictPlayerProp)) found = found || (p->id == key && !p->icon.empty());
        need(found, r.dictPlayerProp->GetFileName(), std::string("a row with an icon for the shown prop ") + key);
    }
    // This loop tests only that the settings exist. All but question_game_detail are also read as
    // numbers below.
    for (const char* key : {"battle_shuxin2attack", "battle_shuxin2hp", "battle_shuxin2fangyu", "battle_shuxin2mp",
                            "max_question_count", "question_game_detail", "init_jiyuan_val"}) {
        need(HasRow(r.dictSystemConfig, std::string(key)), r.dictSystemConfig->GetFileName(),
             std::string("the setting ") + key);
    }
    // The settings without a default must read as the numbers their readers take.
    const auto number = [&](const char* key, bool read, const char* kind) {
        // An absent setting was already reported above, so only one that exists but cannot be read
        // is faulted here. With max_question_count set to "ten", the row is there, the read gives
        // no value, and the fault says it must be a whole number.
        if (HasRow(r.dictSystemConfig, std::string(key)) && !read)
            tables.Fault(r.dictSystemConfig->GetFileName(), key, fmt::format("the setting {} is {}", key, kind));
    };
    for (const char* key : {"battle_shuxin2attack", "battle_shuxin2hp", "battle_shuxin2fangyu", "battle_shuxin2mp"})
        number(key, r.dictSystemConfig->ReadFloat(key).has_value(), "a number");
    number("max_question_count", r.dictSystemConfig->ReadInt("max_question_count").has_value(), "a whole number");
    number("init_jiyuan_val", r.dictSystemConfig->ReadLong("init_jiyuan_val").has_value(), "a whole number");
    // Starts with the keys that are known by name; the statements after it add composed keys and
    // keys taken from tables before a single loop looks them all up.
    std::vector<std::string> keys{"hp",
                                  "mp",
                                  "attack",
                                  "defence",
                                  "jingu",
                                  "shenfa",
                                  "neili",
                                  "attack_speed",
                                  "phy_attack",
                                  "mag_attack",
                                  "pyh_def",
                                  "mag_def",
                                  "crit_radio",
                                  "crit_dmg_percent",
                                  "miss_radio",
                                  "weaponFactor",
                                  "xixue_factor",
                                  "unxuanyun",
                                  "unjinggu",
                                  "unhunshui",
                                  "unfengyin",
                                  "unjinfa",
                                  "unmeihuo",
                                  "hp_lev",
                                  "mp_lev",
                                  "attack_lev",
                                  "defence_lev",
                                  "jingu_lev",
                                  "shenfa_lev",
                                  "neili_lev",
                                  "heroCostDetail",
                                  "girlCostDetail",
                                  "equipCostDetail",
                                  "suitCostDetail",
                                  "equipBuildDetail",
                                  "equipbuildShopDetail",
                                  "menpai_jiyuan_desc",
                                  "vip_title",
                                  "vip_buy_menpai_boss_count",
                                  "vip_buy_pvp_battle_count",
                                  "vip_buy_world_boss_count",
                                  "vip_reset_normal_boss_copy",
                                  "vip_reset_pata_diff_copy",
                                  "vip_reset_shilian_count",
                                  "vip_reset_tainji_boss_count",
                                  "vip_reset_tianyuan_boss_copy",
                                  "menpaiboss_title",
                                  "menpaiboss_content",
                                  "key"};
    // Gives keys such as "rank_coin" and "rank_pvp_rank".
    for (const char* rank : {"main_hero_level", "pvp_rank", "jingjie_level", "yueli_level", "coin", "ruby"})
        keys.push_back(std::string("rank_") + rank);
    for (int stage = 1; stage <= 4; ++stage) keys.push_back(fmt::format("dongfu_current_lev_state_{}", stage));
    // The zone of the local server's list.
    keys.emplace_back("server_detail_1");
    // Attribute changes are listed under the names of the attribute record's fields.
    NormalAttributeData::VisitColumns([&](std::string_view name, auto) { keys.emplace_back(name); });
    // Types used in the tables are language keys themselves, so a row with a new good_type or
    // dongfu_type also needs a text.
    for (const auto* g : RowsOf(r.dictGood)) keys.push_back(g->good_type);
    for (const auto* c : RowsOf(r.dictPlayerDongfuCanwu)) keys.push_back(c->dongfu_type);
    // Equipment goes by its sub type where it has one and by its main type otherwise; only the one
    // that applies needs a text.
    for (const auto* e : RowsOf(r.dictEquipEquip))
        keys.push_back(e->equip_sub_type.empty() ? e->equip_type : e->equip_sub_type);
    // A key can occur more than once, for example a good_type shared by several goods, and is then
    // looked up each time.
    for (const std::string& key : keys) {
        if (!HasRow(r.dictSystemLanguage, key))
            tables.Fault(r.dictSystemLanguage->GetFileName(), "", "no text for the language key " + key);
    }
}

// Lets each copy's enemies fight a copy of themselves, then sends the heroes a player can have
// against one fixed opponent. The outcome of a fight is ignored; what counts is that it runs to
// the end without an exception.
void SimulateCopies(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    const RegistryBattleTables battleTables;
    const std::string file = r.dictChapterCopy->GetFileName();
    // Starts at a fixed number and rises with each fight, so the fights get different seeds while
    // a run over the same tables repeats the same ones.
    std::int64_t seed = 1;
    for (const auto* c : RowsOf(r.dictChapterCopy)) {
        // The try block is inside the loop so that one copy that fails does not keep the others
        // from being tested. It also covers the building of the side, which throws for an unknown
        // enemy.
        try {
            BattleInput input;
            input.defences = Fighters::OfCopy(r, c->id);
            input.attacks = input.defences;
            input.seed = seed++;
            BattleLogic::Fight(battleTables, std::move(input));
        } catch (const std::exception& error) {
            tables.Fault(file, c->id, std::string("the copy cannot be fought: ") + error.what());
        }
    }
    // Every hero and companion, six at a time, at the top star, against a late boss.
    std::vector<InputHero> side;
    // Needs at least one hero in the side, because the fault is filed under the first one.
    const auto fight = [&] {
        try {
            BattleInput input;
            // The side is copied rather than moved, since the handler below still reads its first
            // hero.
            input.attacks = side;
            input.defences = Fighters::OfCopy(r, "24100");
            input.seed = seed++;
            BattleLogic::Fight(battleTables, std::move(input));
        } catch (const std::exception& error) {
            tables.Fault(r.dictHeroHero->GetFileName(), side.front().heroId,
                         std::string("these heroes cannot fight: ") + error.what());
        }
        // Runs after a failed fight too, so the next team starts empty and from position 0.
        side.clear();
    };
    for (const auto* h : RowsOf(r.dictHeroHero)) {
        if (h->can_has != 1) continue;
        // The size before the insertion is the position, so a team fills positions 0 to 5. Every
        // hero fights at level 40 and star 6, and a skill that needs a higher star is not tested.
        side.push_back(Fighters::Hero(r, h->id, 40, 6, static_cast<int>(side.size())));
        if (side.size() == 6) fight();
    }
    // The heroes left over form a smaller team: 14 heroes fight as 6, 6 and 2.
    if (!side.empty() && HasRow(r.dictChapterCopy, std::string("24100"))) fight();
}

}  // namespace PELQ
