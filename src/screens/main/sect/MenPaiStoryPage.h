#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

/// A sect's history, read from the text the page is given.
class MenPaiStoryPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;

    std::string filePath;
    std::string titleName;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::GameObject> closeBtn;
};

}  // namespace PELQ
