/*
 * Turns a table row into sprite names and sets them on the linked images. The public setters
 * differ only in where they take the quality and the art from; SetQuality draws frame and
 * background, while SetIconSprite and SetPicture draw the art. A setter for a sprite leaves
 * `texture` as it was, and one for a picture leaves `icon`.
 */
#include "screens/heroes/items/CommonModelComponent.h"

#include <string>

#include "app/util/RichTextUtil.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "data/SkillTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/SpriteImage.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"

namespace PELQ {

namespace {

constexpr const char* kFrameAtlas = "Frame";

// Names the atlas that holds a good's icon; a source other than these three falls back to the
// goods' own atlas.
const char* GoodAtlas(const std::string& iconFrom) {
    if (iconFrom == "hero") return "HeroIcon";
    if (iconFrom == "equip") return "EquipIcon";
    if (iconFrom == "skill") return "SkillIcon";
    return "GoodIcon";
}

}  // namespace

void CommonModelComponent::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("frame", frame);
    fields.Link("back", back);
    fields.Link("icon", icon);
    fields.Link("texture", texture, engine::Need::Optional);
}

// The fragment flag changes the frame alone; the background follows the quality either way.
void CommonModelComponent::SetQuality(int quality, bool fragmentFrame) {
    const std::string frameName =
        fragmentFrame ? QulityToSprite::GetFrameSuipianByQuality(quality) : QulityToSprite::GetFrameByQuality(quality);
    frame->SetSprite(SpritePackerManager::Instance().GetSprite(kFrameAtlas, frameName));
    back->SetSprite(SpritePackerManager::Instance().GetSprite(kFrameAtlas, QulityToSprite::GetDiByQuality(quality)));
}

// Whether a sprite was found is read before the pointer is moved into the image, as the move would
// leave it empty.
void CommonModelComponent::SetIconSprite(const char* atlas, const std::string& sprite) {
    auto found = SpritePackerManager::Instance().GetSprite(atlas, sprite);
    // An image without a sprite would draw a blank square: an item without art shows its frame alone.
    icon->Owner().SetActive(found != nullptr);
    icon->SetSprite(std::move(found));
}

void CommonModelComponent::SetPicture(const std::string& path) {
    // Does nothing on a layout without the optional big picture.
    if (texture) texture->SetTexture(TextureManager::Instance().GetMainTex(path));
}

void CommonModelComponent::SetOut(const DictHeroHeroModel& hero) {
    SetQuality(hero.qulity);
    SetIconSprite("HeroIcon", hero.hero_icon);
}

void CommonModelComponent::SetOut(const DictGoodModel& good) {
    SetQuality(good.qulity, good.has_suipian_frame > 0);
    SetIconSprite(GoodAtlas(good.icon_from), good.good_icon);
}

void CommonModelComponent::SetOut(const DictEquipEquipModel& equip) {
    SetQuality(equip.qulity);
    // Equipment of this one type takes its art from the skill atlas; the rest use the equipment
    // atlas.
    SetIconSprite(equip.equip_type == "magic_key_right" ? "SkillIcon" : "EquipIcon", equip.equip_icon);
}

void CommonModelComponent::SetOut(const DictPlayerPropModel& prop) {
    SetQuality(prop.qulity);
    SetIconSprite("PlayerIcon", prop.icon);
}

void CommonModelComponent::SetHeroPic(const DictHeroHeroModel& hero) {
    SetQuality(hero.qulity);
    SetPicture("HeroPic/" + hero.resoure_name);
}

void CommonModelComponent::SetGirlPic(const DictHeroHeroModel& hero) {
    SetQuality(hero.qulity);
    SetPicture("GirlPic/" + hero.resoure_name);
}

void CommonModelComponent::SetSkill(const DictHeroSkillModel& skill) {
    // Skills take their quality from the star, shifted by 10: star 3 gives quality 13.
    SetQuality(skill.hero_star + 10);
    SetIconSprite("SkillIcon", skill.skill_icon);
}

void CommonModelComponent::SetReChargeItem(const DictRechargeModel& recharge) {
    // A recharge item has a fixed quality, the same a skill of star 5 gets.
    SetQuality(15);
    SetIconSprite("GoodIcon", recharge.icon);
}

}  // namespace PELQ
