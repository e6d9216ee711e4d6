#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "screens/heroes/items/RewardTicker.h"
#include "screens/heroes/recruit/ZhaoMuTypeCtrl.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

class MoveDetail;
class ToggleHelper;
class UIToggleGroupComponent;

/// Recruitment: a tab for each kind, its picture and description, two tickers of what it can give, and the single
/// and ten draws, paid in 灵石. The draws are made here; the items, the price and the coins that come with them go
/// to the server in one request, and the items show in the reward box when it answers.
class ZhaoMuPage : public UIPage {
public:
    static constexpr std::string_view kNotEnoughRuby = "灵石不足,是否前往捐赠？";

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;
    void OnCurrentPageTick(float deltaTime) override;
    void OnTab(int index);
    /// Refuses while the zone keeps recruitment closed or the player cannot pay; otherwise draws and sends. While
    /// another request of the game is on its way the draw waits for it, since the channel takes one at a time.
    void Draw(ZhaoMuType kind);
    void SendData(const std::vector<Drop>& drawn, ZhaoMuType kind);
    ZhaoMuTypeCtrl& Current() { return zhaomuTypeCtrls[static_cast<std::size_t>(currentIndex)]; }

    engine::Ref<engine::TextureImage> heroIcon;
    engine::Ref<engine::Text> zhaomuDetail;
    engine::Ref<UIToggleGroupComponent> toggleGroupComponent;
    engine::Ref<ToggleHelper> toggleItem;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::GameObject> oneBtn;
    engine::Ref<engine::GameObject> tenBtn;
    engine::Ref<engine::Text> oneCost;
    engine::Ref<engine::Text> tenCost;
    engine::Ref<MoveDetail> leftMove;
    engine::Ref<MoveDetail> rightMove;
    engine::Ref<engine::GameObject> closeBtn;
    std::vector<ZhaoMuTypeCtrl> zhaomuTypeCtrls;
    int currentIndex = 0;

private:
    void OpenTab();
    int OpenType() const;

    /// One ticker list a kind; the tickers keep pointing into it, so it never moves.
    std::deque<RewardTicker> tickers_;
    std::optional<ZhaoMuType> waitingDraw_;
};

}  // namespace PELQ
