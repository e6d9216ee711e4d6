/*
 * Fills the detail panel for the companion cell it is given and handles the panel's two buttons.
 * ShowGirl keeps the cell, writes the texts that come from the table row alone and goes on to
 * FreshUI, which redraws the daily allowance, calls ShowInstData for level, quality and star
 * bonuses, and passes her id to the attribute control. A tap on either button looks her up again
 * in the player's model. ShuangXiu works on copies of the records and sends them; on success the
 * panel is redrawn from the model.
 */
#include "screens/heroes/companions/GirlDetailCtrl.h"

#include <memory>
#include <optional>
#include <string>

#include "app/util/RichTextUtil.h"
#include "data/CaveTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTip.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"
#include "screens/heroes/companions/SelectGirlItem.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

constexpr const char* kActive = "64e181";
constexpr const char* kInactive = "FFFFFF";

}  // namespace

void GirlDetailCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("attributeCtrl", attributeCtrl);
    fields.Link("starAdvances", starAdvances);
    fields.Link("xiulianBtn", xiulianBtn);
    fields.Link("sendFlowerBtn", sendFlowerBtn);
    fields.Link("detail", detail);
    fields.Link("girlName", girlName);
    fields.Link("textDetailGrid", textDetailGrid);
    fields.Link("lev", lev);
    fields.Link("qulity", qulity);
    fields.Link("shuangxiuCountText", shuangxiuCountText);
    fields.Link("shuangxiuSlider", shuangxiuSlider);
    fields.Link("girlPic", girlPic, engine::Need::Optional);
}

void GirlDetailCtrl::OnCreated() {
    // Emptied first so that a second call cannot list a line twice. Inactive lines are included
    // because ShowInstData switches lines off, and one left out here would never be filled.
    starLines.clear();
    for (engine::Text* line : starAdvances->GetAllInChildren<engine::Text>(engine::Inactive::Include)) {
        starLines.emplace_back(*line);
    }
    ScreenPages::OnTap(sendFlowerBtn->Owner(), [this](engine::GameObject&) { SendFlower(); });
    ScreenPages::OnTap(xiulianBtn->Owner(), [this](engine::GameObject&) { ShuangXiu(); });
}

// Read at each tap, so both buttons act on the companion shown at that moment and not on the one
// shown when they were wired.
std::string GirlDetailCtrl::GirlId() const {
    return currentSelect ? currentSelect->girlId : std::string();
}

// Find gives a pointer to the stored row pointer, hence the two steps. Both callers must handle
// null: FreshUI takes it as a count of 0, ShuangXiu refuses.
const DictPlayerShuangxiuModel* GirlDetailCtrl::ShuangxiuRow() {
    const auto* rows = DictDataManager::Instance().dictPlayerShuangxiu->Dict();
    if (!rows) return nullptr;
    const auto found = rows->Find(GrowFun::Ins().growFullPlayer().playerLev());
    return found ? *found : nullptr;
}

// A player without this property record has used none today.
std::int64_t GirlDetailCtrl::UsedToday() {
    const GrowPlayerProp* prop = GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum("shuangxiu_count");
    return prop ? prop->dayliCount() : 0;
}

void GirlDetailCtrl::ShowGirl(SelectGirlItem& cell) {
    currentSelect = cell;
    const DictHeroHeroModel* row = cell.girlModel();
    girlName->SetText(row ? row->name : std::string());
    detail->SetText(row ? row->hero_story : std::string());
    if (girlPic && row) girlPic->SetGirlPic(*row);
    FreshUI();
    // Comes after the story text is set, because the preferred height depends on that text;
    // measured earlier it would fit the companion shown before.
    textDetailGrid->SetHeight(detail->PreferredHeight());
}

void GirlDetailCtrl::FreshUI() {
    // Without a row for the player's level there is nothing to do today: it reads as an allowance of none.
    const DictPlayerShuangxiuModel* row = ShuangxiuRow();
    const std::int64_t count = row ? row->count : 0;
    // With a count of 5 and 2 used, the text reads "3/5" and the slider stands at 0.6. A count of
    // 0 sets the slider to 0 and avoids the division.
    const std::int64_t left = count - UsedToday();
    shuangxiuCountText->SetText(std::to_string(left) + "/" + std::to_string(count));
    shuangxiuSlider->SetValueWithoutNotify(count > 0 ? static_cast<float>(left) / static_cast<float>(count) : 0.0F);
    // Runs before the check for a chosen companion, so that the star lines are hidden even when
    // there is none.
    ShowInstData();
    if (!currentSelect) return;
    attributeCtrl->ShowHero(GrowFun::Ins().selfPid(), currentSelect->girlId);
}

void GirlDetailCtrl::ShowInstData() {
    // All lines go off first, since the number of bonuses differs between companions: after one
    // with 5, a companion with 3 must leave the last two hidden.
    for (const engine::Ref<engine::Text>& line : starLines) {
        if (line) line->Owner().SetActive(false);
    }
    if (!currentSelect) return;
    const DictHeroHeroModel* row = currentSelect->girlModel();
    if (!row) return;
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    // Null means she is not the player's yet; the tint, the star lines, the level text and both
    // red dots below follow from this one lookup.
    const auto girl = self.GetGrowHero(row->id);
    if (girlPic && girlPic->texture) girlPic->texture->SetColor(SelectGirlItem::PictureTint(girl != nullptr));
    std::size_t k = 0;
    for (const DictHeroStarAbilityModel* ability :
         DictDataManager::Instance().dictHeroStarAbility->GetModelByHero(row->id)) {
        // The template holds as many lines as the most star bonuses any companion has; the lint keeps it so.
        if (k >= starLines.size()) break;
        engine::Text& line = *starLines[k++];
        // A bonus reads as active only when she is owned and the model confirms it. Otherwise the
        // line names the star it needs: a hero_star of 3 ends in "(3星激活)".
        if (girl && self.IsHeroStarAbilityActive(*ability)) {
            line.SetText(RichTextUtil::AddColor(ability->desc + "(已经激活)", kActive));
        } else {
            line.SetText(RichTextUtil::AddColor(ability->desc + "(" + std::to_string(ability->hero_star) + "星激活)",
                                                kInactive));
        }
        line.Owner().SetActive(true);
    }
    qulity->SetText(RichTextUtil::AddColor(std::to_string(row->qulity) + "资质", row->qulity));
    if (girl) {
        lev->SetText(RichTextUtil::AddColor(std::to_string(girl->instHero.level()) + "级 ", ColorUtil::Color_Blue));
        // tipData can be null, and then the dot stays off.
        xiulianBtn->redTip->SetActive(GrowFun::Ins().tipData && GrowFun::Ins().tipData->girlShuangxiuTip);
        sendFlowerBtn->redTip->SetActive(self.hasGirlGoodExpItem());
    } else {
        // Both dots are switched off here as well, or they would keep the state of an owned
        // companion shown just before.
        lev->SetText("未解锁");
        xiulianBtn->redTip->SetActive(false);
        sendFlowerBtn->redTip->SetActive(false);
    }
}

void GirlDetailCtrl::SendFlower() {
    const std::string girlId = GirlId();
    if (girlId.empty() || !GrowFun::Ins().growFullPlayer().GetGrowHero(girlId)) {
        UIBoxManager::Instance().CreatePopMessage(kNotOwned);
        return;
    }
    // The id travels as a page option; the flower page reads it back under the same key, "girlId".
    ScreenPages::OpenFrom(sendFlowerBtn->Owner(), kFlowerPage, "girlId=" + girlId);
}

void GirlDetailCtrl::ShuangXiu() {
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    const auto girl = self.GetGrowHero(GirlId());
    if (!girl) {
        UIBoxManager::Instance().CreatePopMessage(kNotOwned);
        return;
    }
    const DictPlayerShuangxiuModel* row = ShuangxiuRow();
    // The row is tested first because its count, experience and coin are read from here on. With a
    // count of 5, the fifth use passes with 4 used and the sixth is refused.
    if (!row || UsedToday() >= row->count) {
        UIBoxManager::Instance().CreatePopMessage(kNoMoreToday);
        return;
    }
    // Local copies, so that doubling leaves the shared table row as it is. The callback captures
    // them too, and so announces the amounts that were sent.
    int exp = row->exp;
    int coin = row->coin;
    // One draw decides both rewards: a row with 100 experience and 20 coin gives either 100 and 20
    // or 200 and 40, never a mix.
    const bool doubled = GrowFun::Ins().randomUtil.value() > 0.5;
    if (doubled) {
        exp *= 2;
        coin *= 2;
    }
    auto request = std::make_shared<pb::CSSyncInstData>();
    GrowNet::AddPlayerPropCount(*request, "coin", coin);
    // The use is counted in the same request as the rewards, so neither is sent without the other.
    GrowNet::AddPlayerPropCount(*request, "shuangxiu_count", 1);
    std::optional<pb::PBInstPlayer> playerCopy;
    pb::PBInstPlayerProp expProp;
    GrowNet::AddPlayerLev(exp, playerCopy, expProp);
    // The player record goes along only when AddPlayerLev has filled the optional; the experience
    // property is added either way.
    if (playerCopy) *request->mutable_updateinstplayer() = *playerCopy;
    *request->add_updateinstplayerprops() = expProp;
    // A deep copy, so that adding experience does not touch the model's record before the server
    // has answered.
    pb::PBInstHero girlCopy = PBConvert::DeepCopy(girl->instHero);
    GrowNet::AddHeroExp(exp, girlCopy);
    *request->add_updateinstheros() = girlCopy;
    ScreenSync::Send(*this, std::move(request), CSMessageType::Girl_Shuang_Xiu, [this, exp, coin](bool success) {
        if (!success) return;
        UIBoxManager::Instance().CreateMulityPopMessage(std::vector<std::string>{
            "恭喜获得",
            CommonDataUtil::GetDropToString("player", "coin", "", coin),
            CommonDataUtil::GetDropToString("player", "exp", "", exp),
        });
        UISound::PlayClip(kRewardSound);
        // Reads the allowance, level and red dots again, so the use just made shows at once.
        FreshUI();
    });
}

}  // namespace PELQ
