#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/base/Vector3.h"
#include "ui/boxes/CostNumPage.h"
#include "ui/boxes/UIBoxSeams.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/pages/UIPageManager.h"

namespace PELQ {

class MulityPopMessage;
class UIMaskPanel;

/// The one place through which code shows message boxes and short-lived overlays: confirm, one-button, three-choice
/// and quantity boxes (pages on the stack, each a fresh instance under a key that never repeats), the reward page,
/// toasts and the marquee, pop-up effects, the network wait mask and error box, the notice page and the fade mask.
class UIBoxManager {
public:
    static constexpr std::string_view kYesAndNoBox = "UIBox/YesAndNoBox@@";
    static constexpr std::string_view kOneButtonBox = "UIBox/OneButtonBox@@";
    static constexpr std::string_view kThreeBox = "UIBox/ThreeBox@@";
    static constexpr std::string_view kRewardPage = "RewardPage@@";
    static constexpr std::string_view kCostNumPage = "CostNumPage";
    static constexpr std::string_view kToastList = "ui/pages/uibox/MulityPopMessage";
    static constexpr std::string_view kNetMask = "ui/pages/uibox/NetMask";
    static constexpr std::string_view kNetError = "ui/pages/uibox/NetErrorBox";
    static constexpr std::string_view kWebPage = "ui/component/WebPage";
    static constexpr std::string_view kMaskPanel = "ui/component/UIMaskPanel";

    /// The manager, made on first use with its toast list.
    static UIBoxManager& Instance();
    static bool Exists() { return static_cast<bool>(m_Instance); }
    /// Destroys the toast list and forgets the manager.
    static void Release();

    // --- Message boxes ----------------------------------------------------------------------------------------------
    YesAndNoBox* CreatYesAndNoBox(std::string_view yes, std::string_view no, std::string_view content,
                                  Void_Bool callBack, bool isChange);
    YesAndNoBox* CreatYesAndNoBox(std::string_view content, Void_Bool callBack);
    /// Yes opens the recharge page.
    YesAndNoBox* CreatYesAndNoBoxBuyRuby(std::string_view content);
    OneButtonBox* CreatOneButtonBox(std::string_view btnName, std::string_view content, Void_Bool callBack);
    ThreeBox* CreatThreeBox(std::string_view one, std::string_view two, std::string_view three,
                            std::string_view content, Void_Int callBack);
    CostNumPage* CreatCostNumPage(std::string_view yes, std::string_view no, std::string_view content,
                                  CostNumPage::CostCall callBack, bool isChange);

    // --- Reward page ------------------------------------------------------------------------------------------------
    template <class DropList>
    UIPage* CreatRewardPage(const DropList& drops, Vector3 pos) {
        UIPage* page = OpenRewardPage(pos);
        if (auto* shower = dynamic_cast<RewardShower<DropList>*>(page)) shower->ShowRewards(drops);
        return page;
    }
    template <class DropList>
    UIPage* CreatRewardPage(const DropList& drops) {
        return CreatRewardPage(drops, Vector3{});
    }
    template <class DropList>
    void ShowRewardPage(Vector3 position, const DropList& list) {
        CreatRewardPage(list, position);
    }

    // --- Toasts -----------------------------------------------------------------------------------------------------
    void CreatePopMessage(std::string_view val);
    /// One toast a line.
    void CreateMulityPopMessage(std::string_view lines);
    void CreateMulityPopMessage(const std::vector<std::string>& val);
    void ShowTips(std::string_view info);
    bool IsShowTip() const;
    MulityPopMessage* ToastList() const;

    // --- Effects ----------------------------------------------------------------------------------------------------
    /// A pooled effect in front of everything, rising, for 3 seconds.
    engine::GameObject* CreatePopUIParticle(std::string_view url);
    /// A pooled effect under `parent`, one sorting step above it, for 3 seconds.
    engine::GameObject* CreateUIParticle(std::string_view url, engine::GameObject& parent);

    // --- Network ----------------------------------------------------------------------------------------------------
    /// Shows the wait mask unless it is shown; one clear removes it however often it was asked for.
    void CreateNetMask();
    void ClearNetMask();
    /// Shows the error box unless one is shown already, in which case the call is dropped with its callback.
    void CreatNetError(std::string_view btnName, std::string_view content, Void_Bool callBack);
    engine::GameObject* NetMask() const { return netMask.Get(); }
    engine::GameObject* NetError() const { return netError.Get(); }

    // --- Notice and fade --------------------------------------------------------------------------------------------
    void OpenGongGao(std::string_view url);
    void CloseGonggao();
    void CreatMaskPanel(int type, float time);
    void CreatGudeNextPage(int /*flag*/) {}
    UIMaskPanel* MaskPanel() const { return m_MaskAni.Get(); }

    std::int64_t BoxCount() const { return boxCount; }

private:
    void Init();
    std::string NextKey(std::string_view prefix);
    UIPage* OpenRewardPage(Vector3 pos);
    template <class Box>
    Box* OpenBox(std::string_view key) {
        return dynamic_cast<Box*>(UIPageManager::Instance().OpenPage(key, ""));
    }

    static inline std::unique_ptr<UIBoxManager> m_Instance;
    std::int64_t boxCount = 0;
    engine::Ref<MulityPopMessage> multipopMessage;
    engine::Ref<engine::GameObject> netError;
    engine::Ref<engine::GameObject> netMask;
    engine::Ref<NoticePanel> loginWeb;
    engine::Ref<UIMaskPanel> m_MaskAni;
};

}  // namespace PELQ
