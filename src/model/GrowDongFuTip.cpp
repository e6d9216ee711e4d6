/*
 * Runs the cave activity, whose state is one player prop of the form "id#start day#type", with an
 * empty value for no activity. ResetDongfuData parses it into the fields that the payout, the
 * hints and the checks read. Starting and ending build a sync request that writes the prop along
 * with its costs or gains. Accrual cell, hints and log follow in the success callback, so a failed
 * request leaves them as they were.
 */
#include "model/GrowDongFuTip.h"

#include <algorithm>

#include "app/util/RichTextUtil.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/DictDataManager.h"
#include "data/LanguageUtil.h"
#include "data/TaskTable.h"
#include "model/CommonDataUtil.h"
#include "model/GrowDongfu.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/SaturatingMath.h"
#include "model/UpdateData.h"

namespace PELQ {

void GrowDongfu::ClearData() {
    canwuId.clear();
    canwuType.clear();
    model = nullptr;
    biguanStartTime = 0;
}

GrowPlayerProp* GrowDongfu::getCanwuInfo() const {
    return player->GetGrowPropByPropEnum("dongfu_canwu_info");
}

// For "7#120#dazuo" this sets the id "7", the start day 120 and the type "dazuo". The dirty flag
// is cleared because the fields match the prop again afterwards.
void GrowDongfu::ResetDongfuData() {
    GrowPlayerProp* prop = getCanwuInfo();
    if (prop) prop->isDirty = false;
    const std::vector<std::string> parts =
        base::Split(prop ? prop->propVal() : std::string(), "#", base::EmptyParts::Drop);
    if (parts.empty()) {
        ClearData();
        return;
    }
    canwuId = parts[0];
    // Null if the table has no such row, while canwuId stays set. Code that uses a running
    // activity therefore has to check model separately.
    model = DictDataManager::Instance().dictPlayerDongfuCanwu->GetModel(canwuId).Get();
    canwuType = parts.size() > 2 ? parts[2] : std::string();
    // A missing or unreadable start day becomes 0, so the activity then counts as running since
    // day 0.
    biguanStartTime = parts.size() > 1 ? base::TryParse<std::int64_t>(parts[1]).value_or(0) : 0;
}

// A start day later than the current day gives 0 instead of a negative span.
std::int64_t GrowDongfu::ElapsedDays() const {
    return std::max<std::int64_t>(0, SaturatingSubtract(player->xiuzhenDays(), biguanStartTime));
}

std::int64_t GrowDongfu::ActivityPayout() const {
    if (!Running() || canwuType == "canwu" || !model || model->workpiece_ratio == 0) return 0;
    // Multiplies before dividing so that short spans do not round away early. For 730 days, a num
    // of 100 and a ratio of 4: 73000 / 4 = 18250, and 18250 / 365 = 50 units.
    return (SaturatingMultiply(ElapsedDays(), model->num) / model->workpiece_ratio) / 365;
}

namespace {

bool Learnt(GrowFullPlayer& player, const std::string& id) {
    const auto& ids = player.canwuIds();
    return std::ranges::find(ids, id) != ids.end();
}

std::string Gold(std::string_view text) {
    return RichTextUtil::AddColor(text, ColorUtil::Color_Gold);
}

}  // namespace

void GrowDongFuTip::FreshDongfuTip() {
    *this = GrowDongFuTip();
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const GrowDongfu& cave = *player.growDongfu;
    // A running activity rules out the hints for starting one, so the method returns before the
    // table is searched.
    if (cave.Running()) {
        if (cave.canwuType == "canwu" && cave.model) {
            // The same limit as in EndBiguanOld: from this day on, ending the study teaches the
            // technique.
            quxiaobiguanTip = cave.ElapsedDays() >= cave.model->canwu_cost_days;
        }
        return;
    }
    const auto* rows = DictDataManager::Instance().dictPlayerDongfuCanwu->getList();
    if (!rows) return;
    for (const DictPlayerDongfuCanwuModel* row : *rows) {
        // A learnt row lights the hint of its own type; one not yet learnt lights the study hint
        // once its conditions hold. A single matching row is enough for either.
        if (Learnt(player, row->id)) {
            const std::string& type = row->dongfu_type;
            if (type == "juling") julingTip = true;
            if (type == "dazuo") dazuoTip = true;
            if (type == DongfuType::fuqin) fuqinTip = true;
            if (type == "yinshi") yinshiTip = true;
            if (type == "liandan") liandanTip = true;
        } else if (CommonDataUtil::CheckTaskCondition(row->canwu_custom_tasks)) {
            canwuTip = true;
        }
    }
}

// Returns the text to log, or nullopt if the activity may start. It changes nothing itself.
std::optional<std::string> GrowDongFuTip::StartRefusal(std::string_view openType, const std::string& id) {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const auto row = DictDataManager::Instance().dictPlayerDongfuCanwu->GetModel(id);
    if (!row) return "条件不足，无法参悟";
    if (openType == "canwu") {
        if (!CommonDataUtil::CheckTaskCondition(row->canwu_custom_tasks)) return "条件不足，无法参悟";
        return std::nullopt;
    }
    if (!Learnt(player, id)) return "材料不足，还未参悟:" + row->name;
    std::int64_t balance = player.xiuwei_val();
    const GrowDongfu& cave = *player.growDongfu;
    // What the running activity would pay counts toward the cost if it pays in the same prop: a
    // balance of 300 and a payout of 50 cover a cost of 350.
    if (cave.model && cave.model->classId == "player" && cave.model->porpId == "xiuwei_val") {
        balance = SaturatingAdd(balance, cave.ActivityPayout());
    }
    if (row->cost_xiuwei_val > 0 && row->cost_xiuwei_val > balance) return "条件不足，无法参悟";
    return std::nullopt;
}

// A refusal is just logged, and callBack is not run. It is skipped after a failed request as well,
// so a caller cannot rely on being called back.
void GrowDongFuTip::StartBiguanNew(std::string_view openType, const std::string& id, CallBack callBack) {
    if (const auto refusal = StartRefusal(openType, id)) {
        CommonDataUtil::PushDongFuLog(*refusal);
        return;
    }
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    // StartRefusal turned away ids without a row, so row is set from here on.
    const auto row = DictDataManager::Instance().dictPlayerDongfuCanwu->GetModel(id);
    // Writes the first two parts of the prop; each branch below appends the type, which
    // ResetDongfuData reads as the third.
    const std::string start = id + "#" + std::to_string(player.xiuzhenDays()) + "#";
    const std::string name = row->name;
    if (openType == "canwu") {
        UpdateData cost;
        const DictRewardTask& tasks = *DictDataManager::Instance().dictRewardTask;
        // Studying uses up the items its tasks name, hence the negated count: a task for 3 units
        // adds -3. Tasks without a row cost nothing.
        for (const std::string& taskId : row->canwu_custom_tasks) {
            if (const auto task = tasks.GetModel(taskId))
                cost.Add(task->class_id, task->prop_id, task->obj_id, -task->obj_num);
        }
        auto csmsg = cost.ToNetData();
        // Goes into the message that carries the cost, so payment and start travel in one request.
        GrowNet::SetPlayerStringPropVal(*csmsg, "dongfu_canwu_info", start + "canwu");
        GrowNet::PushSyncInstData(
            csmsg, CSMessageType::dongfu_kaishi_canwu,
            [name, done = std::move(callBack)](bool success) {
                if (!success) return;
                // Studying produces nothing over time, so a cell left from an earlier activity is
                // removed.
                GrowFun::Ins().growDataTickUtil.DongfuResetAutoGet();
                GrowFun::Ins().dongfuTip.FreshDongfuTip();
                CommonDataUtil::PushDongFuLog(Gold("参悟 闭关开始"));
                CommonDataUtil::PushDongFuLog("参悟：" + name);
                CommonDataUtil::PushDongFuLog("    ");
                if (done) done();
            },
            true);
        return;
    }
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    GrowNet::SetPlayerStringPropVal(*csmsg, "dongfu_canwu_info", start + std::string(openType));
    // Widened before the minus is applied, so the negation takes place in 64 bits.
    GrowNet::AddPlayerPropCount(*csmsg, "xiuwei_val", -static_cast<std::int64_t>(row->cost_xiuwei_val));
    const std::string kind = LanguageUtil::Get(openType);
    GrowNet::PushSyncInstData(
        csmsg, CSMessageType::dongfu_kaishi_do,
        [name, kind, done = std::move(callBack)](bool success) {
            if (!success) return;
            // Both calls read growDongfu, so the new prop must have been parsed by ResetDongfuData
            // by this point.
            GrowFun::Ins().growDataTickUtil.DongfuAutoGet();
            GrowFun::Ins().dongfuTip.FreshDongfuTip();
            CommonDataUtil::PushDongFuLog(Gold(kind + "参悟 闭关开始"));
            CommonDataUtil::PushDongFuLog("开始" + kind + "：" + name);
            CommonDataUtil::PushDongFuLog("    ");
            if (done) done();
        },
        true);
}

void GrowDongFuTip::EndBiguanOld(CallBack callBack) {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const GrowDongfu& cave = *player.growDongfu;
    if (!cave.Running()) return;
    // Elapsed days, payout and log text are fixed before the request goes out; the callback gets
    // them as finished text, since the activity they come from ends with the request.
    const std::int64_t elapsed = cave.ElapsedDays();
    const DictPlayerDongfuCanwuModel* row = cave.model;
    std::string lines;
    std::shared_ptr<pb::CSSyncInstData> csmsg;
    if (cave.canwuType == "canwu") {
        csmsg = std::make_shared<pb::CSSyncInstData>();
        lines = Gold("参悟 闭关结束") + "\n";
        // Ending too early, or without a row, teaches nothing, yet the activity still ends.
        // Without a row the bare id stands in for the name.
        if (!row || elapsed < row->canwu_cost_days) {
            lines += "时间仓促，未参悟：" + (row ? row->name : cave.canwuId) + "\n";
        } else {
            // Appends the id to the stored list: "3#5" becomes "3#5#7", and an empty list becomes
            // "#7".
            GrowNet::SetPlayerStringPropVal(*csmsg, "dongfu_had_canwu_ids",
                                            player.GetStringPropValByPropEnum("dongfu_had_canwu_ids") + "#" + row->id);
            lines += "成功参悟：" + row->name + "\n";
        }
    } else {
        UpdateData gain;
        lines = Gold(LanguageUtil::Get(cave.canwuType) + " 闭关结束") + "\n";
        // A technique without a row, or a row without a time ratio, pays nothing.
        if (row && row->workpiece_ratio != 0) {
            const std::int64_t units = cave.ActivityPayout();
            // A Drop counts in int, so the 64-bit payout is clamped to the 32-bit range first.
            const Drop drop(row->classId, row->porpId, row->objId,
                            static_cast<int>(base::Saturate<std::int32_t>(units)));
            gain.AddDrop(drop);
            lines += "获得奖励：" + CommonDataUtil::GetDropToString(drop) + "\n";
        }
        // Needed even when nothing was gained, because the message also has to carry the cleared
        // prop.
        csmsg = gain.ToNetData();
    }
    lines += "    ";
    // The empty value is the idle form: ResetDongfuData finds no parts in it and clears the
    // activity.
    GrowNet::SetPlayerStringPropVal(*csmsg, "dongfu_canwu_info", "");
    GrowNet::PushSyncInstData(
        csmsg, CSMessageType::dongfu_jieshu_biguan,
        [lines, done = std::move(callBack)](bool success) {
            if (!success) return;
            // Units the cell had accrued but not yet sent are set aside here and go out with a
            // later push.
            GrowFun::Ins().growDataTickUtil.DongfuResetAutoGet();
            GrowFun::Ins().dongfuTip.FreshDongfuTip();
            CommonDataUtil::PushDongFuLog(lines);
            if (done) done();
        },
        true);
}

}  // namespace PELQ
