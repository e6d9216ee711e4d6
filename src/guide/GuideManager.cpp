/*
 * Owns the single tutorial overlay: a mask, a highlight panel and a line of page text. Instance
 * builds the overlay on first use, while Existing only looks it up, so hiding or asking about it
 * never creates one. Each show call first resets everything through HideGuide, then raises the
 * mask, then shows its own part. Boxes that must not open under the mask wait in a queue that the
 * driver empties every frame. Repeated clicks on the mask are counted as a way out of a guide that
 * is stuck.
 */
#include "guide/GuideManager.h"

#include "app/time/TimeUtil.h"
#include "app/util/VetraTools.h"
#include "base/Numbers.h"
#include "base/PELQDebug.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "guide/CoverSprites.h"
#include "guide/GuideExeUnit.h"
#include "guide/GuideExeUnitManager.h"
#include "guide/GuideWidgets.h"
#include "ui/root/UIManager.h"
#include "ui/tools/UITools.h"

namespace PELQ {

GuideManager* GuideManager::Instance() {
    if (instance_) return instance_.Get();
    engine::GameObject* root = UIManager::Instance().GetLayerRoot(UILayerEnum::GUIDER);
    engine::GameObject* made = UITools::LoadUIObject(kTemplate, nullptr);
    // Nothing is remembered on failure, so the next call tries to load again, and callers must be
    // ready for null.
    if (!made) return nullptr;
    const engine::Ref<GuideManager> overlay = made->Get<GuideManager>();
    if (!overlay) {
        PELQDebug::Error("the guide overlay \"" + std::string(kTemplate) + "\" has no GuideManager");
        made->Destroy();
        return nullptr;
    }
    engine::Canvas& canvas = UITools::AddMissingComponent<engine::Canvas>(*made);
    VetraTools::SetFullScreenParent(*made, root);
    UIManager::SetCanvasLayer(canvas, UILayerEnum::GUIDER, 0);
    // Set after the new parent is in place, so the overlay lies at the layer root's origin,
    // unturned and at scale 1.
    made->SetLocalPosition({0, 0});
    made->SetRotation(0);
    made->SetLocalScale(1);
    // Stored last, so Existing and Covers don't see an overlay that is still being set up.
    instance_ = overlay;
    return instance_.Get();
}

GuideManager* GuideManager::Existing() {
    return instance_.Get();
}

void GuideManager::DestroyInstance() {
    if (instance_) instance_->Owner().Destroy();
    instance_ = {};
    // Openers still waiting are dropped without being run.
    uncovered_.clear();
}

bool GuideManager::Covers() {
    const GuideManager* overlay = instance_.Get();
    return overlay && overlay->GuideMask && overlay->GuideMask->ActiveInHierarchy();
}

void GuideManager::WhenUncovered(std::function<void()> open) {
    if (!open) return;
    // An empty queue is required as well as a lifted mask; otherwise a new opener would overtake
    // those already waiting.
    if (!Covers() && uncovered_.empty()) {
        open();
        return;
    }
    uncovered_.push_back(std::move(open));
}

void GuideManager::RunUncovered() {
    // The mask is checked again before each opener, because the previous one may have raised it;
    // the rest then stay queued in order for a later call.
    while (!uncovered_.empty() && !Covers()) {
        // Taken out first: what it opens may wait for the mask again.
        const std::function<void()> open = std::move(uncovered_.front());
        uncovered_.erase(uncovered_.begin());
        open();
    }
}

void GuideManager::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("GuildCoverPanel", GuildCoverPanel);
    fields.Link("GuideMask", GuideMask);
    fields.Link("GuidePageStateWord", GuidePageStateWord);
    fields.Link("leftDownPos", leftDownPos);
    fields.Link("rightDownPos", rightDownPos);
    fields.Link("leftUpPos", leftUpPos);
    fields.Link("rightUpPos", rightUpPos);
    // Lets the loaded template reach the click handler by this name.
    fields.Operation("OnMaskClick", [this] { OnMaskClick(); });
}

double GuideManager::Now() {
    return RealTime::time();
}

void GuideManager::BringToFront() {
    Owner().SetAsLastSibling();
}

// A number outside the known anchors gives null, and so does a corner that isn't linked.
engine::GameObject* GuideManager::AnchorFor(int anchorType) {
    switch (static_cast<AnchorType>(anchorType)) {
        case AnchorType::Absolut: return &Owner();
        case AnchorType::LeftDown: return leftDownPos.Get();
        case AnchorType::RightDown: return rightDownPos.Get();
        case AnchorType::LeftUp: return leftUpPos.Get();
        case AnchorType::RightUp: return rightUpPos.Get();
    }
    return nullptr;
}

// Clears the catchers of both the highlight and the page text, so the previous guide's catchers
// don't linger when the next one is shown.
void GuideManager::ClearCatchers() {
    if (CoverSprites* frame = GuildCoverPanel.Get()) {
        if (auto catcher = frame->TargetSign->Get<GuideButtonHelper>()) catcher->ClearAll();
    }
    if (GuidePageStateWord) {
        if (auto catcher = GuidePageStateWord->Owner().Get<GuideButtonHelper>()) catcher->ClearAll();
    }
}

void GuideManager::HideGuide() {
    // Count and time restart with every reset, so clicks made during one guide don't count towards
    // skipping the next.
    maskClickCount = 0;
    maskTimer = Now();
    ClearCatchers();
    if (GuildCoverPanel) GuildCoverPanel->Hide();
    GuideMask->SetActive(false);
    GuidePageStateWord->Owner().SetActive(false);
}

void GuideManager::Mask(bool maskShow) {
    // Even when the mask is being raised, this hides the highlight and the text, so whatever is to
    // be seen must be shown after Mask.
    HideGuide();
    maskTimer = Now();
    GuideMask->SetActive(maskShow);
}

void GuideManager::ShowNewGuide(engine::GameObject& colliderTarget, const std::string& word, engine::Vec2 wordPos,
                                int particleIndex, int handType, int anchorType, bool /*squareSpace*/,
                                bool showSkipBtn) {
    BringToFront();
    HideGuide();
    Mask(true);
    // The declared size of the target's layout, not what it draws.
    const GuideRect rect{colliderTarget.Pivot().x, colliderTarget.Pivot().y, colliderTarget.SizeDelta().x,
                         colliderTarget.SizeDelta().y};
    // Has to follow Mask(true), whose reset would hide the panel again.
    GuildCoverPanel->ShowForceWithWord(rect, colliderTarget, word, wordPos, particleIndex, handType, anchorType, false,
                                       showSkipBtn);
}

void GuideManager::ShowPageState(const std::string& stateWord, engine::Vec2 wordPos, int anchorType) {
    BringToFront();
    HideGuide();
    Mask(true);
    // Comes last for the same reason: the reset inside Mask switches the text's object off.
    ShowPageStateWord(stateWord, wordPos, anchorType);
}

void GuideManager::ShowPageStateWord(const std::string& word, engine::Vec2 wordPos, int anchorType) {
    GuidePageStateWord->Owner().SetActive(true);
    GuidePageStateWord->SetAnthor(word, anchorType, wordPos);
    GuidePageStateWord->PlayFadeIn();
}

// Despite its name it destroys nothing: only the highlight is hidden, and the mask and the page
// text stay as they are.
void GuideManager::DestroyPanel() {
    if (GuildCoverPanel) GuildCoverPanel->Hide();
}

void GuideManager::OnMaskClick() {
    ++maskClickCount;
    // Clicks below the limit are only counted; from the limit on, each further click logs an
    // error.
    if (maskClickCount < MAX_CLICK_COUNT) return;
    GuideExeUnitManager* driver = GuideExeUnitManager::Current();
    GuideExeUnit* unit = driver ? driver->currentGuideUnit : nullptr;
    std::string text = "mask click count:" + base::ToString(maskClickCount);
    if (unit) {
        text += " big unit:" + base::ToString(unit->unitId());
        if (unit->currentStep) text += " small step:" + base::ToString(unit->currentStep->modelData.guide_step_id);
        // The early return already guarantees the count, so the time since the last reset decides.
        // If the limit is reached too soon, the guide stays up, and a later click skips it once
        // more than MAX_MASK_TIMER has passed.
        const bool skip = maskClickCount > MAX_CLICK_COUNT - 1 && Now() - maskTimer > MAX_MASK_TIMER;
        if (skip) text += "clicked max and max time,so force skip guide";
        PELQDebug::Error(text);
        // Goes through the driver, so the unit is also marked done and reported instead of
        // starting again on a later frame.
        if (skip) driver->SkipGuideCell();
        return;
    }
    PELQDebug::Error(text);
    PELQDebug::Error("big unit is null,so force hide guide");
    // With no unit to skip, the overlay is hidden as soon as the click limit is reached, whatever
    // time has passed; this also sets the count back to 0.
    HideGuide();
}

}  // namespace PELQ
