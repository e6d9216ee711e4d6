#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Slider;
class SpriteImage;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

struct DictHeroHeroModel;

/// The preview's fixed block: the hero's picture, quality, name at level 0, the fragments gathered toward summoning
/// it, its sect and its kind.
class PreViewHeroBaseSubNode : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ShowHero(std::string_view id);
    void DoClose() {}

    engine::Ref<engine::Text> qulityInfo;
    engine::Ref<engine::Text> levAndNameInfo;
    engine::Ref<engine::Slider> suipianNum;
    engine::Ref<engine::Text> startNeed;
    engine::Ref<engine::SpriteImage> menpai;
    engine::Ref<engine::Text> menpaiText;
    engine::Ref<engine::Text> heroTypeText;
    engine::Ref<engine::TextureImage> pic;
    std::string heroId;

private:
    void ShowFragments(const DictHeroHeroModel& row);
    void ShowMenPaiInfo(const DictHeroHeroModel& row);
};

}  // namespace PELQ
