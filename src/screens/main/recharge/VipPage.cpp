/*
 * Shows the privileges of one VIP level at a time and lets the player leaf through the levels.
 * DoOpen starts vipLev at the player's own level, Browse moves it round the table, and ShowLevel
 * draws it. Levels serve as table keys while the limits come from the row count, so the code
 * relies on keys running from 0 to count - 1.
 */
#include "screens/main/recharge/VipPage.h"

#include <algorithm>
#include <string>

#include "data/DictDataManager.h"
#include "data/LanguageUtil.h"
#include "data/RechargeTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowSimplePlayer.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

namespace {

// A missing list counts as an empty table.
int VipRowCount() {
    const auto* rows = DictDataManager::Instance().dictRechargeVip->getList();
    return rows ? static_cast<int>(rows->size()) : 0;
}

std::string Privilege(std::string_view key, int value) {
    return LanguageUtil::Get(key) + ":" + std::to_string(value) + "\n";
}

}  // namespace

void VipPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("heroTex", heroTex);
    fields.Link("heroSay", heroSay);
    fields.Link("huobiNum", huobiNum);
    fields.Link("title", title);
    fields.Link("content", content);
    fields.Link("leftBtn", leftBtn);
    fields.Link("rightBtn", rightBtn);
    fields.Link("closeBtn", closeBtn);
    fields.Value("playAudio", playAudio);
}

void VipPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*leftBtn, [this](engine::GameObject&) { Browse(-1); });
    ScreenPages::OnTap(*rightBtn, [this](engine::GameObject&) { Browse(1); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

int VipPage::ShownPlayerLevel() {
    const int level = GrowFun::Ins().growFullPlayer().growSimplePlayer->vipLev();
    // With 11 rows, a level of 12 is shown as 10. With no rows the upper bound would be -1, so it
    // is raised to 0, as clamp needs a low bound no greater than the high one.
    return std::clamp(level, 0, std::max(VipRowCount() - 1, 0));
}

void VipPage::DoOpen() {
    UIPage::DoOpen();
    vipLev = ShownPlayerLevel();
    // Written only on opening, so it keeps showing the player's level while others are browsed.
    huobiNum->SetText("VIP等级：" + std::to_string(vipLev));
    ShopKeeper::ShowPicture(*heroTex, kKeeper);
    keeper.Say(*heroSay, kKeeper, playAudio);
    title->SetText(LanguageUtil::Get("vip_title"));
    ShowLevel();
}

void VipPage::ShowLevel() {
    const auto row = DictDataManager::Instance().dictRechargeVip->GetModel(vipLev);
    // A level without a row leaves the earlier text in place.
    if (!row) return;
    GrowSimplePlayer& player = *GrowFun::Ins().growFullPlayer().growSimplePlayer;
    std::string text = "VIP等级" + std::to_string(vipLev) + "特权：\n";
    text += Privilege("vip_buy_menpai_boss_count", row->buy_menpai_boss_count);
    text += Privilege("vip_buy_pvp_battle_count", row->buy_pvp_battle_count);
    text += Privilege("vip_buy_world_boss_count", row->buy_world_boss_count);
    text += Privilege("vip_reset_normal_boss_copy", row->reset_normal_boss_copy);
    text += Privilege("vip_reset_pata_diff_copy", row->reset_pata_diff_copy);
    text += Privilege("vip_reset_shilian_count", row->reset_shilian_count);
    text += Privilege("vip_reset_tainji_boss_count", row->reset_tainji_boss_count);
    text += Privilege("vip_reset_tianyuan_boss_copy", row->reset_tianyuan_boss_copy);
    // These two numbers are the player's own, whichever level is shown.
    text += "捐献值:" + std::to_string(player.huiyuan_val()) + "/" + std::to_string(player.totalVipVal()) + "\n";
    content->SetText(text);
    // Measured after SetText, since the preferred height depends on the new text.
    content->Owner().SetHeight(content->PreferredHeight());
}

void VipPage::Browse(int step) {
    const int count = VipRowCount();
    // With an empty table, a step to the left would otherwise set the level to -1.
    if (count <= 0) return;
    vipLev += step;
    // Wraps at both ends: with 11 rows, left from 0 goes to 10 and right from 10 goes to 0.
    if (vipLev < 0) vipLev = count - 1;
    if (vipLev >= count) vipLev = 0;
    ShowLevel();
}

}  // namespace PELQ
