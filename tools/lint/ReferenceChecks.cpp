/*
 * Walks the content tables row by row and reports cells that name a missing row, sprite, texture,
 * sound or template, or that hold a word outside a fixed list. One Referrer serves the table
 * walks: `each` points it at a row, then the table's lambda calls it for the columns that refer
 * elsewhere, so its faults carry that row's file and key. The checks of language labels, go
 * buttons and sect stories work without it and report on their own. Nothing returns early, so one
 * run gathers the faults of the whole content.
 */
#include <array>
#include <filesystem>

#include <fmt/format.h>

#include "data/BuffTables.h"
#include "data/CaveTables.h"
#include "data/ChapterTables.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/QuestTables.h"
#include "data/RechargeTables.h"
#include "data/RecruitTables.h"
#include "data/RewardTables.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "data/SystemTables.h"
#include "data/TaskTable.h"
#include "tools/lint/Checks.h"
#include "tools/lint/Referrer.h"

namespace PELQ {
namespace {

// The values that buff_prop may hold. The comparison is exact, so upper and lower case count:
// "unXuanyun" passes and "unxuanyun" does not.
constexpr std::array kBuffKeys{"hp",         "def",
                               "atk",        "atk_speed",
                               "shenfa",     "neili",
                               "shanbi",     "jingzhi",
                               "xuanyun",    "hunshui",
                               "fengyin",    "meihuo",
                               "jinfa",      "xuruo",
                               "cloaking",   "renshubiaoji",
                               "crit_radio", "crit_damage_percent",
                               "hp_max",     "hp_max_percent",
                               "unjingu",    "unXuanyun",
                               "unHunshui",  "unXuruo",
                               "unMeihuo",   "unJinfa",
                               "unFengyin",  "xixue_factor"};
// The values that equip_type may hold.
constexpr std::array kSlots{"weapon",    "hand",           "dress",          "hat", "necklace", "ring", "ride",
                            "magic_key", "magic_key_left", "magic_key_right"};
// Shared by two columns: a hero's weapon_type list and an equipment's equip_sub_type.
constexpr std::array kWeapons{"sward", "saber", "gun", "boxing", "wand", "bow", "dagger"};
constexpr std::array kGoodTypes{"daoju",        "baoxiang", "renwu",          "zhizuojuan",   "suipian",
                                "yaoshui",      "flower",   "equip_suipian",  "girl_suipian", "zhujiao_yaoshui",
                                "dongfu_shuji", "baoshi",   "baoxiang_select"};

// The two overloads let `each` turn a row's key into text whether the key column is a number or a
// string.
std::string Key(int id) {
    return std::to_string(id);
}
const std::string& Key(const std::string& id) {
    return id;
}

}  // namespace

void CheckReferences(const ContentTables& tables, const Assets& assets, ContentTemplates& templates) {
    const DictDataManager& r = tables.Registry();
    // Holds the current row between calls, so it must be moved with At before a check reports
    // through it.
    Referrer ref(tables, assets, templates);
    const auto each = [&](const auto& table, auto check) {
        for (const auto* row : RowsOf(table)) {
            // KeyColumn gives a pointer to the model's key member. The row is seen as a const
            // reference, so the type is stripped of both before its static function is called. At
            // comes before the check, or faults would be filed under the previous row.
            ref.At(table->GetFileName(), Key(row->*std::remove_cvref_t<decltype(*row)>::KeyColumn()));
            check(*row);
        }
    };
    // A skill's owner may be either kind, so one match in the two tables is enough.
    const auto heroOrEquip = [&](const std::string& id) {
        return HasRow(r.dictHeroHero, id) || HasRow(r.dictEquipEquip, id);
    };

    each(r.dictHeroHero, [&](const auto& h) {
        ref.Sprite("HeroIcon", h.hero_icon, "hero_icon");
        // hero_class picks the folder: 1 looks for "GirlPic/" plus the name, any other class for
        // "HeroPic/" plus the name. An empty name is not excused here.
        ref.Texture(h.hero_class == 1 ? "GirlPic/" : "HeroPic/", h.resoure_name, "resoure_name");
        ref.Rows(r.dictHeroSkill, h.default_skill, "default_skill");
        // Heroes of class 0 may leave this column empty; for the others an empty cell is a fault.
        if (h.hero_class != 0) ref.Row(r.dictGood, h.star_up_good_id, "star_up_good_id");
        // Zero or less means that the hero belongs to no row of that table.
        if (h.menpai > 0) ref.Row(r.dictMenpaiMenpaiData, h.menpai, "menpai");
        ref.Sources(r, h.fromIds);
        for (const std::string& w : h.weapon_type) {
            if (!OneOf(kWeapons, w)) ref.Fault(fmt::format("weapon_type names no weapon type: {}", w));
        }
        for (const std::string& clip : h.audio_clip) ref.Sound("audio/girl/", clip, "audio_clip");
        if (h.hero_type < 1 || h.hero_type > 4) ref.Fault(fmt::format("hero_type {} is not 1 to 4", h.hero_type));
    });
    each(r.dictHeroHeroSay, [&](const auto& s) {
        ref.Row(r.dictHeroHero, s.hero_id, "hero_id");
        ref.Sound("audio/hero_say/", s.say_audio, "say_audio");
    });
    each(r.dictHeroSkill, [&](const auto& s) {
        // Two tables are possible here, which Referrer::Row cannot express, so the fault is
        // written by hand.
        if (!heroOrEquip(s.hero_id)) ref.Fault("hero_id names neither a hero nor an equipment: " + s.hero_id);
        ref.Sprite("SkillIcon", s.skill_icon, "skill_icon");
        // The effect columns are optional: Frames and Template pass over an empty name.
        ref.Frames("skill_release/", s.release_effect, "release_effect");
        ref.Frames("skill_hit/", s.hit_effect, "hit_effect");
        // There is no column for a template of its own, so the name is always empty: a skill with
        // a release_effect needs "ui/model/skill_release/frame-effect", and one without needs
        // nothing.
        ref.TemplateOrDefault("skill_release/", "", !s.release_effect.empty(), "release_effect");
        ref.Template("fly/", s.project_effect, "project_effect");
        // A hit_prefab is looked up by its own name. If it is empty while hit_effect is set, the
        // folder's "frame-effect" is needed; if both are empty, nothing is.
        ref.TemplateOrDefault("skill_hit/", s.hit_prefab, !s.hit_effect.empty(), "hit_prefab");
        // A formula is a group of rows under one key, so it exists when the group has at least one
        // row. This column has no exemption for an empty cell, unlike buff_radio_gongshi.
        if (r.dictHeroSkillCalculate->GetModels(s.skill_calculate).empty()) {
            ref.Fault("skill_calculate names no formula: " + s.skill_calculate);
        }
        if (!s.buff_radio_gongshi.empty() && r.dictHeroSkillCalculate->GetModels(s.buff_radio_gongshi).empty()) {
            ref.Fault("buff_radio_gongshi names no formula: " + s.buff_radio_gongshi);
        }
        // The last argument allows an empty cell: a skill may go without a buff or these
        // abilities, but an id that is given must exist.
        ref.Row(r.dictHeroBuff, s.buff_id, "buff_id", true);
        ref.Row(r.dictAbility, s.abilityid, "abilityid", true);
        ref.Row(r.dictAbility, s.abilityid_lev, "abilityid_lev", true);
    });
    each(r.dictHeroBuff, [&](const auto& b) {
        ref.Rows(r.dictHeroBuffProp, b.buff_props, "buff_props");
        ref.Frames("buff/bind/", b.load_effect, "load_effect");
        ref.Frames("buff/trigger/", b.trigger_effect, "trigger_effect");
        // The same rule as for a skill's hit: the shared template is needed only when frames are
        // named without a prefab.
        ref.TemplateOrDefault("buff/", b.bind_prefab, !b.load_effect.empty(), "bind_prefab");
        ref.TemplateOrDefault("buff/", b.trigger_prefab, !b.trigger_effect.empty(), "trigger_prefab");
    });
    each(r.dictHeroBuffProp, [&](const auto& p) {
        if (!OneOf(kBuffKeys, p.buff_prop)) ref.Fault("buff_prop is no property key the fight knows: " + p.buff_prop);
    });
    each(r.dictHeroStarAbility, [&](const auto& a) {
        ref.Row(r.dictHeroHero, a.hero_id, "hero_id");
        ref.Rows(r.dictHeroHero, a.advance_heros, "advance_heros");
        ref.Row(r.dictAbility, a.abilityId, "abilityId");
    });
    each(r.dictChapterChapter, [&](const auto& c) {
        // Only chapters of the type "normal" must have a map. Other types may leave it empty, yet
        // a map they do name is still checked.
        ref.Row(r.dictChapterScene, c.map, "map", c.chapter_type != "normal");
        // A story is a group of rows as well, so its key is looked up with GetModels and not as a
        // single row.
        if (!c.battle_boss_story_id.empty() && r.dictRenwuStory->GetModels(c.battle_boss_story_id).empty()) {
            ref.Fault("battle_boss_story_id names no story: " + c.battle_boss_story_id);
        }
    });
    each(r.dictChapterScene, [&](const auto& s) { ref.Texture("ChapterScene/", s.id, "the scene's picture"); });
    each(r.dictChapterCopy, [&](const auto& c) {
        ref.Row(r.dictChapterChapter, c.chapter_id, "chapter_id");
        for (const std::string& e : c.enemy_id) {
            // The word "null" marks a place without an enemy: a list of "e1" and "null" has only
            // "e1" looked up.
            if (e != "null") ref.Row(r.dictChapterEnemy, e, "enemy_id");
        }
        ref.Rows(r.dictReward, c.rewards, "rewards");
        ref.Rows(r.dictReward, c.first_rewards, "first_rewards");
        // Names a group of drop rows and not one row. Empty means that the copy has no such drops.
        if (!c.guaji_rewards.empty() && r.dictChapterCopyDrop->GetModels(c.guaji_rewards).empty()) {
            ref.Fault("guaji_rewards names no drop group: " + c.guaji_rewards);
        }
        // Zero or less means no such condition.
        if (c.check_menpai_data > 0) ref.Row(r.dictMenpaiMenpaiCheckData, c.check_menpai_data, "check_menpai_data");
    });
    each(r.dictChapterEnemy, [&](const auto& e) { ref.Row(r.dictHeroHero, e.hero_id, "hero_id"); });
    each(r.dictChapterCopyDrop, [&](const auto& d) {
        ref.Rows(r.dictEquipEquip, d.equip_id, "equip_id");
        ref.Rows(r.dictGood, d.good_id, "good_id");
    });
    each(r.dictChapterPataDiff, [&](const auto& d) {
        // The `name` column is used as a chapter's key here, not as a text to show.
        ref.Row(r.dictChapterChapter, d.name, "name");
        ref.Row(r.dictChapterPataGroup, d.group, "group");
    });
    each(r.dictMenpaiboss, [&](const auto& b) { ref.Row(r.dictChapterCopy, b.copyId, "copyId"); });
    each(r.dictMenpaibossDamageReward, [&](const auto& d) { ref.Rows(r.dictReward, d.rewards, "rewards"); });
    each(r.dictMenpaibossRankReward, [&](const auto& d) { ref.Rows(r.dictReward, d.rewards, "rewards"); });
    each(r.dictRewardPvp, [&](const auto& d) { ref.Rows(r.dictReward, d.rewards, "rewards"); });
    each(r.dictRenwuStory, [&](const auto& s) {
        // "player" is a reserved speaker without a hero row; any other value must be a hero.
        if (s.heroId != "player") ref.Row(r.dictHeroHero, s.heroId, "heroId");
    });
    each(r.dictEquipEquip, [&](const auto& e) {
        if (!OneOf(kSlots, e.equip_type)) ref.Fault("equip_type names no slot: " + e.equip_type);
        // Outside the weapon slot the sub type may stay empty, but one that is given must be a
        // known weapon type in any slot.
        if (!e.equip_sub_type.empty() && !OneOf(kWeapons, e.equip_sub_type)) {
            ref.Fault("equip_sub_type names no weapon type: " + e.equip_sub_type);
        }
        // This covers only the empty case, so a weapon gets one fault for its sub type and never
        // two.
        if (e.equip_type == "weapon" && e.equip_sub_type.empty()) ref.Fault("a weapon needs its weapon type");
        // Equipment in the slot "magic_key_right" takes its icon from the skill atlas, the other
        // slots from the equipment atlas.
        ref.Sprite(e.equip_type == "magic_key_right" ? "SkillIcon" : "EquipIcon", e.equip_icon, "equip_icon");
        ref.Sources(r, e.fromIds);
        if (e.from < 0 || e.from > 7) ref.Fault(fmt::format("from {} is no source kind", e.from));
        if (!e.suit_equip_type.empty()) ref.Fault("suit bonuses are never applied: ship no suits");
    });
    each(r.dictEquipEquipSkill, [&](const auto& s) {
        ref.Row(r.dictEquipEquip, s.main_equip, "main_equip");
        ref.Rows(r.dictEquipEquip, s.equips, "equips");
        ref.Rows(r.dictHeroSkill, s.skills, "skills");
    });
    // The cost column holds keys of reward rows, so a cost is described in the same table as a
    // gain.
    each(r.dictEquipEquipStar, [&](const auto& s) { ref.Rows(r.dictReward, s.cost, "cost"); });
    each(r.dictEquipEquipCbaCost, [&](const auto& c) {
        ref.Row(r.dictEquipEquip, c.equip_id, "equip_id");
        // The three columns together name one item: the class says which table is meant, and the
        // prop or object id is the key in it.
        ref.Item(c.cost_classId, c.cost_propId, c.cost_objId, "the cost");
    });
    each(r.dictGood, [&](const auto& g) {
        if (!OneOf(kGoodTypes, g.good_type)) ref.Fault("good_type names no goods type: " + g.good_type);
        // icon_from chooses the atlas for good_icon. Any other value, an empty one included, means
        // "GoodIcon".
        const std::string atlas = g.icon_from == "hero"    ? "HeroIcon"
                                  : g.icon_from == "equip" ? "EquipIcon"
                                  : g.icon_from == "skill" ? "SkillIcon"
                                                           : "GoodIcon";
        ref.Sprite(atlas, g.good_icon, "good_icon");
        // Only these two fragment types must name a hero; the hero column of an "equip_suipian" is
        // not looked at.
        if (g.good_type == "suipian" || g.good_type == "girl_suipian")
            ref.Row(r.dictHeroHero, g.suit_hero_id, "suit_hero_id");
        // Without its frame a fragment drawn with its owner's icon looks like the owner itself.
        const bool fragment =
            g.good_type == "suipian" || g.good_type == "girl_suipian" || g.good_type == "equip_suipian";
        // With icon_from "hero" and has_suipian_frame 0 a fragment is a fault; with its own icon
        // or a skill's it may go without the frame.
        if (fragment && (g.icon_from == "hero" || g.icon_from == "equip") && g.has_suipian_frame <= 0)
            ref.Fault("a fragment shown with its owner's icon needs the fragment frame (has_suipian_frame)");
        // For the type "baoshi" the column suit_hero_id is read as the key of another goods row
        // and may be empty. The ability is required.
        if (g.good_type == "baoshi") {
            ref.Row(r.dictGood, g.suit_hero_id, "suit_hero_id", true);
            ref.Row(r.dictAbility, g.abilityId, "abilityId");
        }
        ref.Sources(r, g.fromIds);
    });
    each(r.dictGoodBaoxiang, [&](const auto& b) {
        ref.Row(r.dictGood, b.good_id, "good_id");
        // The box in good_id must be a goods row, while its content may be of any class that Item
        // knows.
        ref.Item(b.class_id, b.prop_id, b.obj_id, "the content");
    });
    each(r.dictPlayerProp, [&](const auto& p) {
        // A prop may lack an icon in its own table. Where another row shows that prop as an item,
        // Referrer::Item asks for one.
        ref.Sprite("PlayerIcon", p.icon, "icon", true);
        ref.Sources(r, p.fromIds);
    });
    each(r.dictPlayerXiuweiLev, [&](const auto& x) {
        ref.Sprite("jingjie_lev", x.spriteName, "spriteName");
        ref.Rows(r.dictAbility, x.advance_add, "advance_add");
        ref.Rows(r.dictRewardTask, x.advance_task, "advance_task");
        ref.Rows(r.dictRewardTask, x.custom_tasks, "custom_tasks");
    });
    each(r.dictPlayerYueliLevel, [&](const auto& y) {
        // This ability is required on each level, while the reward task may be empty.
        ref.Row(r.dictAbility, y.advance_add, "advance_add");
        ref.Row(r.dictRewardTask, y.reward_task, "reward_task", true);
    });
    each(r.dictPlayerChenghao, [&](const auto& c) {
        ref.Row(r.dictAbility, c.jihuo, "jihuo");
        ref.Row(r.dictAbility, c.peidai, "peidai");
        ref.Rows(r.dictRewardTask, c.tasks, "tasks");
    });
    each(r.dictPlayerDongfuCanwu, [&](const auto& c) {
        ref.Rows(r.dictRewardTask, c.canwu_custom_tasks, "canwu_custom_tasks");
        ref.Row(r.dictGood, c.canwu_need_goodId, "canwu_need_goodId", true);
        // An empty porpId means that the row produces nothing, and then classId and objId are not
        // looked at.
        if (!c.porpId.empty()) ref.Item(c.classId, c.porpId, c.objId, "the produce");
    });
    each(r.dictPlayerSelectHeroImage, [&](const auto& i) {
        ref.Sprite("HeroIcon", i.hero_icon, "hero_icon");
        ref.Texture("HeroPic/", i.resoure_name, "resoure_name");
    });
    each(r.dictMenpaiMenpaiData, [&](const auto& m) {
        ref.Sprite("MenPaiUI", m.icon, "icon");
        ref.Row(r.dictChapterCopy, m.jindiId, "jindiId");
        ref.Rows(r.dictRewardTask, m.join_conditions, "join_conditions");
    });
    each(r.dictMenpaiMenpaiCheckData, [&](const auto& c) {
        // These ids are numbers, so there is no empty case: a 0 in the array is a fault unless a
        // row has the key 0.
        for (const int id : c.idArray) ref.Row(r.dictMenpaiMenpaiData, id, "idArray");
    });
    each(r.dictMenpaiMenpaiDiweiData, [&](const auto& d) {
        ref.Rows(r.dictRewardTask, d.taskIDs, "taskIDs");
        ref.Rows(r.dictReward, d.fuli_rewards, "fuli_rewards");
    });
    each(r.dictMenpaiMenpaiShiwu, [&](const auto& s) {
        // As in the cave, an empty porpId means no produce.
        if (!s.porpId.empty()) ref.Item(s.classId, s.porpId, s.objId, "the produce");
    });
    each(r.dictZhaomuZhaomuDropType, [&](const auto& t) { ref.Texture("HeroPic/", t.hero_icon, "hero_icon"); });
    each(r.dictZhaomuZhaomuDropItem, [&](const auto& i) {
        // Item accepts any of its classes, so what is drawn may be a prop, goods, equipment or a
        // hero.
        ref.Item(i.classId, i.propId, i.obj_id, "the item");
        ref.Row(r.dictZhaomuZhaomuDropType, i.zhaomu_type, "zhaomu_type");
    });
    each(r.dictZhaomuZhaomuDropGood, [&](const auto& g) { ref.Row(r.dictGood, g.good_id, "good_id"); });
    each(r.dictShopType, [&](const auto& s) {
        ref.Row(r.dictHeroHero, s.heroId, "heroId");
        // A currency is a player prop. The object id stays empty because Item reads only the prop
        // id for the class "player".
        ref.Item("player", s.huobi, "", "huobi");
        ref.Sprite("PlayerIcon", s.icon, "icon");
    });
    each(r.dictShopTypeFreshCost, [&](const auto& f) {
        ref.Row(r.dictShopType, f.shopType, "shopType");
        ref.Item("player", f.huobi, "", "huobi");
        // Two pictures are needed: a sprite named like the prop id itself, and the one that the
        // prop's row gives as its icon, which PropIcon looks up.
        ref.Sprite("PlayerIcon", f.huobi, "huobi");
        ref.PropIcon(f.huobi, "huobi");
    });
    each(r.dictShopNormal, [&](const auto& w) {
        ref.Item(w.class_id, w.prop_id, w.obj_id, "the ware");
        ref.Item("player", w.huobi, "", "huobi");
        // Item only makes sure that the prop names an icon; this looks the icon up in the atlas.
        ref.PropIcon(w.huobi, "huobi");
        ref.Row(r.dictShopType, w.shop_type, "shop_type");
    });
    each(r.dictRecharge, [&](const auto& c) {
        ref.Sprite("GoodIcon", c.icon, "icon");
        ref.Rows(r.dictReward, c.send_rewards, "send_rewards");
    });
    // Other tables point at these rows by id alone, so what a reward consists of is checked once,
    // here.
    each(r.dictReward, [&](const auto& w) { ref.Item(w.class_id, w.prop_id, w.obj_id, "the reward"); });
    each(r.dictRewardSign, [&](const auto& w) { ref.Item(w.class_id, w.prop_id, w.obj_id, "the reward"); });
    each(r.dictRewardTask, [&](const auto& t) {
        ref.Rows(r.dictReward, t.rewards, "rewards");
        // obj_id is taken for a chapter's key only when the class is "chapter"; its meaning
        // otherwise depends on the class.
        if (t.class_id == "chapter") ref.Row(r.dictChapterChapter, t.obj_id, "obj_id");
        // A condition is shown by the task's own text, not as an item.
        if (t.target_class == "normal_custom_count") ref.Item(t.class_id, t.prop_id, t.obj_id, "the condition", false);
        // A task without an action passes here. The go button checks further down demand one for
        // the tasks that need it.
        ref.Jump(t.action_type, t.action_params, "the task's action");
    });
    each(r.dictSystemUiAutoLoad, [&](const auto& a) { ref.AutoLoad(a); });
    // Labels come from the templates and not from a table row, so each fault goes straight to the
    // report with the template's own file and line.
    for (const auto& use : templates.LanguageLabels()) {
        if (!HasRow(r.dictSystemLanguage, use.key))
            tables.Report().Fault(use.file, use.line,
                                  "a language label shows the key " + use.key + ", which has no text");
    }
    // Modules and item sources use the same action columns as tasks, so Jump applies the same
    // rules to them.
    each(r.dictSystemModule, [&](const auto& m) { ref.Jump(m.action_type, m.action_params, "the module's action"); });
    each(r.dictSystemGetItemFrom,
         [&](const auto& g) { ref.Jump(g.action_type, g.action_params, "the source's action"); });

    // The cave and the sect: conditions that a player is shown with a go button lead somewhere, and a sect's story
    // travels in page options, so its name and its story's name hold neither "&" nor "=".
    const auto goesSomewhere = [&](const std::string& file, const std::string& key, const StringList& taskIds) {
        for (const std::string& id : taskIds) {
            // An unknown id gives null and is passed over: the table walks above have already
            // reported it.
            const auto* task = r.dictRewardTask->TryGetModel(id);
            if (task && task->action_type.empty())
                tables.Fault(file, key, "the condition " + id + " has no action for its go button");
        }
    };
    // Only advance_task is held to this rule; the row's custom_tasks may have no action.
    for (const auto* x : RowsOf(r.dictPlayerXiuweiLev))
        goesSomewhere(r.dictPlayerXiuweiLev->GetFileName(), std::to_string(x->id), x->advance_task);
    // The row's key in this table is `lv`, which is what the fault has to name.
    for (const auto* d : RowsOf(r.dictMenpaiMenpaiDiweiData))
        goesSomewhere(r.dictMenpaiMenpaiDiweiData->GetFileName(), std::to_string(d->lv), d->taskIDs);
    // Faults go through `tables` with their own file and key, because `ref` still stands at the
    // last row of the walks above.
    for (const auto* m : RowsOf(r.dictMenpaiMenpaiData)) {
        const std::string file = r.dictMenpaiMenpaiData->GetFileName();
        const std::string key = std::to_string(m->id);
        for (const std::string* text : {&m->name, &m->log}) {
            // For example, a name "a&b" put into page options would be read as two options, and
            // one with "=" as a name and its value.
            if (text->find_first_of("&=") != std::string::npos)
                tables.Fault(file, key, "\"" + *text + "\" holds \"&\" or \"=\", which page options split on");
        }
        // An empty log counts as missing before a path is built from it. A log "x" needs the file
        // "menpai_log/x.txt" below the assets' root.
        if (m->log.empty() || !std::filesystem::exists(assets.Root() / ("menpai_log/" + m->log + ".txt")))
            tables.Fault(file, key, "the story menpai_log/" + m->log + " has no text");
    }
}

}  // namespace PELQ
