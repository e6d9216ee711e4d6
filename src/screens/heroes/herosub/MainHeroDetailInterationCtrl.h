#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class SpriteImage;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

class GrowFullPlayer;
class GrowHero;
struct DictHeroHeroModel;

/// A hero's portrait block: the big picture, quality, level and name, sect, hero type and weapons, and for the own
/// player the button that puts the hero into the lineup or takes it out.
class MainHeroDetailInterationCtrl : public engine::Component {
public:
    static constexpr const char* kMainHeroStays = "主角不能下阵";

    void Describe(engine::Fields& fields) override;

    void ShowHero(std::int64_t pid, std::string heroId);
    void ShowDictInfo();
    void ShowInstInfo();
    void ShowMenPaiInfo();
    void ClearUI() {}
    void OnFormationBtn();

    engine::Ref<engine::TextureImage> pic;
    engine::Ref<engine::Text> qulityInfo;
    engine::Ref<engine::Text> levAndNameInfo;
    engine::Ref<engine::SpriteImage> menpai;
    engine::Ref<engine::Text> menpaiText;
    engine::Ref<engine::Text> heroTypeText;
    engine::Ref<engine::Text> weaponTypeText;
    engine::Ref<engine::GameObject> selectedBtn;
    engine::Ref<engine::GameObject> selctedIamge;
    std::int64_t playerUid = -1;
    std::string currentHeroId;

protected:
    void OnCreated() override;

private:
    GrowFullPlayer* Player() const;
    std::shared_ptr<GrowHero> Hero() const;
    const DictHeroHeroModel* Row() const;
};

}  // namespace PELQ
