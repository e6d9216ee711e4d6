#pragma once

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

/// A localised title and text chosen by two language keys, scrolled when long.
class HelpPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::GameObject> closeBtn;
};

}  // namespace PELQ
