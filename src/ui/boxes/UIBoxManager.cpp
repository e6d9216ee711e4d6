/*
 * Opens boxes and overlays and hands callbacks on to them. Message boxes and the reward page go
 * through UIPageManager as pages, while toasts, masks, the network error box and the notice are
 * loaded under roots of UIManager, and effects come from a pool. The manager keeps Refs to the
 * overlays and tests them before use, so a missing one makes a call do nothing or load it afresh.
 * When a message box cannot be opened, its callback is dropped and the caller gets null.
 */
#include "ui/boxes/UIBoxManager.h"

#include "app/util/VetraTools.h"
#include "base/Log.h"
#include "engine/draw/Canvas.h"
#include "resources/pool/GameObjectPoolManager.h"
#include "ui/boxes/NetErrorBox.h"
#include "ui/mask/UIMaskPanel.h"
#include "ui/motion/MoveToTop.h"
#include "ui/root/UIManager.h"
#include "ui/root/UISortEffectComponent.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/UIEffects.h"
#include "ui/tools/UISound.h"
#include "ui/tools/UITools.h"

namespace PELQ {

namespace {

constexpr float kEffectSeconds = 3;

}  // namespace

UIBoxManager& UIBoxManager::Instance() {
    if (!m_Instance) {
        // Stored before Init runs, so that a call back into Instance() from there finds this
        // manager instead of making a second one.
        m_Instance = std::make_unique<UIBoxManager>();
        m_Instance->Init();
    }
    return *m_Instance;
}

void UIBoxManager::Release() {
    if (!m_Instance) return;
    // The toast list is a scene object that the manager only refers to, so it has to be destroyed
    // separately. A later Instance() loads a new list and counts boxes from 1 again.
    if (MulityPopMessage* toasts = m_Instance->multipopMessage.Get()) toasts->Owner().Destroy();
    m_Instance.reset();
}

void UIBoxManager::Init() {
    boxCount = 0;
    engine::GameObject* list = UITools::LoadUIObject(kToastList, UIManager::Instance().rootAttention.Get());
    if (list) multipopMessage = list->Get<MulityPopMessage>();
    // A failed load is logged here and the manager stays usable; its toast calls then do nothing.
    if (!multipopMessage) base::LogError("the toast list \"" + std::string(kToastList) + "\" did not load");
}

std::string UIBoxManager::NextKey(std::string_view prefix) {
    // One counter serves all prefixes: after "UIBox/YesAndNoBox@@1" a reward page gets
    // "RewardPage@@2". A second confirm box therefore does not ask for the first one's key.
    ++boxCount;
    return std::string(prefix) + std::to_string(boxCount);
}

// --- Message boxes --------------------------------------------------------------------------------------------------

YesAndNoBox* UIBoxManager::CreatYesAndNoBox(std::string_view yes, std::string_view no, std::string_view content,
                                            Void_Bool callBack, bool isChange) {
    // OpenBox yields null both when no page opens and when the page is of another class.
    auto* box = OpenBox<YesAndNoBox>(NextKey(kYesAndNoBox));
    if (box) box->Init(yes, no, content, std::move(callBack), isChange);
    return box;
}

YesAndNoBox* UIBoxManager::CreatYesAndNoBox(std::string_view content, Void_Bool callBack) {
    // The labels read OK and Cancel, with OK on the left because isChange is false.
    return CreatYesAndNoBox("确定", "取消", content, std::move(callBack), false);
}

YesAndNoBox* UIBoxManager::CreatYesAndNoBoxBuyRuby(std::string_view content) {
    static const Void_Bool buyRuby = [](bool yes) {
        // The answer arrives after the box's Close, so the recharge page is requested only then; a
        // no does nothing further.
        if (yes) UIPageManager::Instance().OpenPage("RechargeRubyPage", "");
    };
    return CreatYesAndNoBox(content, buyRuby);
}

OneButtonBox* UIBoxManager::CreatOneButtonBox(std::string_view btnName, std::string_view content, Void_Bool callBack) {
    auto* box = OpenBox<OneButtonBox>(NextKey(kOneButtonBox));
    if (box) box->Init(btnName, content, std::move(callBack));
    return box;
}

ThreeBox* UIBoxManager::CreatThreeBox(std::string_view one, std::string_view two, std::string_view three,
                                      std::string_view content, Void_Int callBack) {
    auto* box = OpenBox<ThreeBox>(NextKey(kThreeBox));
    if (box) box->Init(one, two, three, content, std::move(callBack));
    return box;
}

CostNumPage* UIBoxManager::CreatCostNumPage(std::string_view yes, std::string_view no, std::string_view content,
                                            CostNumPage::CostCall callBack, bool isChange) {
    // The key carries no number here, so each quantity box asks for the same page key. InitCost
    // sets no unit price; the caller gives it to SetCostNum on the returned box.
    auto* box = OpenBox<CostNumPage>(kCostNumPage);
    if (box) box->InitCost(yes, no, content, std::move(callBack), isChange);
    return box;
}

UIPage* UIBoxManager::OpenRewardPage(Vector3 pos) {
    // The sound plays before the page is requested, and so even if none opens. CreatRewardPage
    // then fills the page only if it implements RewardShower for that exact list type.
    UISound::PlayClip("audio/ui/Get_reward");
    return UIPageManager::Instance().OpenPage(NextKey(kRewardPage), "", pos);
}

// --- Toasts ---------------------------------------------------------------------------------------------------------

MulityPopMessage* UIBoxManager::ToastList() const {
    return multipopMessage.Get();
}

void UIBoxManager::CreatePopMessage(std::string_view val) {
    if (MulityPopMessage* toasts = ToastList()) toasts->ShowMessage(val);
}

void UIBoxManager::CreateMulityPopMessage(std::string_view lines) {
    if (MulityPopMessage* toasts = ToastList()) toasts->ShowLines(lines);
}

void UIBoxManager::CreateMulityPopMessage(const std::vector<std::string>& val) {
    if (MulityPopMessage* toasts = ToastList()) toasts->ShowMessage(val);
}

void UIBoxManager::ShowTips(std::string_view info) {
    if (MulityPopMessage* toasts = ToastList()) toasts->ShowTip(info);
}

bool UIBoxManager::IsShowTip() const {
    const MulityPopMessage* toasts = ToastList();
    return toasts && toasts->IsShowTip();
}

// --- Effects --------------------------------------------------------------------------------------------------------

engine::GameObject* UIBoxManager::CreatePopUIParticle(std::string_view url) {
    engine::Scene& scene = UITools::Scene();
    engine::GameObject* effect = UIEffects::Spawn(scene, url);
    if (!effect) return nullptr;
    VetraTools::SetParent(*effect, UIManager::Instance().rootAttention.Get());
    // A pooled effect may come back with the component from an earlier use, so it is added only
    // when missing.
    if (!effect->Get<UISortEffectComponent>()) {
        auto& sorting = effect->Add<UISortEffectComponent>();
        sorting.orderSort = 1;
        sorting.sortLayerName = "Attention";
    }
    effect->Get<UISortEffectComponent>()->FreshRenderSorrOrder();
    effect->GetOrAdd<MoveToTop>().Move();
    // The object returns to the pool after kEffectSeconds, so a caller must not hold on to the
    // returned pointer for longer.
    GameObjectPoolManager::Instance(scene).Unspawn(effect, kEffectSeconds);
    return effect;
}

engine::GameObject* UIBoxManager::CreateUIParticle(std::string_view url, engine::GameObject& parent) {
    engine::Scene& scene = UITools::Scene();
    engine::GameObject* effect = UIEffects::Spawn(scene, url);
    if (!effect) return nullptr;
    VetraTools::SetParent(*effect, &parent);
    if (!effect->Get<UISortEffectComponent>()) {
        auto& sorting = effect->Add<UISortEffectComponent>();
        // The effect sorts on the layer of the parent's canvas, one step up: order 20 gives 21.
        // Without a canvas the component keeps its own defaults.
        if (const auto canvas = parent.GetInParent<engine::Canvas>()) {
            sorting.sortLayerName = canvas->SortingLayer();
            sorting.orderSort = canvas->Order() + 1;
        }
    }
    effect->Get<UISortEffectComponent>()->FreshRenderSorrOrder();
    GameObjectPoolManager::Instance(scene).Unspawn(effect, kEffectSeconds);
    return effect;
}

// --- Network --------------------------------------------------------------------------------------------------------

void UIBoxManager::CreateNetMask() {
    if (netMask) return;
    engine::GameObject* root = UIManager::Instance().rootNetwork.Get();
    engine::GameObject* mask = UITools::LoadUIObject(kNetMask, root);
    if (!mask) return;
    VetraTools::SetFullScreenParent(*mask, root);
    // Recorded only after a successful load, so that the next call tries again after a failed one.
    netMask = engine::Ref<engine::GameObject>(mask);
}

void UIBoxManager::ClearNetMask() {
    if (engine::GameObject* mask = netMask.Get()) mask->Destroy();
    // Emptied at once, so the guard in CreateNetMask lets the next request through.
    netMask = nullptr;
}

void UIBoxManager::CreatNetError(std::string_view btnName, std::string_view content, Void_Bool callBack) {
    // Nothing here resets netError, so the guard depends on a Ref to a destroyed box testing as
    // empty. NetErrorBox destroys its object before answering, which lets the callback ask for a
    // new box.
    if (netError) return;
    engine::GameObject* root = UIManager::Instance().rootNetwork.Get();
    engine::GameObject* box = UITools::LoadUIObject(kNetError, root);
    if (!box) return;
    VetraTools::SetFullScreenParent(*box, root);
    netError = engine::Ref<engine::GameObject>(box);
    if (const auto error = box->Get<NetErrorBox>()) error->Init(btnName, content, std::move(callBack));
}

// --- Notice and fade ------------------------------------------------------------------------------------------------

void UIBoxManager::OpenGongGao(std::string_view url) {
    base::LogWarning("OpenGongGao:" + std::string(url));
    // An earlier notice is closed before loginWeb is overwritten, since that Ref is the manager's
    // only hold on it.
    CloseGonggao();
    engine::GameObject* root = UIManager::Instance().rootPlatform.Get();
    engine::GameObject* page = UITools::LoadUIObject(kWebPage, root);
    if (!page) return;
    VetraTools::SetFullScreenParent(*page, root);
    loginWeb = page->Get<NoticePanel>();
    if (!loginWeb) {
        // A frame without its panel could never be closed.
        base::LogError("the notice page \"" + std::string(kWebPage) + "\" has no notice panel");
        page->Destroy();
        return;
    }
    loginWeb->Show(url);
}

void UIBoxManager::CloseGonggao() {
    if (loginWeb) loginWeb->OnCloseWeb();
}

void UIBoxManager::CreatMaskPanel(int type, float time) {
    // The panel is loaded on first use and kept; while it exists, further calls only run Init on
    // it again.
    if (!m_MaskAni) {
        engine::GameObject* panel = UITools::LoadUIObject(kMaskPanel, UIManager::Instance().rootGuider.Get());
        if (!panel) return;
        m_MaskAni = panel->Get<UIMaskPanel>();
        if (!m_MaskAni) return;
    }
    m_MaskAni->Init(type, time);
}

}  // namespace PELQ
