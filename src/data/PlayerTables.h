#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/Table.h"
#include "data/TableEnum.h"

// The player: prop kinds and item classes, level, realm, experience, chivalry and title, and the new player's choices
// and names.

namespace PELQ {

/// The player prop kinds: the member name is the prop key and the value its number. The numbering has two
/// irregularities that stored data relies on: menpai_boss_coin is 1310, and there is no 32.
CLOUDSTAIR_TABLE_ENUM(DictPlayerPropEnum, (coin, 1), (ruby), (skill_point), (equip_val), (exp), (hero_val), (girl_val),
                      (xiuwei_val), (yueli_val), (wencai_val), (menpai_id), (menpai_weiwang), (menpai_gongxian),
                      (menpai_boss_coin, 1310), (menpai_jiyuan_val, 14), (menpai_jiyuan_id_list), (menpai_diwei),
                      (menpai_shiwu_id), (menpai_shiwu_start_time), (menpai_shumu), (menpai_kuang), (menpai_shui),
                      (menpai_fenyao_count), (menpai_cuiqu_count), (menpai_caiyao_count), (menpai_xunluo_count),
                      (mingsheng_val), (player_zhaomu_count), (hero_level_up_count), (hero_star_up_count),
                      (equip_star_up_count), (hero_skill_up_count), (player_share_count, 33), (player_login_count),
                      (sign_count), (normal_copy_count), (boss_copy_count), (tianyuan_copy_count),
                      (equip_level_up_count), (current_save_build_equip_id), (shuangxiu_count), (coin_copy_count),
                      (exp_copy_count), (ruby_copy_count), (flower_copy_count), (hero_collection_copy_count),
                      (girl_collection_copy_count), (worldboss_copy_count), (ride_copy_count),
                      (current_select_hero_collection_copy_id), (current_hero_collection_copy_ids), (send_flower_count),
                      (shop_fresh_count), (shop_buy_count), (dongfu_canwu_info), (dongfu_had_canwu_ids),
                      (dongfu_player_rumeng_year), (zongmenfuli_count), (last_interation_time), (kill_enmey_count),
                      (resolve_equip_count), (resolve_girl_count), (resolve_hero_count), (resolve_equip_chip_count),
                      (resolve_girl_chip_count), (resolve_hero_chip_count), (build_equip_count),
                      (player_select_hero_attribute_id), (player_select_hero_jiyuan_id), (player_select_hero_image_id),
                      (question_ok_count), (question_index), (question_id), (huiyuan_val), (recharged_item_list),
                      (buy_coin_count), (world_boss_battle_list), (world_boss_buy_count), (tianji_boss_battle_list),
                      (tianji_hero_array), (reset_tainji_boss_count), (shilian_copy_count), (current_equip_chenghao_id),
                      (active_chenghao_list), (yueka_dead_day), (pvp_battle_count), (pvp_buy_battle_count),
                      (app_version_id))

/// Item class names. No code reads it: item references name their class in lower case.
CLOUDSTAIR_TABLE_ENUM(DictClassEnum, (Player), (Hero), (Goods), (Fuben), (DTime), (CopyLev), (Skill), (Buff),
                      (Projectile), (BigCopy), (Shop), (EquipCopy), (GOLDCOPY), (Week), (BlackMarket), (GoblinShop),
                      (YZShop), (PVPShop), (VipOpenFunction), (PVP), (EliteCopy), (LongCopy), (NormalCopy), (Sex),
                      (Mineral), (Share), (WorldBoss), (WorldBossShop), (WLShop), (WLDH), (ActivityTime),
                      (Breakthrough), (Exclusive), (Mysteries), (ZhenRong), (BreakthroughShop), (MysteriesShop),
                      (QieCuo), (Friend), (SuperPrize), (VipShop), (JieBaQiChe), (DiaoJinBi), (DuoBiHuanJing),
                      (QYQIECUO), (Login), (Gamble), (HeroTask), (OBSTRUCTION), (Battleing), (YANJIANG_COPY),
                      (HERO_SHOP), (Equip_shop), (Supplication), (Pvp1v1), (ChatTask), (XingzhenTask), (UnionTask),
                      (GROUP_SHOP), (UNION_BOSS_BATTLE), (NEW_GPS), (Star_Array), (NEW_TITLE), (ConsumeTask),
                      (RechargeTask), (Page), (EnHanceWorldBoss), (HERO_Lottery), (Exclusive_Lottery), (RideCustume),
                      (Ride), (MultiplayerCopy), (BiographyCopy))

struct DictPlayerPropModel {
    CLOUDSTAIR_COLUMNS(DictPlayerPropModel, (int, classId), (std::string, id), (std::string, propName),
                       (std::string, icon), (std::string, drop), (std::string, detail), (int, qulity),
                       (StringList, fromIds))
};

/// How each player prop kind is shown, found by number or by prop key.
class DictPlayerProp final : public Table<DictPlayerPropModel> {
public:
    DictPlayerProp() : Table("DictPlayerProp") {}

    using Table::GetModel;
    /// The row whose `id` is the prop key; of two such rows, the later one. Logs "error id:" and the key on a miss.
    base::Checked<const Model> GetModel(std::string_view propKey) const;
    /// The row whose `classId` is the member's value.
    base::Checked<const Model> GetModel(DictPlayerPropEnum prop) const { return GetModel(static_cast<int>(prop)); }
    /// Builds the index by prop key, once.
    void InitCache() const;

private:
    mutable std::optional<std::unordered_map<std::string, const Model*>> m_str_dict;
};

struct DictPlayerLevelModel {
    CLOUDSTAIR_COLUMNS(DictPlayerLevelModel, (int, id), (int, level), (int, quality), (int, exp))
};
/// The experience needed to leave each player level.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerLevel)

struct DictPlayerXiuweiLevModel {
    CLOUDSTAIR_COLUMNS(DictPlayerXiuweiLevModel, (int, id), (std::string, name), (int, big_lev), (int, small_lev),
                       (int, qulity), (std::string, spriteName), (StringList, advance_add), (StringList, advance_task),
                       (StringList, custom_tasks), (std::string, desc), (std::string, small_name),
                       (std::int64_t, current_lev_xiuwei_val), (std::int64_t, xiuwei_val))
};
/// The cultivation realms.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerXiuweiLev)

struct DictPlayerYueliLevelModel {
    CLOUDSTAIR_COLUMNS(DictPlayerYueliLevelModel, (int, id), (std::string, name), (int, qulity),
                       (std::string, advance_add), (std::int64_t, upExp), (std::int64_t, leijiExp),
                       (std::string, spriteName), (StringList, advance_task), (std::string, reward_task))
};
/// The experience levels.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerYueliLevel)

struct DictPlayerXiayiLevelModel {
    CLOUDSTAIR_COLUMNS(DictPlayerXiayiLevelModel, (int, id), (std::string, name), (std::string, spriteName),
                       (int, qulity), (std::string, ability), (std::int64_t, exp))
};
/// The chivalry levels; loaded and kept.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerXiayiLevel)

struct DictPlayerChenghaoModel {
    CLOUDSTAIR_COLUMNS(DictPlayerChenghaoModel, (int, id), (std::string, name), (std::string, spriteName),
                       (int, qulity), (std::string, jihuo), (std::string, peidai), (StringList, tasks),
                       (std::string, desc))
};
/// The titles.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerChenghao)

struct DictPlayerSelectHeroAttributeModel {
    CLOUDSTAIR_COLUMNS(DictPlayerSelectHeroAttributeModel, (int, id), (std::string, name), (double, attack),
                       (double, attack_lev), (double, defence), (double, defence_lev), (double, hp), (double, hp_lev),
                       (double, mp), (double, mp_lev), (double, jingu), (double, jingu_lev), (double, shenfa),
                       (double, shenfa_lev), (double, neili), (double, neili_lev))
};
/// The attribute presets of a new player's main hero; ids are positions from 0.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerSelectHeroAttribute)

struct DictPlayerSelectHeroImageModel {
    CLOUDSTAIR_COLUMNS(DictPlayerSelectHeroImageModel, (int, id), (std::string, name), (std::string, hero_icon),
                       (std::string, resoure_name))
};
/// The appearances of a new player's main hero; ids are positions from 0.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerSelectHeroImage)

struct DictPlayerSelectHeroJiyuanModel {
    CLOUDSTAIR_COLUMNS(DictPlayerSelectHeroJiyuanModel, (int, id), (std::string, name))
};
/// The affinities a new player chooses from; ids are positions from 0.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerSelectHeroJiyuan)

struct DictNameFamilyModel {
    CLOUDSTAIR_COLUMNS(DictNameFamilyModel, (int, id), (std::string, firstname))
};
/// Family names, the first part of a random player name.
CLOUDSTAIR_PLAIN_TABLE(DictNameFamily)

struct DictNameLastModel {
    CLOUDSTAIR_COLUMNS(DictNameLastModel, (int, id), (std::string, lastName))
};
/// Given names, the second part of a random player name.
CLOUDSTAIR_PLAIN_TABLE(DictNameLast)

}  // namespace PELQ
