/*
 * Lays a highlight over a target element and takes it away again. Both Show methods move the frame
 * with MoveOnto, which also stores the rectangle's pivot and size, and then set the word bubble,
 * hand and particle. The forced form adds shades, sign and mask and brings its hand up through a
 * delayed routine, while the free form shows the hand at once. Hide puts the pieces away, and the
 * skip operation hands over to the guide's driver or overlay.
 */
#include "guide/CoverSprites.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "guide/GuideExeUnitManager.h"
#include "guide/GuideManager.h"
#include "guide/GuideWidgets.h"

namespace PELQ {

// Only jumpPos is marked optional here. The shades, sign, mask, particle parent and bubble are
// used elsewhere without a test, so a layout has to provide them.
void CoverSprites::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("LeftTop", LeftTop);
    fields.Link("RightTop", RightTop);
    fields.Link("LeftBottom", LeftBottom);
    fields.Link("RightBottom", RightBottom);
    fields.Link("Mask", Mask);
    fields.Link("TargetSign", TargetSign);
    fields.Link("leftTopHand", leftTopHand);
    fields.Link("leftBottomHand", leftBottomHand);
    fields.Link("rightTopHand", rightTopHand);
    fields.Link("rightBottomHand", rightBottomHand);
    fields.Link("middleTopHand", middleTopHand);
    fields.Link("middleBottomHand", middleBottomHand);
    fields.Link("highLigthParticleSize", highLigthParticleSize);
    fields.Link("jumpBtn", jumpBtn);
    fields.Link("jumpPos", jumpPos, engine::Need::Optional);
    fields.Link("GuideSimpleSayWord", GuideSimpleSayWord);
    fields.Operation("OnSkipNewGuide", [this] { OnSkipNewGuide(); });
}

void CoverSprites::Activate(engine::GameObject* element, bool active) {
    if (element) element->SetActive(active);
}

// With pivot (0.5, 0.5) and size 100 by 40, LeftTop goes to (-50, -20), RightTop to (-50, 20),
// LeftBottom to (50, -20) and RightBottom to (50, 20). With pivot (0, 0) the same offsets run from
// (0, 0) to (100, 40).
void CoverSprites::MoveOnto(const GuideRect& rect, engine::GameObject& target) {
    piovtx = rect.piovtx;
    piovty = rect.piovty;
    w = rect.w;
    h = rect.h;
    // The frame's origin is the target's pivot, so each shade goes to the corner of the rectangle it starts from.
    LeftTop->SetLocalPosition({-piovtx * w, -piovty * h});
    RightTop->SetLocalPosition({-piovtx * w, h - h * piovty});
    LeftBottom->SetLocalPosition({w - w * piovtx, -piovty * h});
    RightBottom->SetLocalPosition({w - w * piovtx, h - h * piovty});
    Owner().SetWorldPosition(target.WorldPosition());
    // Hidden and shown again, so that its effects start afresh.
    Owner().SetActive(false);
    Owner().SetActive(true);
}

void CoverSprites::PinSkipButton() {
    // Copies a world position, so it runs after MoveOnto: a button that moves with the frame is
    // then put back at jumpPos.
    if (jumpPos && jumpBtn) jumpBtn->SetWorldPosition(jumpPos->WorldPosition());
}

void CoverSprites::ShowForceWithWord(const GuideRect& rect, engine::GameObject& target, const std::string& word,
                                     engine::Vec2 wordPos, int particleIndex, int handType, int anchorType,
                                     bool /*squareSpace*/, bool showSkipBtn) {
    // Comes first, because the sign below takes its pivot and size from the members this call
    // fills.
    MoveOnto(rect, target);
    TargetSign->SetActive(true);
    TargetSign->SetPivot({piovtx, piovty});
    // exLength is added once to the whole width and height: a target of 100 by 40 gets a sign of
    // 106 by 46.
    TargetSign->SetSizeDelta({w + exLength, h + exLength});
    TargetSign->SetLocalPosition({0, 0});
    ShowWord(word, wordPos, anchorType);
    // With an empty word, showSkipBtn is ignored and the button keeps the state it had.
    if (!word.empty()) jumpBtn->SetActive(showSkipBtn);
    PinSkipButton();
    LeftTop->SetActive(true);
    RightTop->SetActive(true);
    LeftBottom->SetActive(true);
    RightBottom->SetActive(true);
    Mask->SetActive(true);
    StartHand(handType);
    ShowParticle(particleIndex);
}

void CoverSprites::ShowForceWithWordFree(const GuideRect& rect, engine::GameObject& target, const std::string& word,
                                         engine::Vec2 wordPos, int particleIndex, int handType, int anchorType,
                                         bool /*squareSpace*/, engine::GameObject* page) {
    // An earlier forced highlight may have left the shades and the skip button on.
    LeftTop->SetActive(false);
    RightTop->SetActive(false);
    LeftBottom->SetActive(false);
    RightBottom->SetActive(false);
    jumpBtn->SetActive(false);
    MoveOnto(rect, target);
    ShowWord(word, wordPos, anchorType);
    ShowHandTypeFree(handType, page);
    ShowParticle(particleIndex);
}

void CoverSprites::StartHand(int handType) {
    // A highlight that follows quickly on another must not see the old one's hand come up beside its own.
    handRoutine_.Stop();
    // The routine runs on the overlay when one lies above this frame, otherwise on the frame
    // itself. handRoutine_ holds it in both cases, so one Stop reaches it.
    const engine::Ref<GuideManager> overlay = Owner().GetInParent<GuideManager>();
    if (overlay) {
        handRoutine_ = overlay->StartRoutine(ShowHandType(handType));
    } else {
        handRoutine_ = StartRoutine(ShowHandType(handType));
    }
}

// The old hand goes at the start and the new one comes up 0.1 seconds later in real time. The
// routine itself lasts another 0.1 seconds after that.
engine::Routine CoverSprites::ShowHandType(int handType) {
    HideHandType();
    co_await engine::RealSeconds(0.1);
    engine::GameObject* hand = HandOf(handType);
    if (hand) hand->SetActive(true);
    currentHand = hand ? engine::Ref<engine::GameObject>(*hand) : engine::Ref<engine::GameObject>();
    co_await engine::RealSeconds(0.1);
}

void CoverSprites::ShowHandTypeFree(int handType, engine::GameObject* /*page*/) {
    // A hand still waiting in the delayed routine would otherwise come up later beside this one.
    handRoutine_.Stop();
    HideHandType();
    engine::GameObject* hand = HandOf(handType);
    if (hand) hand->SetActive(true);
    currentHand = hand ? engine::Ref<engine::GameObject>(*hand) : engine::Ref<engine::GameObject>();
}

engine::GameObject* CoverSprites::HandOf(int handType) const {
    switch (static_cast<HandType>(handType)) {
        case HandType::LEFT_TOP: return leftTopHand.Get();
        case HandType::LEFT_BOTTOM: return leftBottomHand.Get();
        case HandType::RIGHT_TOP: return rightTopHand.Get();
        case HandType::RIGHT_BOTTOM: return rightBottomHand.Get();
        case HandType::MIDDLE_TOP: return middleTopHand.Get();
        case HandType::MIDDLE_BOTTOM: return middleBottomHand.Get();
        case HandType::NONE: return nullptr;
    }
    // The cast accepts any int, so a value such as 9 matches no case and ends here with no hand.
    return nullptr;
}

void CoverSprites::HideHandType() {
    // Goes through all six rather than currentHand alone, so the result does not depend on which
    // hand was recorded. currentHand itself is left unchanged.
    for (engine::GameObject* hand : {leftTopHand.Get(), leftBottomHand.Get(), rightTopHand.Get(), rightBottomHand.Get(),
                                     middleTopHand.Get(), middleBottomHand.Get()}) {
        Activate(hand, false);
    }
}

void CoverSprites::HideTarget() {
    TargetSign->SetActive(false);
}

// The index follows the order of the children: with three effects, 0 to 2 show one, and -1 or 3
// leaves them all off.
void CoverSprites::ShowParticle(int particleIndex) {
    const std::vector<engine::GameObject*> effects = highLigthParticleSize->Children();
    for (engine::GameObject* effect : effects) effect->SetActive(false);
    if (particleIndex >= 0 && particleIndex < static_cast<int>(effects.size())) {
        effects[static_cast<std::size_t>(particleIndex)]->SetActive(true);
    }
}

// An empty word hides the bubble, which also clears a word left by the previous highlight.
void CoverSprites::ShowWord(const std::string& word, engine::Vec2 wordPos, int anchorType) {
    engine::GameObject& bubble = GuideSimpleSayWord->Owner();
    if (word.empty()) {
        bubble.SetActive(false);
        return;
    }
    bubble.SetActive(true);
    GuideSimpleSayWord->SetAnthor(word, anchorType, wordPos);
    GuideSimpleSayWord->PlayFadeIn();
}

void CoverSprites::Hide() {
    TargetSign->SetActive(false);
    HideHandType();
    Mask->SetActive(false);
    Owner().SetLocalPosition({0, 0});
    Owner().SetActive(false);
    currentHand = {};
    // The bubble hangs from the overlay's root or an anchor, not from the frame, so it does not go with it.
    GuideSimpleSayWord->Owner().SetActive(false);
}

void CoverSprites::OnSkipNewGuide() {
    // A current driver is asked first, as it skips the cell it is running. The overlay is hidden
    // directly only when there is no driver, and with neither the call does nothing.
    if (GuideExeUnitManager* driver = GuideExeUnitManager::Current()) {
        driver->SkipGuideCell();
    } else if (GuideManager* overlay = GuideManager::Existing()) {
        overlay->HideGuide();
    }
}

}  // namespace PELQ
