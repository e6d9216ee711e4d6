#pragma once

#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class SpriteImage;
class TextureImage;
}  // namespace engine

namespace PELQ {

struct DictEquipEquipModel;
struct DictGoodModel;
struct DictHeroHeroModel;
struct DictHeroSkillModel;
struct DictPlayerPropModel;
struct DictRechargeModel;

/// The icon of one item anywhere in the game: a frame and a background in the colour of its quality, and the item's
/// sprite or big picture. It keeps nothing of its own; each setter overwrites only the parts it names, so a pooled
/// icon must be set completely before it is shown.
class CommonModelComponent : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;

    void SetOut(const DictHeroHeroModel& hero);
    void SetOut(const DictGoodModel& good);
    void SetOut(const DictEquipEquipModel& equip);
    void SetOut(const DictPlayerPropModel& prop);
    void SetHeroPic(const DictHeroHeroModel& hero);
    void SetGirlPic(const DictHeroHeroModel& hero);
    void SetSkill(const DictHeroSkillModel& skill);
    void SetReChargeItem(const DictRechargeModel& recharge);

    engine::Ref<engine::SpriteImage> frame;
    engine::Ref<engine::SpriteImage> back;
    engine::Ref<engine::SpriteImage> icon;
    engine::Ref<engine::TextureImage> texture;

private:
    void SetQuality(int quality, bool fragmentFrame = false);
    void SetIconSprite(const char* atlas, const std::string& sprite);
    void SetPicture(const std::string& path);
};

}  // namespace PELQ
