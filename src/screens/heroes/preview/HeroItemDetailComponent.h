#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;

/// A hero as the table describes it, in an item detail: icon, name, story, and for a fighting hero the button that
/// opens the hero preview.
class HeroItemDetailComponent : public engine::Component {
public:
    static constexpr std::string_view kPreviewPage = "PreViewHeroPage";

    void Describe(engine::Fields& fields) override;

    void FreshUI(std::string_view heroId);
    void OnPreview(engine::GameObject& button);
    /// Empties the texts and hides and unbinds the preview button; the icon keeps its last images.
    void ClearUI();

    engine::Ref<CommonModelComponent> commonModelComponent;
    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Text> storyDetail;
    engine::Ref<engine::GameObject> heroPreview;
    std::string heroId;
};

}  // namespace PELQ
