#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/ChapterTables.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Social.pb.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

class GrowChapter;
class GrowDongfu;
class GrowEquip;
class GrowGood;
class GrowHero;
class GrowMail;
class GrowMenPai;
class GrowOnHook;
class GrowPlayerProp;
class GrowShopData;
class GrowSimplePlayer;
class GrowSkill;
class GrowTask;
struct DictGoodModel;
struct DictHeroStarAbilityModel;
struct DictPlayerLevelModel;
struct DictPlayerXiuweiLevModel;
struct DictPlayerYueliLevelModel;

template <class T>
using Shared = std::shared_ptr<T>;

/// The whole state of one player, the own one or another that was fetched: the server's records, each in a wrapper
/// that pairs it with its table row, filed by key, and the sorted lists and relations derived from them. Every screen
/// and feature reads a player through it; answers of the server are applied to it, and it rebuilds what it derives.
/// It is always held by a shared pointer, so that wrappers that outlive it can tell.
class GrowFullPlayer : public std::enable_shared_from_this<GrowFullPlayer> {
public:
    static constexpr int arrayMaxCount = 6;
    static constexpr std::int64_t realYea2GameYear = 8082;
    static constexpr float day2year = 8082.0F / 365.0F;
    static constexpr float hour2year = day2year / 24.0F;
    static constexpr float min2year = hour2year / 60.0F;
    static constexpr float second2year = min2year / 60.0F;

    GrowFullPlayer();
    ~GrowFullPlayer();
    GrowFullPlayer(const GrowFullPlayer&) = delete;
    GrowFullPlayer& operator=(const GrowFullPlayer&) = delete;

    /// Builds the own player from the begin-game answer.
    void InitInstData(const pb::SCBeginGame& scmsg);
    /// Builds another player from the other-player answer.
    void InitOtherInistData(const pb::SCGetOtherPlayerData& scmsg);
    void FreshPlayerAttribtue();

    void AddOrUpdateInstPlayerProps(const google::protobuf::RepeatedPtrField<pb::PBInstPlayerProp>& records);
    void AddOrUpdateInstHeros(const google::protobuf::RepeatedPtrField<pb::PBInstHero>& records);
    void AddOrUpdateInstEquips(const google::protobuf::RepeatedPtrField<pb::PBInstEquip>& records);
    void AddOrUpdateInstGoods(const google::protobuf::RepeatedPtrField<pb::PBInstGood>& records);
    void AddOrUpdateInstSkills(const google::protobuf::RepeatedPtrField<pb::PBInstSkill>& records);
    void AddOrUpdateInstTasks(const google::protobuf::RepeatedPtrField<pb::PBInstTask>& records);
    void AddOrUpdateInstMails(const google::protobuf::RepeatedPtrField<pb::PBInstMail>& records);
    void AddOrUpdateInstChapters(const google::protobuf::RepeatedPtrField<pb::PBInstChapter>& records);
    void AddOrUpdateShopTypeDatas(const google::protobuf::RepeatedPtrField<pb::PBInstPlayerShop>& records);

    // Applying a sync answer.
    void SyncInstData(const pb::SCSyncInstData& scmsg);
    static void CheckUpdateHelpData(const pb::SCSyncInstData& scmsg, bool& updateEquip, bool& updateGood,
                                    bool& updateHero);
    void RemoveHero(std::int64_t heroUid);
    void RemoveEquip(std::int64_t equipUid);
    void RemoveGood(std::int64_t goodUid);
    void RemoveMail(std::int64_t mailUid);
    void RemoveSkill(std::int64_t skillUid);

    // Derived lists and relations.
    void FreshGoodAndEquipHelpData(bool updateEquip, bool updateGood, bool updateHero);
    void FreshAllHeroEquipRelations();
    void FreshAllHeroSKillRelations();
    void SortEquips(std::vector<Shared<GrowEquip>>& list) const;
    void SortGoods(std::vector<Shared<GrowGood>>& list) const;
    void SortGrowHeros(std::vector<Shared<GrowHero>>& list) const;

    // Lookups; none of them changes the model.
    Shared<GrowHero> GetGrowHero(std::string_view heroId) const;
    Shared<GrowHero> GetGrowHeroByHeroUId(std::int64_t heroUid) const;
    Shared<GrowEquip> GetGrowEquipByUid(std::int64_t equipUid) const;
    /// Every owned piece of that equipment id, worn or not; null when there is none.
    const std::vector<Shared<GrowEquip>>* GetGrowEquips(std::string_view equipId) const;
    Shared<GrowGood> GetGrowGood(std::string_view goodId) const;
    Shared<GrowGood> GetGrowGoodByGoodUid(std::int64_t goodUid) const;
    Shared<GrowTask> GetGrowTask(std::string_view taskGroup) const;
    Shared<GrowChapter> GetGrowChapter(std::string_view chapterId) const;
    GrowPlayerProp* GetGrowPropByPropEnum(std::string_view key) const;
    std::int64_t GetLongPropValByPropEnum(std::string_view key) const;
    std::string GetStringPropValByPropEnum(std::string_view key) const;
    Shared<GrowOnHook> GetGrowOnHookByParam(std::string_view classId, std::string_view propId,
                                            std::string_view objId) const;
    int GetEquipCount() const { return static_cast<int>(equips.size()); }
    /// How many of an item the player owns; 0 for what it lacks and for classes other than player, hero, equip and
    /// good.
    std::int64_t GetGrowNum(std::string_view classId, std::string_view propId, std::string_view objId) const;
    /// Whether the player owns the amount of every listed reward row; an id without a row fails the check.
    bool CheckCondition(const std::vector<std::string>& rewardIds) const;
    std::vector<Shared<GrowEquip>> GetOtherNotUsedGrowEquips(const GrowEquip& growEquip) const;
    bool IsHeroStarAbilityActive(const DictHeroStarAbilityModel& row) const;
    bool HasGoodItem(std::span<const DictGoodModel* const> goodRows) const;
    bool hasPlayerGoodExpItem() const;
    bool hasGirlGoodExpItem() const;
    bool hasHeroGoodExpItem() const;
    int heroCount() const { return static_cast<int>(sortedHeros.size()); }
    int girlCount() const { return static_cast<int>(sortedGirls.size()); }

    // Player and level accessors, from the record wrapper.
    const pb::PBInstPlayer& instPlayer() const;
    int playerLev() const;
    const DictPlayerLevelModel* levelModel() const;
    const DictPlayerXiuweiLevModel* jingjieLevModel() const;
    const DictPlayerYueliLevelModel* yueliLevModel() const;
    const std::string& mainHeroId() const;
    Shared<GrowHero> mainHero() const;
    std::int64_t xiuzhenDays() const;
    std::vector<std::string>& canwuIds();

    std::int64_t coin() const { return GetLongPropValByPropEnum("coin"); }
    std::int64_t ruby() const { return GetLongPropValByPropEnum("ruby"); }
    std::int64_t skill_point() const { return GetLongPropValByPropEnum("skill_point"); }
    std::int64_t equip_val() const { return GetLongPropValByPropEnum("equip_val"); }
    std::int32_t exp() const;
    std::int64_t hero_val() const { return GetLongPropValByPropEnum("hero_val"); }
    std::int64_t girl_val() const { return GetLongPropValByPropEnum("girl_val"); }
    std::int64_t xiuwei_val() const { return GetLongPropValByPropEnum("xiuwei_val"); }
    std::int64_t yueli_val() const { return GetLongPropValByPropEnum("yueli_val"); }
    std::int64_t wencai_val() const { return GetLongPropValByPropEnum("wencai_val"); }

    const DictChapterChapterModel* GetCurrentChapterModel() const;
    DictChapterCopy::RowSpan CurrentChapterCopyModels() const;
    const DictChapterChapterModel* CurrentUnlockChapterModel() const;

    bool isSelf = false;
    std::unique_ptr<GrowSimplePlayer> growSimplePlayer;
    std::unique_ptr<GrowMenPai> growMenPai;
    std::unique_ptr<GrowDongfu> growDongfu;
    base::OrderedMap<std::string, Shared<GrowHero>> heros;
    base::OrderedMap<std::int64_t, Shared<GrowHero>> kv_heros;
    base::OrderedMap<std::int64_t, Shared<GrowEquip>> equips;
    base::OrderedMap<std::string, Shared<GrowGood>> goods;
    base::OrderedMap<std::int64_t, Shared<GrowSkill>> skills;
    base::OrderedMap<std::string, Shared<GrowTask>> tasks;
    base::OrderedMap<std::string, std::unique_ptr<GrowPlayerProp>> instPlayerProps;
    base::OrderedMap<std::int64_t, Shared<GrowMail>> mails;
    base::OrderedMap<std::string, Shared<GrowChapter>> chapters;
    base::OrderedMap<std::int32_t, Shared<GrowShopData>> shopTypeDatas;
    base::OrderedMap<std::string, Shared<GrowOnHook>> instGrowOnHooks;
    std::vector<Shared<GrowEquip>> normalEquipList;
    std::vector<Shared<GrowEquip>> magicList;
    base::OrderedMap<std::string, std::vector<Shared<GrowEquip>>> classTypeEquips;
    base::OrderedMap<std::string, std::vector<Shared<GrowEquip>>> equipIds;
    std::vector<Shared<GrowHero>> sortedHeros;
    std::vector<Shared<GrowHero>> sortedGirls;
    std::vector<Shared<GrowGood>> normalGoodList;
    std::vector<Shared<GrowGood>> suipianList;
    std::vector<Shared<GrowGood>> heroSuiPianList;
    std::vector<Shared<GrowGood>> girlSuiPianList;
    std::vector<Shared<GrowGood>> equipSuiPianList;
    std::vector<Shared<GrowGood>> daojuList;

private:
    template <class Answer>
    void Init(const Answer& scmsg, bool self);
    void AddOrUpdateInstHero(const pb::PBInstHero& record);
    void AddOrUpdateInstEquip(const pb::PBInstEquip& record);
    void AddOrUpdateInstGood(const pb::PBInstGood& record);
    void AddOrUpdateInstSkill(const pb::PBInstSkill& record);
    void AddOrUpdateInstTask(const pb::PBInstTask& record);
    void AddOrUpdateInstPlayerProp(const pb::PBInstPlayerProp& record);
    void AddOrUpdateInstMail(const pb::PBInstMail& record);
    void AddOrUpdateInstChapter(const pb::PBInstChapter& record);
    void AddOrUpdateShopTypeData(const pb::PBInstPlayerShop& record);
};

}  // namespace PELQ
