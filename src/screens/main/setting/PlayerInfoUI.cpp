/*
 * Turns the current player model into label and value pairs and draws them through a pool, after
 * setting the experience bar. Rows gathers the pairs without touching a widget, which lets it be
 * static, and Fill hands them to the pool with one hidden template row. Nothing here listens for
 * model changes: the panel shows the amounts as they were at the latest Fill, so its owner has to
 * call that again after they change.
 */
#include "screens/main/setting/PlayerInfoUI.h"

#include <algorithm>

#include "app/util/RichTextUtil.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "data/SectTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowSimplePlayer.h"
#include "screens/common/PooledList.h"
#include "screens/main/recharge/VipPage.h"

namespace PELQ {

// Built on the first call and kept from then on, so the returned reference stays valid; the views
// point at string literals. An entry serves both as the id in the prop table and as the key of the
// player's amount.
const std::vector<std::string_view>& PlayerInfoUI::ShownProps() {
    static const std::vector<std::string_view> props = {"coin",
                                                        "ruby",
                                                        "skill_point",
                                                        "equip_val",
                                                        "hero_val",
                                                        "girl_val",
                                                        "xiuwei_val",
                                                        "yueli_val",
                                                        "wencai_val",
                                                        "mingsheng_val",
                                                        "menpai_weiwang",
                                                        "menpai_gongxian",
                                                        "menpai_boss_coin",
                                                        "menpai_jiyuan_val"};
    return props;
}

void PlayerInfoUI::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("playerExp", playerExp);
    fields.Link("exp", exp);
}

void PlayerInfoUI::OnCreated() {
    // The template is only the pattern for the pooled rows; left active it would show as a row of
    // its own.
    itemTemplate->Owner().SetActive(false);
}

std::vector<std::pair<std::string, std::string>> PlayerInfoUI::Rows() {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    std::vector<std::pair<std::string, std::string>> rows;
    rows.emplace_back("角色区服:", std::to_string(player.instPlayer().zoneid()));
    rows.emplace_back("角色ID:", std::to_string(player.instPlayer().id()));
    rows.emplace_back("侠士等级:", std::to_string(player.playerLev()));
    const DictPlayerXiuweiLevModel* realm = player.jingjieLevModel();
    // A level without a table row keeps its line, with an empty value.
    rows.emplace_back("境界等级:", realm ? realm->name : "");
    const DictPlayerYueliLevelModel* yueli = player.yueliLevModel();
    rows.emplace_back("阅历等级:", yueli ? yueli->name : "");
    rows.emplace_back("Vip等级:", std::to_string(VipPage::ShownPlayerLevel()));
    // Without a sect the rank row is left out altogether: 6 rows come before the 14 props instead
    // of 7, so the list has 20 or 21 rows.
    if (player.growMenPai->menpaiId() > 0) {
        const DictMenpaiMenpaiDiweiDataModel* rank = player.growMenPai->menpai_diwei_model();
        rows.emplace_back("门派地位:", rank ? rank->name : "");
    }
    const DictPlayerProp& props = *DictDataManager::Instance().dictPlayerProp;
    for (const std::string_view prop : ShownProps()) {
        const auto row = props.GetModel(prop);
        // A prop that has no table row is still listed, under its raw id and without a colour.
        const std::string label = row ? RichTextUtil::AddColor(row->propName, row->qulity) : std::string(prop);
        rows.emplace_back(label + ":", "X" + std::to_string(player.GetGrowNum("player", prop, "")));
    }
    return rows;
}

void PlayerInfoUI::Fill() {
    FillExperience();
    // The pool makes its rows under the grid once and hands them out in that order, so a shorter list leaves its
    // hidden rows at the end rather than a blank cell in the middle.
    PooledList::Fill(pool, *grid, *itemTemplate, Rows(),
                     [this](DongFuProduceItem& row, const std::pair<std::string, std::string>& entry) {
                         PooledList::NameByPlace(pool, row);
                         row.Set(entry.first, entry.second);
                     });
}

void PlayerInfoUI::FillExperience() {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const std::int32_t have = player.exp();
    const DictPlayerLevelModel* level = player.levelModel();
    // Past the last level there is nothing left to fill: the bar is full.
    if (!level || level->exp <= 0) {
        // This branch also keeps a null row and a zero divisor away from the ratio below.
        exp->SetText(std::to_string(have));
        playerExp->SetValueWithoutNotify(1);
        return;
    }
    exp->SetText(std::to_string(have) + "/" + std::to_string(level->exp));
    // Dividing as double keeps the fraction that integers would drop: 150 of 600 gives 0.25, not
    // 0.
    playerExp->SetValueWithoutNotify(static_cast<float>(static_cast<double>(have) / level->exp));
}

}  // namespace PELQ
