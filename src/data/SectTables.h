#pragma once

#include <string>

#include "data/Table.h"
#include "data/TableEnum.h"

// The sects: their rows, ranks, chores and affinity checks, and the sect boss with its rewards.

namespace PELQ {

/// The sects by name. No code reads it; it is the vocabulary of the sect table.
CLOUDSTAIR_TABLE_ENUM(DictMenpaiMenpaiDataEnum, (jianghu), (fahun), (guimen), (qingxin), (shaolin), (taixu), (yujian),
                      (yuedao), (chaoting), (qiaomufang), (zhemeijiange), (donghuanjianpai), (tiandaozong), (guigu),
                      (guyuemen), (fahuasi), (shushanpai), (piaomiaoge), (yaowangzong), (xuanyuanmen), (kunlunpai),
                      (shuangxiumen), (qionghuapai), (baiyuejiao), (chunyangong), (erengu), (qingyunmen), (butianjiao),
                      (tianyahaige), (jubaoge), (dadaozong), (qingmuge), (donghailonggong), (gumogong), (jiukumen),
                      (hongliange), (liudaozong), (yunmenjianpai), (huangquanzong), (qingmen))

struct DictMenpaiMenpaiDataModel {
    CLOUDSTAIR_COLUMNS(DictMenpaiMenpaiDataModel, (int, id), (std::string, name), (std::string, icon),
                       (std::string, zhenpaifabao), (std::string, zhenpaibaodian), (std::string, zushi),
                       (std::string, zhangmen), (std::string, jindiId), (int, addjiyuanTimes), (int, addLevel),
                       (IntList, born_attri), (IntList, born_image), (IntList, born_jiyuan), (int, rate),
                       (int, allowExitTimes), (std::string, mingshengType), (int, mingshengValue),
                       (StringList, join_conditions), (std::string, desc01), (std::string, desc02), (std::string, log))
};
/// The sects, their joining rules and the new-player choices for which one can be offered.
CLOUDSTAIR_PLAIN_TABLE(DictMenpaiMenpaiData)

struct DictMenpaiMenpaiCheckDataModel {
    CLOUDSTAIR_COLUMNS(DictMenpaiMenpaiCheckDataModel, (int, id), (std::string, type), (IntList, idArray),
                       (IntList, checkArray), (std::string, desc))
};
/// The affinity checks that offer sects.
CLOUDSTAIR_PLAIN_TABLE(DictMenpaiMenpaiCheckData)

struct DictMenpaiMenpaiDiweiDataModel {
    CLOUDSTAIR_COLUMNS(DictMenpaiMenpaiDiweiDataModel, (int, lv), (std::string, name), (int, weiwang),
                       (StringList, taskIDs), (StringList, fuli_rewards), (std::string, desc))
};
/// The ranks inside a sect.
CLOUDSTAIR_PLAIN_TABLE(DictMenpaiMenpaiDiweiData)

struct DictMenpaiMenpaiShiwuModel {
    CLOUDSTAIR_COLUMNS(DictMenpaiMenpaiShiwuModel, (std::string, id), (std::string, name), (int, type),
                       (std::string, classId), (std::string, porpId), (std::string, objId), (int, num),
                       (std::string, descSpeed), (std::string, descUnit), (std::string, descBtn),
                       (std::string, descGuaji), (std::string, word))
};
/// The sect chores that produce items over time.
CLOUDSTAIR_PLAIN_TABLE(DictMenpaiMenpaiShiwu)

struct DictMenpaibossModel {
    CLOUDSTAIR_COLUMNS(DictMenpaibossModel, (int, id), (int, beginTime), (int, endTime), (int, open_day),
                       (std::string, copyId), (std::string, heroId))
};
/// The sect boss schedule: which boss, on which days, between which minutes, in which copy.
CLOUDSTAIR_PLAIN_TABLE(DictMenpaiboss)

struct DictMenpaibossDamageRewardModel {
    CLOUDSTAIR_COLUMNS(DictMenpaibossDamageRewardModel, (int, id), (double, dmgPercent), (StringList, rewards))
};
/// What a player may claim once the share of the boss's hit points dealt passes a threshold.
CLOUDSTAIR_PLAIN_TABLE(DictMenpaibossDamageReward)

struct DictMenpaibossRankRewardModel {
    CLOUDSTAIR_COLUMNS(DictMenpaibossRankRewardModel, (int, id), (int, minRank), (int, maxRank), (StringList, rewards))
};
/// What each range of damage ranks earns.
CLOUDSTAIR_PLAIN_TABLE(DictMenpaibossRankReward)

}  // namespace PELQ
