/*
 * Builds a player from a server answer, files each record in a map of wrappers and answers lookups
 * and amount checks from those maps. Both entry points run the same `Init`, which creates the
 * sub-objects, files the records, and only then rebuilds the derived lists, relations and
 * attributes. The add-or-update methods touch just the maps, so lookups that read a derived list,
 * such as `GetGrowEquips`, reflect new records only after that list is rebuilt. Accessors for
 * level and main hero go through `growSimplePlayer` and therefore need `Init` to have run.
 */
#include "model/GrowFullPlayer.h"

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/RewardTables.h"
#include "data/TaskTable.h"
#include "model/GrowChapter.h"
#include "model/GrowDongfu.h"
#include "model/GrowEquip.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowMail.h"
#include "model/GrowMenPai.h"
#include "model/GrowOnHook.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowShopData.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowSkill.h"
#include "model/GrowTask.h"
#include "model/SaturatingMath.h"

namespace PELQ {

// Constructor and destructor are defined here, where the wrapper types are complete: the header
// only forward-declares them, and a `unique_ptr` cannot destroy an incomplete type.
GrowFullPlayer::GrowFullPlayer() = default;
GrowFullPlayer::~GrowFullPlayer() = default;

// A template because the two answers are unrelated message types that offer accessors of the same
// names. The maps are not cleared, so it is meant for a freshly made object; on a filled one,
// records missing from the answer would remain.
template <class Answer>
void GrowFullPlayer::Init(const Answer& scmsg, bool self) {
    isSelf = self;
    growSimplePlayer = std::make_unique<GrowSimplePlayer>(this, scmsg.instplayer());
    growMenPai = std::make_unique<GrowMenPai>(this);
    growDongfu = std::make_unique<GrowDongfu>(this);
    AddOrUpdateInstPlayerProps(scmsg.instplayerprops());
    AddOrUpdateInstHeros(scmsg.instheros());
    AddOrUpdateInstEquips(scmsg.instequips());
    AddOrUpdateInstGoods(scmsg.instgoods());
    AddOrUpdateInstSkills(scmsg.instskills());
    AddOrUpdateInstTasks(scmsg.insttasks());
    AddOrUpdateInstMails(scmsg.instmails());
    AddOrUpdateInstChapters(scmsg.instchapters());
    AddOrUpdateShopTypeDatas(scmsg.instplayershops());
    // All three groups are rebuilt at once, and only after the last record is filed, since the
    // lists are derived from the maps filled above.
    FreshGoodAndEquipHelpData(true, true, true);
    // Skills are attached before any attribute is computed, so that passive skills count from the start.
    FreshAllHeroSKillRelations();
    FreshAllHeroEquipRelations();
    FreshPlayerAttribtue();
    // Comes after the props are filed because the retreat is read from one of them; when
    // `growDongfu` was created, that prop was not there yet.
    growDongfu->ResetDongfuData();
}

void GrowFullPlayer::InitInstData(const pb::SCBeginGame& scmsg) {
    Init(scmsg, true);
}

void GrowFullPlayer::InitOtherInistData(const pb::SCGetOtherPlayerData& scmsg) {
    Init(scmsg, false);
}

void GrowFullPlayer::FreshPlayerAttribtue() {
    growSimplePlayer->FreshPlayerJingjieLevAttribute();
    growSimplePlayer->FreshPlayerYueliLevAttribute();
    growSimplePlayer->FreshPlayerChenghaoAttribute();
}

// Add or update: each record is filed under its key, or refreshes the wrapper already filed there.

void GrowFullPlayer::AddOrUpdateInstPlayerProp(const pb::PBInstPlayerProp& record) {
    // A known prop is updated in place, so raw pointers handed out by `GetGrowPropByPropEnum` stay
    // valid across updates.
    if (const auto held = instPlayerProps.Find(record.propid())) {
        (*held)->Update(record);
    } else {
        instPlayerProps.Set(record.propid(), std::make_unique<GrowPlayerProp>(this, record));
    }
}

void GrowFullPlayer::AddOrUpdateInstHero(const pb::PBInstHero& record) {
    if (const auto held = heros.Find(record.heroid())) {
        (*held)->Update(record);
        return;
    }
    // The wrapper is built before the check because it is the one that finds the table row. A hero
    // without a row is logged and discarded, so heroes in the maps had a row when they were filed.
    auto hero = std::make_shared<GrowHero>(*this, record);
    if (!hero->modelData) {
        base::LogError("hero id is not in dictdata:" + record.heroid());
        return;
    }
    // One shared object goes under two keys, the table id and the record's uid, so an update
    // through either map is seen in both. Later updates do not refile it.
    heros.Set(hero->modelData->id, hero);
    kv_heros.Set(record.id(), hero);
}

// Keyed by the uid of the piece, since a player can own several of the same equipment id;
// `equipIds` groups them by that id. A piece without a table row is still filed here.
void GrowFullPlayer::AddOrUpdateInstEquip(const pb::PBInstEquip& record) {
    if (const auto held = equips.Find(record.id())) {
        (*held)->Update(record);
    } else {
        equips.Set(record.id(), std::make_shared<GrowEquip>(*this, record));
    }
}

void GrowFullPlayer::AddOrUpdateInstGood(const pb::PBInstGood& record) {
    if (const auto held = goods.Find(record.goodid())) {
        (*held)->Update(record);
        return;
    }
    // Goods are keyed by good id, so there is one stack for each kind. The row is checked before a
    // wrapper is made, and an unknown good is logged and skipped.
    const DictGoodModel* row = DictDataManager::Instance().dictGood->GetModel(record.goodid()).Get();
    if (!row) {
        base::LogError("good id is not in dictdata:" + record.goodid());
        return;
    }
    goods.Set(row->id, std::make_shared<GrowGood>(*this, record));
}

void GrowFullPlayer::AddOrUpdateInstSkill(const pb::PBInstSkill& record) {
    if (const auto held = skills.Find(record.id())) {
        (*held)->Update(record);
    } else {
        skills.Set(record.id(), std::make_shared<GrowSkill>(*this, record));
    }
}

void GrowFullPlayer::AddOrUpdateInstTask(const pb::PBInstTask& record) {
    // A task whose group is not in the task table is logged and ignored, before any wrapper is
    // built.
    if (!DictDataManager::Instance().dictRewardTask->TaskDict().Contains(record.taskgroup())) {
        base::LogError("不包含任务Group:" + record.taskgroup());
        return;
    }
    // The key is worked out by the wrapper, so one is built even when the task is already known;
    // in that case it serves only to find the held one and is then discarded.
    auto task = std::make_shared<GrowTask>(this, record);
    const std::string key = task->key();
    if (const auto held = tasks.Find(key)) {
        (*held)->Update(record);
    } else {
        tasks.Set(key, std::move(task));
    }
}

void GrowFullPlayer::AddOrUpdateInstMail(const pb::PBInstMail& record) {
    if (const auto held = mails.Find(record.id())) {
        (*held)->Update(record);
    } else {
        mails.Set(record.id(), std::make_shared<GrowMail>(this, record));
    }
}

void GrowFullPlayer::AddOrUpdateInstChapter(const pb::PBInstChapter& record) {
    if (const auto held = chapters.Find(record.chapterid())) {
        (*held)->Update(record);
    } else {
        chapters.Set(record.chapterid(), std::make_shared<GrowChapter>(this, record));
    }
}

void GrowFullPlayer::AddOrUpdateShopTypeData(const pb::PBInstPlayerShop& record) {
    if (const auto held = shopTypeDatas.Find(record.shoptype())) {
        (*held)->FreshData(record);
        return;
    }
    // A new shop starts with just its type and gets its contents from the same `FreshData` call
    // that refreshes a known one.
    auto shop = std::make_shared<GrowShopData>(this, record.shoptype());
    shopTypeDatas.Set(record.shoptype(), shop);
    shop->FreshData(record);
}

// Generates the list versions, which differ only in names and record type. Records are applied in
// the order of the answer, so of two with the same key the later one is applied last.
#define CLOUDSTAIR_ADD_OR_UPDATE_LIST(Operation, Single, Record)                                    \
    void GrowFullPlayer::Operation(const google::protobuf::RepeatedPtrField<pb::Record>& records) { \
        for (const pb::Record& record : records) Single(record);                                    \
    }
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateInstPlayerProps, AddOrUpdateInstPlayerProp, PBInstPlayerProp)
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateInstHeros, AddOrUpdateInstHero, PBInstHero)
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateInstEquips, AddOrUpdateInstEquip, PBInstEquip)
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateInstGoods, AddOrUpdateInstGood, PBInstGood)
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateInstSkills, AddOrUpdateInstSkill, PBInstSkill)
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateInstTasks, AddOrUpdateInstTask, PBInstTask)
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateInstMails, AddOrUpdateInstMail, PBInstMail)
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateInstChapters, AddOrUpdateInstChapter, PBInstChapter)
CLOUDSTAIR_ADD_OR_UPDATE_LIST(AddOrUpdateShopTypeDatas, AddOrUpdateShopTypeData, PBInstPlayerShop)
#undef CLOUDSTAIR_ADD_OR_UPDATE_LIST

// Lookups.

Shared<GrowHero> GrowFullPlayer::GetGrowHero(std::string_view heroId) const {
    return heros.ValueOr(heroId);
}

Shared<GrowHero> GrowFullPlayer::GetGrowHeroByHeroUId(std::int64_t heroUid) const {
    return kv_heros.ValueOr(heroUid);
}

Shared<GrowEquip> GrowFullPlayer::GetGrowEquipByUid(std::int64_t equipUid) const {
    return equips.ValueOr(equipUid);
}

// The result points into `equipIds` and is not a copy, so it must not be kept past a change of
// that map.
const std::vector<Shared<GrowEquip>>* GrowFullPlayer::GetGrowEquips(std::string_view equipId) const {
    return equipIds.Find(equipId).Get();
}

Shared<GrowGood> GrowFullPlayer::GetGrowGood(std::string_view goodId) const {
    return goods.ValueOr(goodId);
}

Shared<GrowGood> GrowFullPlayer::GetGrowGoodByGoodUid(std::int64_t goodUid) const {
    // The map is keyed by good id, so finding a stack by uid takes a scan over all goods.
    for (const auto& [id, stack] : goods) {
        if (stack->instGood.id() == goodUid) return stack;
    }
    return nullptr;
}

Shared<GrowTask> GrowFullPlayer::GetGrowTask(std::string_view taskGroup) const {
    return tasks.ValueOr(taskGroup);
}

Shared<GrowChapter> GrowFullPlayer::GetGrowChapter(std::string_view chapterId) const {
    return chapters.ValueOr(chapterId);
}

// The pointer is borrowed: the prop stays owned by `instPlayerProps`. It is null for a key the
// player has no record of.
GrowPlayerProp* GrowFullPlayer::GetGrowPropByPropEnum(std::string_view key) const {
    const auto held = instPlayerProps.Find(key);
    return held ? held->get() : nullptr;
}

// A missing prop reads as 0, so callers need not tell "never received" from "none left".
std::int64_t GrowFullPlayer::GetLongPropValByPropEnum(std::string_view key) const {
    const GrowPlayerProp* prop = GetGrowPropByPropEnum(key);
    return prop ? prop->totalCount() : 0;
}

std::string GrowFullPlayer::GetStringPropValByPropEnum(std::string_view key) const {
    const GrowPlayerProp* prop = GetGrowPropByPropEnum(key);
    return prop ? prop->propVal() : std::string();
}

Shared<GrowOnHook> GrowFullPlayer::GetGrowOnHookByParam(std::string_view classId, std::string_view propId,
                                                        std::string_view objId) const {
    // The three parts are joined by "|" even when one is empty: class "player", prop "coin" and no
    // object give "player|coin|".
    return instGrowOnHooks.ValueOr(std::string(classId) + "|" + std::string(propId) + "|" + std::string(objId));
}

// `propId` matters only for the player class; the others go by `objId`. A hero counts as 1 or 0,
// equipment counts the pieces in the derived list, worn ones included, and goods give the size of
// their stack.
std::int64_t GrowFullPlayer::GetGrowNum(std::string_view classId, std::string_view propId,
                                        std::string_view objId) const {
    if (classId == "player") return GetLongPropValByPropEnum(propId);
    if (classId == "hero") return heros.Contains(objId) ? 1 : 0;
    if (classId == "equip") {
        const auto* list = GetGrowEquips(objId);
        return list ? static_cast<std::int64_t>(list->size()) : 0;
    }
    if (classId == "good") {
        const auto stack = GetGrowGood(objId);
        return stack ? stack->instGood.goodnum() : 0;
    }
    return 0;
}

bool GrowFullPlayer::CheckCondition(const std::vector<std::string>& rewardIds) const {
    const DictReward& rewards = *DictDataManager::Instance().dictReward;
    for (const std::string& id : rewardIds) {
        const auto row = rewards.GetModel(id);
        if (!row) return false;
        // Owning exactly the amount is enough: a row asking for 500 passes at 500 and fails at
        // 499. An empty list passes, as there is nothing to fail.
        if (GetGrowNum(row->class_id, row->prop_id, row->obj_id) < row->obj_num) return false;
    }
    return true;
}

std::vector<Shared<GrowEquip>> GrowFullPlayer::GetOtherNotUsedGrowEquips(const GrowEquip& growEquip) const {
    std::vector<Shared<GrowEquip>> list;
    const auto* same = GetGrowEquips(growEquip.instEquip.equipid());
    if (!same) return list;
    for (const auto& piece : *same) {
        const pb::PBInstEquip& record = piece->instEquip;
        // A spare is worn by no hero, is not the given piece, is at star 1 or below and holds no
        // gem. Of four equal pieces, one given, one worn and one at star 2, only the fourth is
        // listed. `GrowEquip::starUpTip` compares this count with the copies a star step needs.
        if (record.herouid() <= 0 && record.id() != growEquip.instEquip.id() && record.starlev() <= 1 &&
            !piece->HasInsertBaoshi()) {
            list.push_back(piece);
        }
    }
    return list;
}

// Active from the required star upwards; a hero the player does not own never qualifies.
bool GrowFullPlayer::IsHeroStarAbilityActive(const DictHeroStarAbilityModel& row) const {
    const auto hero = GetGrowHero(row.hero_id);
    return hero && hero->instHero.starlev() >= row.hero_star;
}

bool GrowFullPlayer::HasGoodItem(std::span<const DictGoodModel* const> goodRows) const {
    return std::ranges::any_of(goodRows, [this](const DictGoodModel* row) {
        const auto stack = GetGrowGood(row->id);
        // Having a stack is not enough, as its count may be 0.
        return stack && stack->instGood.goodnum() > 0;
    });
}

bool GrowFullPlayer::hasPlayerGoodExpItem() const {
    return HasGoodItem(DictDataManager::Instance().dictGood->GetGoodsByType("zhujiao_yaoshui"));
}

bool GrowFullPlayer::hasGirlGoodExpItem() const {
    return HasGoodItem(DictDataManager::Instance().dictGood->GetGoodsByType("flower"));
}

bool GrowFullPlayer::hasHeroGoodExpItem() const {
    return HasGoodItem(DictDataManager::Instance().dictGood->GetGoodsByType("yaoshui"));
}

// The player record, through its wrapper.

const pb::PBInstPlayer& GrowFullPlayer::instPlayer() const {
    return base::Checked<GrowSimplePlayer>(growSimplePlayer.get())->instPlayer;
}

int GrowFullPlayer::playerLev() const {
    return instPlayer().level();
}

const DictPlayerLevelModel* GrowFullPlayer::levelModel() const {
    return growSimplePlayer->levelModel();
}

const DictPlayerXiuweiLevModel* GrowFullPlayer::jingjieLevModel() const {
    return growSimplePlayer->jingjieLevModel();
}

const DictPlayerYueliLevelModel* GrowFullPlayer::yueliLevModel() const {
    return growSimplePlayer->yueliLevModel();
}

const std::string& GrowFullPlayer::mainHeroId() const {
    return instPlayer().mainheroid();
}

// Resolved on each call from the id in the player record, so a change of main hero shows at once.
// Callers have to expect an empty pointer while that hero is not filed.
Shared<GrowHero> GrowFullPlayer::mainHero() const {
    return GetGrowHero(mainHeroId());
}

std::int64_t GrowFullPlayer::xiuzhenDays() const {
    return growSimplePlayer->xiuzhenDays();
}

// Hands out the list itself by mutable reference, so edits made by a caller change the player's
// state.
std::vector<std::string>& GrowFullPlayer::canwuIds() {
    return growSimplePlayer->canwuIds();
}

// The balance is held in 64 bits; this accessor narrows it to 32, unlike its neighbours for coins
// and the like.
std::int32_t GrowFullPlayer::exp() const {
    return ToInt32(GetLongPropValByPropEnum("exp"));
}

const DictChapterChapterModel* GrowFullPlayer::GetCurrentChapterModel() const {
    // The record holds the chapter as a number while the table is keyed by text, so chapter 3 is
    // looked up as "3". The result is null when the table has no such row.
    return DictDataManager::Instance().dictChapterChapter->GetModel(std::to_string(instPlayer().chapterid())).Get();
}

DictChapterCopy::RowSpan GrowFullPlayer::CurrentChapterCopyModels() const {
    return DictDataManager::Instance().dictChapterCopy->GetModels(std::to_string(instPlayer().chapterid()));
}

// Goes by the unlocked chapter of the record, which is a separate field from the current one used
// above, so the two rows can differ.
const DictChapterChapterModel* GrowFullPlayer::CurrentUnlockChapterModel() const {
    return DictDataManager::Instance()
        .dictChapterChapter->GetModel(std::to_string(instPlayer().unlockedchapterid()))
        .Get();
}

}  // namespace PELQ
