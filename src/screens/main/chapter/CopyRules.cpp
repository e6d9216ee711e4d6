/*
 * Holds the rules the chapter screens share: reading progress records, testing limits and prices,
 * and sending fights, sweeps and paid resets. Each request is built the same way: look up the
 * record, change a deep copy of it, add the copy and any currency change to one message, and hand
 * that to ScreenSync::Send. The player's own record is not modified here. The caller's done
 * callback runs only when the send reports success, and a missing record ends the action before
 * anything is sent.
 */
#include "screens/main/chapter/CopyRules.h"

#include <memory>

#include "base/Log.h"
#include "base/Numbers.h"
#include "battle/StageMainManager.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "engine/widgets/Text.h"
#include "model/CopyUpdateData.h"
#include "model/GrowChapter.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "model/Seams.h"
#include "model/UpdateData.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

void Toast(std::string_view text) {
    UIBoxManager::Instance().CreatePopMessage(text);
}

}  // namespace

const pb::PBInstChapter* CopyRules::Record(std::string_view chapterId) {
    const pb::PBInstChapter* record = RecordIfAny(chapterId);
    if (!record) base::LogError("no progress record of the chapter:" + std::string(chapterId));
    return record;
}

// The pointer leads into the player's own data and is null for a chapter without a record. Use
// this one where a missing record is normal, and Record where it deserves an error line.
const pb::PBInstChapter* CopyRules::RecordIfAny(std::string_view chapterId) {
    const auto chapter = GrowFun::Ins().growFullPlayer().GetGrowChapter(chapterId);
    return chapter ? &chapter->instChapter : nullptr;
}

int CopyRules::PlayerLevel() {
    return GrowFun::Ins().growFullPlayer().playerLev();
}

// The column is a pointer to member, so one function serves every limit of the VIP table. Without
// a VIP row the limit is 0, and the used >= limit test then refuses every reset.
int CopyRules::VipLimit(int DictRechargeVipModel::*column) {
    const DictRechargeVipModel* vip = GrowFun::Ins().growFullPlayer().growSimplePlayer->currentVipModel();
    return vip ? vip->*column : 0;
}

bool CopyRules::HasRuby(std::int64_t price) {
    return GrowFun::Ins().growFullPlayer().ruby() >= price;
}

bool CopyRules::AreaTakes(std::string_view copyId) {
    StageMainManager* stage = StageMainManager::Current();
    // Without a current stage nothing can take the copy, so the answer is false and callers drop
    // the fight.
    if (!stage) {
        base::LogError("no battle area for the copy:" + std::string(copyId));
        return false;
    }
    return stage->mijingManager().CouldForceBattleCopyID(copyId);
}

// Adds up the cost of all copies: costs of 10, 10 and 20 give 40. A chapter without copies costs
// 0.
std::int64_t CopyRules::SweepPrice(std::string_view chapterId) {
    std::int64_t price = 0;
    for (const auto* copy : DictDataManager::Instance().dictChapterCopy->GetModels(chapterId)) price += copy->cost_ruby;
    return price;
}

const DictChapterCopyModel* CopyRules::FindCopy(std::string_view copyId) {
    const auto* rows = DictDataManager::Instance().dictChapterCopy->Dict();
    if (!rows) return nullptr;
    const auto found = rows->Find(copyId);
    return found ? *found : nullptr;
}

// The first enemy id of a copy is taken as its boss; a copy without enemies has none.
const DictChapterEnemyModel* CopyRules::Boss(const DictChapterCopyModel& copy) {
    if (copy.enemy_id.empty()) return nullptr;
    return DictDataManager::Instance().dictChapterEnemy->GetModel(copy.enemy_id.front()).Get();
}

const DictHeroHeroModel* CopyRules::BossHero(const DictChapterCopyModel& copy) {
    const DictChapterEnemyModel* enemy = Boss(copy);
    return enemy ? DictDataManager::Instance().dictHeroHero->GetModel(enemy->hero_id).Get() : nullptr;
}

void CopyRules::ShowBoss(const DictChapterCopyModel& copy, CommonModelComponent& picture, engine::Text& name,
                         engine::Text& desc, engine::Text& skillName, engine::Text& skillDesc) {
    const DictChapterEnemyModel* enemy = Boss(copy);
    name.SetText(enemy ? enemy->name : "");
    desc.SetText(enemy ? enemy->desc : "");
    // Cleared before the early returns below, so a boss without a hero or skills does not show the
    // skill of the one before.
    skillName.SetText("");
    skillDesc.SetText("");
    const DictHeroHeroModel* hero = BossHero(copy);
    if (!hero) return;
    picture.SetHeroPic(*hero);
    const auto& skills = DictDataManager::Instance().dictHeroHero->GerHeroSKillModels(hero->id);
    if (skills.empty()) return;
    skillName.SetText(skills.front()->name);
    skillDesc.SetText(skills.front()->detail);
}

// An empty prefix gives the bare number, which callers use to start a sentence: Count("", 30) is
// "30".
std::string CopyRules::Count(std::string_view prefix, std::int64_t number) {
    return std::string(prefix) + base::ToString(number);
}

void CopyRules::OfferPaidReset(const engine::Object& owner, PaidReset reset, std::function<void()> done) {
    // Copied out first, because reset is moved into the callback within the same call, and the
    // order in which arguments are evaluated is not fixed.
    const std::string question = reset.question;
    ScreenSync::Confirm(owner, question, [&owner, reset = std::move(reset), done = std::move(done)] {
        // The checks run once the player has confirmed. The balance is read at that moment, while
        // used and limit are the values the caller put in when it raised the question.
        if (!HasRuby(reset.price)) {
            Toast("灵石不足！");
            return;
        }
        if (reset.used >= reset.limit) {
            Toast(reset.limitText);
            return;
        }
        const pb::PBInstChapter* record = Record(reset.chapterId);
        if (!record) return;
        auto request = std::make_shared<pb::CSSyncInstData>();
        pb::PBInstChapter copy = PBConvert::DeepCopy(*record);
        // A record with 1 reset and 3 fights is sent as 2 resets and 0 fights.
        copy.set_battleresetcount(copy.battleresetcount() + 1);
        copy.set_battlenum(0);
        *request->add_updateinstchapters() = std::move(copy);
        // These chapters only lose their fights; their reset counts stay, so one payment counts as
        // one reset. One without a record is skipped and the rest still go out.
        for (const std::string& other : reset.alsoCleared) {
            const pb::PBInstChapter* otherRecord = Record(other);
            if (!otherRecord) continue;
            pb::PBInstChapter cleared = PBConvert::DeepCopy(*otherRecord);
            cleared.set_battlenum(0);
            *request->add_updateinstchapters() = std::move(cleared);
        }
        // The price travels in the same request as the cleared records, so payment and reset are
        // sent together.
        GrowNet::AddPlayerPropCount(*request, "ruby", -reset.price);
        ScreenSync::Send(owner, std::move(request), reset.kind, [done](bool success) {
            if (success && done) done();
        });
    });
}

// Gathers the gains of every copy in one UpdateData, then adds the record and counters to the
// request made from it. Returns false with nothing sent when the chapter has no record; otherwise
// the result is that of the send.
bool CopyRules::SendSweep(const engine::Object& owner, const Sweep& sweep,
                          std::function<void(const std::vector<Drop>& drops)> done) {
    const pb::PBInstChapter* record = Record(sweep.chapterId);
    if (!record) return false;
    const std::vector<std::string> heroIds = GrowFun::Ins().growFullPlayer().growSimplePlayer->GetPlayerHeroArrays();
    auto update = std::make_shared<UpdateData>();
    for (const DictChapterCopyModel* copy : sweep.copies) update->Add(GetCopyUpdateData(copy->id, heroIds));
    // Must come before ToNetData, which builds the request from what the update holds by then.
    if (sweep.price != 0) update->AddPlayerPropVal("ruby", -sweep.price);
    auto request = update->ToNetData();
    pb::PBInstChapter copy = PBConvert::DeepCopy(*record);
    // A recordChange replaces the default counting altogether, so it has to raise the fight and
    // pass counts itself if they should rise. By default a sweep of three copies still adds only
    // one fight and one pass.
    if (sweep.recordChange) {
        sweep.recordChange(copy);
    } else {
        copy.set_battlenum(copy.battlenum() + 1);
        copy.set_battlepassnum(copy.battlepassnum() + 1);
    }
    *request->add_updateinstchapters() = std::move(copy);
    for (const auto& [key, delta] : sweep.counters) GrowNet::AddPlayerPropCount(*request, key, delta);
    // The callback shares ownership of update, so the drops shown come from the same data the
    // request was built from.
    return ScreenSync::Send(owner, std::move(request), sweep.kind, [update, done = std::move(done)](bool success) {
        if (success && done) done(update->ToDropData());
    });
}

// The record is sent even when countFight is false, just without the extra fight. The battle queue
// is touched only after success: the copy is set first, then the page is shown. The callback owns
// its copyId, as it can outlive this call.
bool CopyRules::StartFight(const engine::Object& owner, std::string_view chapterId, std::string copyId,
                           CSMessageType kind, bool countFight) {
    auto change = [countFight](pb::PBInstChapter& record) {
        if (countFight) record.set_battlenum(record.battlenum() + 1);
    };
    return SendRecord(owner, chapterId, change, kind, [copyId = std::move(copyId)] {
        if (BattleQueue* queue = BattleQueue::Plugged()) {
            queue->ForceBattleCopyID(copyId);
            queue->ShowBattlePage();
        }
    });
}

// change runs at once on the copy, before the send, so it may refer to the caller's locals; done
// is kept for the reply and must own what it needs.
bool CopyRules::SendRecord(const engine::Object& owner, std::string_view chapterId,
                           const std::function<void(pb::PBInstChapter&)>& change, CSMessageType kind,
                           std::function<void()> done) {
    const pb::PBInstChapter* record = Record(chapterId);
    if (!record) return false;
    auto request = std::make_shared<pb::CSSyncInstData>();
    pb::PBInstChapter copy = PBConvert::DeepCopy(*record);
    change(copy);
    *request->add_updateinstchapters() = std::move(copy);
    return ScreenSync::Send(owner, std::move(request), kind, [done = std::move(done)](bool success) {
        if (success && done) done();
    });
}

}  // namespace PELQ
