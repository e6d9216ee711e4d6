// The condition kinds and the factory that picks one for a task row.

#include <cmath>
#include <functional>
#include <unordered_map>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "data/TaskTable.h"
#include "model/GrowChapter.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowPlayerProp.h"
#include "model/SaturatingMath.h"
#include "model/ServerClock.h"
#include "model/conditions/BaseCheckCondition.h"

namespace PELQ {

namespace {

// Fetched anew on each use, so a condition keeps no pointer into the model and judges the state at
// the time of the check.
const GrowFullPlayer& Self() {
    return GrowFun::Ins().growFullPlayer();
}

}  // namespace

// The progress is stored before the comparison, so an unmet check also leaves its number for
// display. With a target of 5, a value of 4 fails and 5 holds; with a target of 0, a value of 0
// already holds.
bool BaseCheckCondition::Reached(std::int64_t value) {
    progressNum = value;
    return progressNum >= modelData.obj_num;
}

// A missing prop record counts as 0 rather than as an error, so the rule then fails for any target
// above 0. Only the exact task_type "day" reads the daily count; every other type reads the total.
bool BaseCheckCondition::CheckCounter(std::string_view propKey) {
    const GrowPlayerProp* prop = Self().GetGrowPropByPropEnum(propKey);
    if (!prop) return Reached(0);
    return Reached(modelData.task_type == "day" ? prop->dayliCount() : prop->totalCount());
}

// Defines a condition on one fixed counter. The key comes from the list below and not from the
// row's prop_id, so the two may be spelled differently: "login_everyday" reads
// "player_login_count".
#define CLOUDSTAIR_COUNTER_CONDITION(Class, propKey)                     \
    class Class final : public BaseCheckCondition {                      \
    public:                                                              \
        bool CheckCondition() override { return CheckCounter(propKey); } \
    };

// The value argument is pasted into CheckCondition as an expression. It is therefore evaluated
// afresh at each check and may use members such as modelData.
#define CLOUDSTAIR_VALUE_CONDITION(Class, value)                  \
    class Class final : public BaseCheckCondition {               \
    public:                                                       \
        bool CheckCondition() override { return Reached(value); } \
    };

namespace {

// Gives the stage 1 to 4 within the current level, or 0 when there is no level row. With a
// requirement of 1000, a xiuwei_val of 333 gives stage 1, 334 gives 2, 667 gives 3, and 1000 or
// more gives 4.
std::int64_t RealmStage() {
    const GrowFullPlayer& player = Self();
    const DictPlayerXiuweiLevModel* row = player.jingjieLevModel();
    if (!row) return 0;
    // A level without a requirement counts as done.
    if (row->current_lev_xiuwei_val == 0) return 4;
    // Counts whole thirds of the requirement. The multiplication has to come first: dividing first
    // would give 0 for every value below the requirement and lose stages 2 and 3.
    const std::int64_t quarter = SaturatingMultiply(player.xiuwei_val(), 3) / row->current_lev_xiuwei_val;
    // The shift by one makes the stages start at 1, and the upper bound holds the result at 4 when
    // the value has run past the requirement.
    return static_cast<std::int64_t>(std::clamp(static_cast<float>(quarter + 1), 1.0F, 4.0F));
}

// Here obj_id names the chapter, and obj_num stays the target. A "day" task reads copyorder or
// battlenum, any other task maxorder or battlepassnum; a chapter without a record counts as 0.
std::int64_t ChapterField(const ConditionModel& model, bool order) {
    const auto chapter = Self().GetGrowChapter(model.obj_id);
    if (!chapter) return 0;
    const pb::PBInstChapter& record = chapter->instChapter;
    const bool day = model.task_type == "day";
    if (order) return day ? record.copyorder() : record.maxorder();
    return day ? record.battlenum() : record.battlepassnum();
}

// Hands back both day numbers besides the result, because the result alone cannot tell the last
// day from a day after it: with lastDay 1000, both today 1000 and today 1003 give 0, while today
// 997 gives 3.
std::int64_t CardDaysLeft(std::int64_t& lastDay, std::int64_t& today) {
    lastDay = Self().GetLongPropValByPropEnum("yueka_dead_day");
    const base::DateTime now = ServerClock::Current().CurrentTime();
    // Whole days since DateTime's default value, with the time of day cut off. The stored
    // yueka_dead_day has to count from the same origin for the difference to mean anything.
    today = std::chrono::duration_cast<std::chrono::days>(now - base::DateTime()).count();
    return std::max<std::int64_t>(0, lastDay - today);
}

}  // namespace

// Each entry ties a class name to one reading of the model. Where a level row can be absent, the
// entry tests the pointer and falls back to 0 before it takes the id.
CLOUDSTAIR_VALUE_CONDITION(PlayerLevelCondition, Self().playerLev())
CLOUDSTAIR_VALUE_CONDITION(PlayerJingjieLevelStateCondition, RealmStage())
CLOUDSTAIR_VALUE_CONDITION(PlayerJingjieLevelCondition, Self().jingjieLevModel() ? Self().jingjieLevModel()->id : 0)
CLOUDSTAIR_VALUE_CONDITION(PlayerYueliLevelCondition, Self().yueliLevModel() ? Self().yueliLevModel()->id : 0)
CLOUDSTAIR_VALUE_CONDITION(PlayerHeroCountCondition, Self().heroCount())
CLOUDSTAIR_VALUE_CONDITION(PlayerGirlCountCondition, Self().girlCount())
CLOUDSTAIR_VALUE_CONDITION(PlayerEquipCountCondition, Self().GetEquipCount())
CLOUDSTAIR_COUNTER_CONDITION(PlayerLoginEveryDayCondition, "player_login_count")
CLOUDSTAIR_COUNTER_CONDITION(PlayerZhaomuCountCondition, "player_zhaomu_count")
CLOUDSTAIR_COUNTER_CONDITION(PlayerShareCondition, "player_share_count")
CLOUDSTAIR_COUNTER_CONDITION(PlayerShuangxiuCondition, "shuangxiu_count")
CLOUDSTAIR_COUNTER_CONDITION(PlayerSendFlowerCondition, "send_flower_count")
CLOUDSTAIR_COUNTER_CONDITION(PlayerKillEnmeyCountCondition, "kill_enmey_count")
CLOUDSTAIR_COUNTER_CONDITION(EquipResolveCountCondition, "resolve_equip_count")
CLOUDSTAIR_COUNTER_CONDITION(GirlResolveCountCondition, "resolve_girl_count")
CLOUDSTAIR_COUNTER_CONDITION(HeroResolveCountCondition, "resolve_hero_count")
CLOUDSTAIR_COUNTER_CONDITION(EquipClipResolveCountCondition, "resolve_equip_chip_count")
CLOUDSTAIR_COUNTER_CONDITION(GirlClipResolveCountCondition, "resolve_girl_chip_count")
CLOUDSTAIR_COUNTER_CONDITION(HeroClipResolveCountCondition, "resolve_hero_chip_count")
CLOUDSTAIR_COUNTER_CONDITION(BuildEquipCountCondition, "build_equip_count")
CLOUDSTAIR_COUNTER_CONDITION(PlayerQuestionOkCondition, "question_ok_count")
CLOUDSTAIR_COUNTER_CONDITION(PlayerQuestionCountCondition, "question_index")
CLOUDSTAIR_COUNTER_CONDITION(HeroLevelUpCondition, "hero_level_up_count")
CLOUDSTAIR_COUNTER_CONDITION(HeroStarUpCondition, "hero_star_up_count")
CLOUDSTAIR_COUNTER_CONDITION(HeroSkillUpCondition, "hero_skill_up_count")
CLOUDSTAIR_COUNTER_CONDITION(EquipLevelUpCondition, "equip_level_up_count")
CLOUDSTAIR_COUNTER_CONDITION(EquipResolveCondition, "resolve_equip_count")
CLOUDSTAIR_VALUE_CONDITION(ChapterPassCondition, ChapterField(modelData, false))
CLOUDSTAIR_VALUE_CONDITION(ChapterOrderCondition, ChapterField(modelData, true))
CLOUDSTAIR_VALUE_CONDITION(NormalCustomCountCondition,
                           Self().GetGrowNum(modelData.class_id, modelData.prop_id, modelData.obj_id))

#undef CLOUDSTAIR_COUNTER_CONDITION
#undef CLOUDSTAIR_VALUE_CONDITION

class PlayerLoginTimeCondition final : public BaseCheckCondition {
public:
    // obj_id holds two hours, "from,to", counted from today's midnight by the server-corrected
    // clock. "12,14" holds from 12:00:00 up to and including 14:00:00. Fewer than two parts, or a
    // part that is not a number, means the condition does not hold. progressNum is not set here.
    bool CheckCondition() override {
        const std::vector<std::string> parts = base::Split(modelData.obj_id, ",", base::EmptyParts::Drop);
        if (parts.size() < 2) return false;
        const std::optional<int> from = base::TryParse<int>(parts[0]);
        const std::optional<int> to = base::TryParse<int>(parts[1]);
        if (!from || !to) return false;
        const base::DateTime now = ServerClock::Current().CurrentTime();
        const base::DateTime midnight = now.Date();
        return now >= midnight + std::chrono::hours(*from) && now <= midnight + std::chrono::hours(*to);
    }
};

class YuekaDeadConditon final : public BaseCheckCondition {
public:
    // Compares the days directly instead of using Reached, so it still holds on the last day, when
    // progressNum is already 0. The row's obj_num plays no part.
    bool CheckCondition() override {
        std::int64_t lastDay = 0;
        std::int64_t today = 0;
        progressNum = CardDaysLeft(lastDay, today);
        return lastDay >= today;
    }
};

class YuekaDeadCoundConditon final : public BaseCheckCondition {
public:
    // Unlike the condition above, this one asks for a number of days left: with lastDay 1000 and
    // today 997, a target of 3 holds and a target of 4 does not.
    bool CheckCondition() override {
        std::int64_t lastDay = 0;
        std::int64_t today = 0;
        return Reached(CardDaysLeft(lastDay, today));
    }
};

class CopyPassCondition final : public BaseCheckCondition {
public:
    bool CheckCondition() override {
        base::LogError("不支持");
        return false;
    }
};

class CopyCountCondition final : public BaseCheckCondition {
public:
    bool CheckCondition() override {
        // Checked here because CheckCounter would take a missing prop as 0, which meets a target
        // of 0, and would leave no trace in the log.
        if (!Self().GetGrowPropByPropEnum(modelData.prop_id)) {
            base::LogError("不存在prop copy count:" + modelData.prop_id);
            return false;
        }
        return CheckCounter(modelData.prop_id);
    }
};

class ShopCondition final : public BaseCheckCondition {
public:
    bool CheckCondition() override {
        // Restricts the row to two counters; any other prop_id fails without a log line, even if
        // the player has such a prop.
        if (modelData.prop_id != "shop_fresh_count" && modelData.prop_id != "shop_buy_count") return false;
        if (!Self().GetGrowPropByPropEnum(modelData.prop_id)) return false;
        return CheckCounter(modelData.prop_id);
    }
};

class MenPaiCondition final : public BaseCheckCondition {
public:
    // Takes the counter's name straight from the row. A prop the player lacks is not reported and
    // simply counts as 0.
    bool CheckCondition() override { return CheckCounter(modelData.prop_id); }
};

class EmptyCheckCondition final : public BaseCheckCondition {
public:
    // Does not go through Reached, because the default target is 0 and a progress of 0 would meet
    // it.
    bool CheckCondition() override { return false; }
};

namespace {

using Maker = std::function<std::unique_ptr<BaseCheckCondition>()>;

// Wraps the construction of one kind, so that the table can be shared while each call still gives
// its caller an object of its own.
template <class Condition>
Maker Make() {
    return [] { return std::make_unique<Condition>(); };
}

/// The 23 kinds of the "player" class by prop id.
const std::unordered_map<std::string, Maker>& PlayerKinds() {
    // Built on the first call and then kept, so references and iterators into it stay valid. The
    // keys must equal the rows' prop_id letter for letter; respelling "quetion_count" here would
    // send rows with that id to the fallback.
    static const std::unordered_map<std::string, Maker> kinds{
        {"level", Make<PlayerLevelCondition>()},
        {"jingjie_level_state", Make<PlayerJingjieLevelStateCondition>()},
        {"jingjie_level", Make<PlayerJingjieLevelCondition>()},
        {"yueli_level", Make<PlayerYueliLevelCondition>()},
        {"hero_count", Make<PlayerHeroCountCondition>()},
        {"girl_count", Make<PlayerGirlCountCondition>()},
        {"equip_count", Make<PlayerEquipCountCondition>()},
        {"login_everyday", Make<PlayerLoginEveryDayCondition>()},
        {"login_time", Make<PlayerLoginTimeCondition>()},
        {"zhaomu_count", Make<PlayerZhaomuCountCondition>()},
        {"share", Make<PlayerShareCondition>()},
        {"shuangxiu_count", Make<PlayerShuangxiuCondition>()},
        {"send_flower_count", Make<PlayerSendFlowerCondition>()},
        {"kill_enemy_count", Make<PlayerKillEnmeyCountCondition>()},
        {"resolve_equip_count", Make<EquipResolveCountCondition>()},
        {"resolve_girl_count", Make<GirlResolveCountCondition>()},
        {"resolve_hero_count", Make<HeroResolveCountCondition>()},
        {"resolve_equip_chip_count", Make<EquipClipResolveCountCondition>()},
        {"resolve_girl_chip_count", Make<GirlClipResolveCountCondition>()},
        {"resolve_hero_chip_count", Make<HeroClipResolveCountCondition>()},
        {"build_equip_count", Make<BuildEquipCountCondition>()},
        {"quetion_ok_count", Make<PlayerQuestionOkCondition>()},
        {"quetion_count", Make<PlayerQuestionCountCondition>()},
    };
    return kinds;
}

// target_class is tested first, so a "normal_custom_count" row never reaches the choice by
// class_id. The classes copy, copy_count, shop and menpai are chosen without a look at prop_id.
// Null means that no kind fits, which includes a known class with an unknown prop.
std::unique_ptr<BaseCheckCondition> Pick(const ConditionModel& model) {
    if (model.target_class == "normal_custom_count") return std::make_unique<NormalCustomCountCondition>();
    const std::string& cls = model.class_id;
    const std::string& prop = model.prop_id;
    if (cls == "player") {
        const auto found = PlayerKinds().find(prop);
        if (found != PlayerKinds().end()) return found->second();
    } else if (cls == "hero") {
        if (prop == "level_up") return std::make_unique<HeroLevelUpCondition>();
        if (prop == "star_up") return std::make_unique<HeroStarUpCondition>();
        if (prop == "skill_up") return std::make_unique<HeroSkillUpCondition>();
    } else if (cls == "equip") {
        if (prop == "level_up") return std::make_unique<EquipLevelUpCondition>();
        if (prop == "resolve") return std::make_unique<EquipResolveCondition>();
    } else if (cls == "chapter") {
        if (prop == "pass") return std::make_unique<ChapterPassCondition>();
        if (prop == "order") return std::make_unique<ChapterOrderCondition>();
    } else if (cls == "recharge") {
        if (prop == "yueka_dead_line") return std::make_unique<YuekaDeadConditon>();
        if (prop == "yueka_remaind_count") return std::make_unique<YuekaDeadCoundConditon>();
    } else if (cls == "copy") {
        return std::make_unique<CopyPassCondition>();
    } else if (cls == "copy_count") {
        return std::make_unique<CopyCountCondition>();
    } else if (cls == "shop") {
        return std::make_unique<ShopCondition>();
    } else if (cls == "menpai") {
        return std::make_unique<MenPaiCondition>();
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<BaseCheckCondition> BaseCheckCondition::GetConditonObject(const ConditionModel& modelData) {
    std::unique_ptr<BaseCheckCondition> condition = Pick(modelData);
    if (!condition) {
        base::LogError(modelData.class_id + " " + modelData.prop_id);
        // The fallback carries a row of zeros, so that screens can read its target like any other.
        return std::make_unique<EmptyCheckCondition>();
    }
    // Pick returns the object with empty parameters, so the row has to be copied in before the
    // first CheckCondition; until then the target would be 0.
    condition->modelData = modelData;
    return condition;
}

// An unknown task id gets the fallback without a log line from here, while a row of an unknown
// kind is logged by the overload above.
std::unique_ptr<BaseCheckCondition> BaseCheckCondition::GetConditonObject(std::string_view taskId) {
    const auto row = DictDataManager::Instance().dictRewardTask->GetModel(taskId);
    if (!row) return std::make_unique<EmptyCheckCondition>();
    // The constructor takes target_class before task_type, the reverse of the order of the
    // struct's fields. Both are strings, so a swap would still compile.
    return GetConditonObject(
        ConditionModel(row->target_class, row->task_type, row->class_id, row->prop_id, row->obj_id, row->obj_num));
}

}  // namespace PELQ
