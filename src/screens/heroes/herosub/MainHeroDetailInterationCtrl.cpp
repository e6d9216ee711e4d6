/*
 * Shows one hero's portrait block and handles the lineup button. ShowHero stores the player and
 * hero ids, then fills the table-based part and the player-based part separately, so a hero the
 * player does not own still gets a picture, sect and type. A tap on the button sends an edited
 * copy of the player record, and a successful answer redraws only the player-based part.
 */
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/util/RichTextUtil.h"
#include "base/PlayerText.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/HeroTables.h"
#include "data/SectTables.h"
#include "data/TableEnum.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowMenPai.h"
#include "model/GrowSimplePlayer.h"
#include "protocol/PBConvert.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

// Pads with leading zeros up to the given width and never shortens: 7 at width 3 becomes "007",
// while 1234 stays "1234".
std::string Padded(int number, int digits) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

}  // namespace

void MainHeroDetailInterationCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("pic", pic);
    fields.Link("qulityInfo", qulityInfo);
    fields.Link("levAndNameInfo", levAndNameInfo);
    fields.Link("menpai", menpai);
    fields.Link("menpaiText", menpaiText);
    fields.Link("heroTypeText", heroTypeText);
    fields.Link("weaponTypeText", weaponTypeText);
    fields.Link("selectedBtn", selectedBtn);
    fields.Link("selctedIamge", selctedIamge);
}

void MainHeroDetailInterationCtrl::OnCreated() {
    // The handler looks everything up again at tap time, so it can be bound once here, before any
    // hero is shown.
    ScreenPages::OnTap(*selectedBtn, [this](engine::GameObject&) { OnFormationBtn(); });
}

GrowFullPlayer* MainHeroDetailInterationCtrl::Player() const {
    const auto found = GrowFun::Ins().players.Find(playerUid);
    return found && *found ? found->get() : nullptr;
}

// Resolved from the two stored ids at each call, so no hero pointer is kept across model updates.
// Null when either the player or the hero is not found.
std::shared_ptr<GrowHero> MainHeroDetailInterationCtrl::Hero() const {
    GrowFullPlayer* player = Player();
    return player ? player->GetGrowHero(currentHeroId) : nullptr;
}

// Prefers the row attached to the live hero and falls back to the shared table by id. The order
// matters because the live row can carry a name of its own, as a main hero's does.
const DictHeroHeroModel* MainHeroDetailInterationCtrl::Row() const {
    if (const auto hero = Hero(); hero && hero->modelData) return hero->modelData;
    return DictDataManager::Instance().dictHeroHero->GetModel(currentHeroId).Get();
}

void MainHeroDetailInterationCtrl::ShowHero(std::int64_t pid, std::string heroId) {
    playerUid = pid;
    // The id is taken by value and moved in, so the caller's string is not referenced later.
    currentHeroId = std::move(heroId);
    ShowDictInfo();
    ShowInstInfo();
}

void MainHeroDetailInterationCtrl::ShowDictInfo() {
    const DictHeroHeroModel* row = Row();
    if (!row) return;
    pic->SetTexture(TextureManager::Instance().GetMainTex("HeroPic/" + row->resoure_name));
    // The quality number is both the padded text and the colour key: quality 9 reads "09资质" in the
    // colour for 9.
    qulityInfo->SetText(RichTextUtil::AddColor(Padded(row->qulity, 2) + "资质", row->qulity));
    ShowMenPaiInfo();
}

void MainHeroDetailInterationCtrl::ShowMenPaiInfo() {
    const DictHeroHeroModel* row = Row();
    if (!row) return;
    const DictDataManager& dict = DictDataManager::Instance();
    const DictMenpaiMenpaiDataModel* sect = GrowMenPai::HeroSect(row->menpai);
    // Icon and label are switched together, so a hero whose sect is not found shows neither
    // instead of the previous hero's.
    menpai->Owner().SetActive(static_cast<bool>(sect));
    menpaiText->Owner().SetActive(static_cast<bool>(sect));
    if (sect) {
        menpai->SetSprite(SpritePackerManager::Instance().GetSprite("MenPaiUI", sect->icon));
        menpaiText->SetText(sect->name);
    }
    const auto heroType = dict.dictHeroHeroType->GetModel(row->hero_type);
    // An unknown type writes an empty string, which clears the text left by the hero shown before.
    heroTypeText->SetText(heroType ? heroType->name : std::string());
    std::string weapons;
    for (const std::string& name : row->weapon_type) {
        // The row stores weapon types as enum names; each is turned into its number to find the
        // display name. Names that match no enum value or no table row are skipped.
        const auto member = EnumFromName<DictEquipWeaponTypeEnum>(name);
        if (!member) continue;
        const auto weapon = dict.dictEquipWeaponType->GetModel(static_cast<int>(*member));
        if (!weapon) continue;
        // The comma goes in front of each name but the first, so a skipped entry leaves no stray
        // separator.
        if (!weapons.empty()) weapons += ",";
        weapons += weapon->name;
    }
    weaponTypeText->SetText("擅长兵器：" + weapons);
}

void MainHeroDetailInterationCtrl::ShowInstInfo() {
    GrowFullPlayer* player = Player();
    const auto hero = Hero();
    const DictHeroHeroModel* row = Row();
    const bool own = player && player->isSelf;
    // The button and the lineup mark are set before the hero check, so both are updated even for a
    // hero the player does not hold.
    selectedBtn->SetActive(own);
    selctedIamge->SetActive(player && player->growSimplePlayer->IsHeroExistArray(currentHeroId));
    if (!hero || !row) return;
    levAndNameInfo->SetText(RichTextUtil::AddColor(Padded(hero->instHero.level(), 3) + "级 ", ColorUtil::Color_Blue) +
                            // A main hero bears its player's typed name, shown as typed inside the colour.
                            RichTextUtil::AddColor(PlayerText::EscapeMarkup(row->name), row->qulity));
}

void MainHeroDetailInterationCtrl::OnFormationBtn() {
    GrowFullPlayer* player = Player();
    const auto hero = Hero();
    if (!player || !player->isSelf || !hero) return;
    const auto main = player->mainHero();
    // Compared by instance id. The main hero is refused with a message before any request is
    // built.
    if (main && main->instHero.id() == hero->instHero.id()) {
        UIBoxManager::Instance().CreatePopMessage(kMainHeroStays);
        return;
    }
    // The change is built on a copy and sent; the lineup changes when the answer is applied.
    pb::PBInstPlayer copy = PBConvert::DeepCopy(player->instPlayer());
    // The lineup mark doubles as state: ShowInstInfo lights it when the hero is in the lineup, so
    // a lit mark means this tap removes the hero and a dark one means it adds the hero.
    const bool standing = selctedIamge->ActiveSelf();
    const bool changed = standing ? GrowSimplePlayer::DeleteHeroArrayFrom(copy, currentHeroId)
                                  : GrowSimplePlayer::AddHeroArrayTo(copy, currentHeroId);
    // When the helper reports that the copy was not altered, nothing is sent.
    if (!changed) return;
    auto request = std::make_shared<pb::CSSyncInstData>();
    *request->mutable_updateinstplayer() = std::move(copy);
    // The mark does not change at the tap; it is redrawn from the player's lineup after a success,
    // and a failure leaves it as it was.
    ScreenSync::Send(*this, std::move(request), CSMessageType::formation_exchange, [this](bool success) {
        if (success) ShowInstInfo();
    });
}

}  // namespace PELQ
