/*
 * Draws one boss copy as a list item and runs its sweep. Init stores the copy, and the other
 * methods look up its chapter and the player's record from there each time, so the counts follow
 * the model. A tap sends the sweep, offers a paid reset when the attempts are used up, or stops at
 * a check that fails.
 */
#include "screens/main/chapter/ChapterBossCopyItem.h"

#include <vector>

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/chapter/CopyRules.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

void ChapterBossCopyItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("levelLimit", levelLimit);
    fields.Link("num", num);
    fields.Link("cost", cost);
    fields.Link("resetNum", resetNum);
    fields.Link("copyName", copyName);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("btn", btn);
}

void ChapterBossCopyItem::OnCreated() {
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) { Sweep(); });
}

const DictChapterChapterModel* ChapterBossCopyItem::Chapter() const {
    // The result is null until Init has run, and also when the table lacks the copy's chapter, so
    // callers test it.
    if (!copyModel) return nullptr;
    return DictDataManager::Instance().dictChapterChapter->GetModel(copyModel->chapter_id).Get();
}

void ChapterBossCopyItem::Init(const DictChapterCopyModel& copy) {
    // Only the address is kept, so the row must outlive its use here. It is set first because
    // Chapter, ShowResets and FreshUI read it.
    copyModel = &copy;
    const DictChapterChapterModel* chapter = Chapter();
    levelLimit->SetText(CopyRules::Count("等级要求:", chapter ? chapter->level_limit : 0));
    cost->SetText(CopyRules::Count("扫荡消耗灵石:", copy.cost_ruby));
    ShowResets();
    copyName->SetText(copy.name);
    rewardSubComponent->ShowRewards(CommonDataUtil::GetMayBeDrops(copy));
    FreshUI();
}

void ChapterBossCopyItem::FreshUI() {
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return;
    const pb::PBInstChapter* record = CopyRules::Record(chapter->id);
    // No record counts as no battles fought. With a maximum of 3 and 1 fought, 2 are left; the
    // maximum is widened first so that the subtraction runs in 64 bits.
    num->SetText(CopyRules::Count("剩余次数:", std::int64_t{chapter->max_cout} - (record ? record->battlenum() : 0)));
}

void ChapterBossCopyItem::ShowResets() {
    const DictChapterChapterModel* chapter = Chapter();
    const pb::PBInstChapter* record = chapter ? CopyRules::Record(chapter->id) : nullptr;
    // OfferReset passes the same VIP limit, so the count shown here and the limit given with the
    // offer agree.
    resetNum->SetText(CopyRules::Count(
        "剩余重置次数:", std::int64_t{CopyRules::VipLimit(&DictRechargeVipModel::reset_normal_boss_copy)} -
                             (record ? record->battleresetcount() : 0)));
}

void ChapterBossCopyItem::Clear() {
    rewardSubComponent->ClearRewards();
}

void ChapterBossCopyItem::Sweep() {
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return;
    const pb::PBInstChapter* record = CopyRules::Record(chapter->id);
    if (!record) return;
    // Used-up attempts are tested before the price, so a player short of 灵石 still gets the reset
    // offer.
    if (record->battlenum() >= chapter->max_cout) {
        OfferReset(*chapter, record->battleresetcount());
        return;
    }
    if (!CopyRules::HasRuby(copyModel->cost_ruby)) {
        UIBoxManager::Instance().CreatePopMessage("灵石不足");
        return;
    }
    const int unlocked = GrowFun::Ins().growFullPlayer().instPlayer().unlockedchapterid();
    // The chapter must lie below the unlocked one: with 5 unlocked, 4 can be swept and 5 cannot.
    if (base::TryParse<int>(chapter->id).value_or(0) >= unlocked) {
        UIBoxManager::Instance().CreatePopMessage("还未通关，请先通关");
        return;
    }
    CopyRules::Sweep sweep{.chapterId = chapter->id,
                           .copies = {copyModel},
                           .price = copyModel->cost_ruby,
                           .counters = {{"boss_copy_count", 1}},
                           .kind = CSMessageType::saodang_normal_boss};
    CopyRules::SendSweep(*this, sweep, [this](const std::vector<Drop>& drops) {
        // Redrawn ahead of the empty check, so that the attempts left are also brought up to date
        // when nothing dropped.
        FreshUI();
        if (drops.empty()) {
            UIBoxManager::Instance().CreatePopMessage("一无所获");
            return;
        }
        const engine::Vec2 at = btn->WorldPosition();
        UIBoxManager::Instance().ShowRewardPage(Vector3{at.x, at.y, 0}, drops);
    });
}

void ChapterBossCopyItem::OfferReset(const DictChapterChapterModel& chapter, int resetsUsed) {
    CopyRules::PaidReset reset{
        .chapterId = chapter.id,
        .price = chapter.reset_cost_ruby,
        .question = CopyRules::Count("次数不足,是否花费灵石", chapter.reset_cost_ruby) + "重置？",
        .used = resetsUsed,
        .limit = CopyRules::VipLimit(&DictRechargeVipModel::reset_normal_boss_copy),
        .limitText = "重置次数不足！",
        .kind = CSMessageType::reset_normal_boss_count,
    };
    CopyRules::OfferPaidReset(*this, std::move(reset), [this] {
        // A paid reset bears on both the attempts and the resets left, so both texts are drawn
        // again, unlike after a sweep.
        FreshUI();
        ShowResets();
    });
}

}  // namespace PELQ
