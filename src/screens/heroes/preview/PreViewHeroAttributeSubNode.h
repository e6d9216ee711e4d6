#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace PELQ {

class HeroAttributeCtrl;

/// The story with two leading ideographic spaces, as a paragraph opens.
std::string PreviewStory(std::string_view heroId);

/// The preview's attribute block: the hero's attributes (derived for an owned hero, the table's base values and
/// growth otherwise) above its story.
class PreViewHeroAttributeSubNode : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ShowHero(std::string_view id);
    void DoClose();

    engine::Ref<HeroAttributeCtrl> attributeCtrl;
    engine::Ref<engine::Text> heroStroy;
    std::string heroId;
};

/// The story alone, for pages that show it apart from the attributes.
class PreViewHeroStorySubNode : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ShowHero(std::string_view id);

    engine::Ref<engine::Text> heroStroy;
    std::string heroId;
};

/// The block of where the hero comes from; it shows nothing yet.
class PreViewHeroProduceSubNode : public engine::Component {
public:
    void ShowHero(std::string_view /*heroId*/) {}
    void DoClose() {}
};

}  // namespace PELQ
