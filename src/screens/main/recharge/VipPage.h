#pragma once

#include "engine/scene/Ref.h"
#include "screens/common/ShopKeeper.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

/// The privileges of each VIP level, browsed with the arrows from the player's own level, and the player's points
/// against the next level's threshold, under the keeper's picture and a line.
class VipPage : public UIPage {
public:
    static constexpr std::string_view kKeeper = "hero-12";

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;

    /// The player's level as a row of the table: the top row once every threshold is paid.
    static int ShownPlayerLevel();
    void ShowLevel();
    void Browse(int step);

    engine::Ref<engine::TextureImage> heroTex;
    engine::Ref<engine::Text> heroSay;
    engine::Ref<engine::Text> huobiNum;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> rightBtn;
    engine::Ref<engine::GameObject> closeBtn;
    ShopKeeper keeper;
    /// Whether the keeper's line is spoken; the template decides.
    bool playAudio = false;
    int vipLev = 0;
};

}  // namespace PELQ
