#pragma once

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class SpriteImage;
class Text;
}  // namespace engine

namespace PELQ {

/// A level-up notice with its hero picture and three counts; nothing opens it yet.
class PlayerLevelUpPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::SpriteImage> heroPic;
    engine::Ref<engine::Text> lastLev;
    engine::Ref<engine::Text> lastShuangxiuCount;
    engine::Ref<engine::Text> sendFlowerCount;
};

}  // namespace PELQ
