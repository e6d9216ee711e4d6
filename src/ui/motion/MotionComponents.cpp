/*
 * Slides, shakes and scrolls interface objects and changes their look while pressed. The slide and
 * the ticker take their width from one helper, which falls back to the scene's screen width when
 * there is no UI manager. The shake advances by itself each frame, the slide is a routine that
 * ends in a tween, and the ticker moves only when `Tick` is called after `Init`.
 */
#include "ui/motion/MotionComponents.h"

#include <cmath>

#include "app/util/VetraTools.h"
#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/AssetFields.h"
#include "ui/root/UIManager.h"

namespace PELQ {

namespace {

float UIWidth(const engine::Component& component) {
    return UIManager::Exists() ? UIManager::Instance().GetUIWidth() : component.GetScene().ScreenSize().x;
}

}  // namespace

// --- MoveRoot -------------------------------------------------------------------------------------------------------

void MoveRoot::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("moveRoot", moveRoot);
}

void MoveRoot::Move(float delay, float duration) {
    moveRoot->SetAnchoredPosition({UIWidth(*this), moveRoot->AnchoredPosition().y});
    StartRoutine(Slide(delay, duration));
}

engine::Routine MoveRoot::Slide(float delay, float duration) {
    if (delay > 0) co_await engine::Seconds(delay);
    engine::MoveAnchoredXTo(*moveRoot, 0, duration);
}

// --- UIShake --------------------------------------------------------------------------------------------------------

void UIShake::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("shake", shake);
}

void UIShake::Shake() {
    shakeSwitch = true;
    shake = kStart;
    originalPos = Owner().LocalPosition();
}

void UIShake::OnFrame() {
    if (!shakeSwitch) return;
    const float r = App().RandomRange(0, 2 * shake);
    // Taking `shake` off a random number between 0 and twice `shake` centres the offset: at the
    // start x lies within 10 units either side of `originalPos`.
    Owner().SetLocalPosition({originalPos.x + r - shake, originalPos.y});
    // The decay counts frames, not seconds: from 10 it takes 56 divisions to fall below 0.05, so a
    // higher frame rate makes a shorter shake.
    shake /= 1.1F;
    if (shake < kEnd) {
        shake = 0;
        shakeSwitch = false;
        // The last offset was random, so the exact starting position is written back.
        Owner().SetLocalPosition(originalPos);
    }
}

// --- Press feedback -------------------------------------------------------------------------------------------------

void UISelectImageComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("target", target);
    fields.Value("normal", normal);
    fields.Value("pressed", pressed);
}

void UISelectImageComponent::OnStart() {
    target->SetSprite(normal);
}

void UISelectImageComponent::OnPointerDown(engine::PointerEvent& /*event*/) {
    target->SetSprite(pressed);
}

void UISelectImageComponent::OnPointerUp(engine::PointerEvent& /*event*/) {
    target->SetSprite(normal);
}

void UISelectImageComponent::OnPointerClick(engine::PointerEvent& /*event*/) {
    target->SetSprite(normal);
}

void UISelectScaleComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("target", target, engine::Need::Optional);
    fields.Value("normal", normal);
    fields.Value("press", press);
}

void UISelectScaleComponent::OnCreated() {
    // With no target linked the component scales its own object, which lets the pointer handlers
    // use `target` unchecked.
    if (!target) target = engine::Ref<engine::GameObject>(Owner());
}

void UISelectScaleComponent::OnPointerDown(engine::PointerEvent& /*event*/) {
    target->SetLocalScale(press);
}

void UISelectScaleComponent::OnPointerUp(engine::PointerEvent& /*event*/) {
    target->SetLocalScale(normal);
}

void UISelectScaleComponent::OnPointerClick(engine::PointerEvent& /*event*/) {
    target->SetLocalScale(normal);
}

// --- UISize ---------------------------------------------------------------------------------------------------------

void UISize::OnCreated() {
    engine::Scene& scene = GetScene();
    width = static_cast<float>(scene.ScreenPixels().width);
    height = static_cast<float>(scene.ScreenPixels().height);
    scene.SetMatchWidthOrHeight(UIManager::MatchFor(width, height));
}

// --- MoveDetail -----------------------------------------------------------------------------------------------------

void MoveDetail::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("maxHad", maxHad);
    fields.Value("itemSpace", itemSpace);
    fields.Value("detalSpeed", detalSpeed);
    fields.Link("prefabItem", prefabItem);
    fields.Link("grid", grid);
}

void MoveDetail::Init(TickerDrops& drops) {
    // The limit lies one spacing beyond the visible edge: a width of 640 and a spacing of 120 give
    // 320 + 120 = 440, so items join and leave out of sight.
    halfSize = UIWidth(*this) * 0.5F + itemSpace;
    for (const auto& item : currentMoveObject) {
        if (item) item->Destroy();
    }
    currentMoveObject.clear();
    drops_ = &drops;
    // Items enter on the side they move away from: a negative speed starts the row at the right,
    // at +440 in the example above.
    initPos = {MoveLeft() ? halfSize : -halfSize, 0};
    for (int i = 0; i < maxHad; ++i) AddRandomItem();
    // Runs the row ahead by half its length so that it does not start off screen. With the default
    // values that is 1 × 6 × 0.5 = 3 seconds, or 360 units to the left, which brings the head from
    // 440 to 80. `detalSpeed` must not be 0, as it is the divisor.
    Tick(std::fabs(itemSpace / detalSpeed) * static_cast<float>(maxHad) * 0.5F);
}

void MoveDetail::AddRandomItem() {
    const int index = drops_->RandomIndex(drops_->Count());
    engine::GameObject& item = GetScene().Copy(*prefabItem, grid.Get());
    VetraTools::SetCenterParent(item, grid.Get());
    item.SetActive(true);
    drops_->SetIcon(item, index);
    engine::Vec2 position = initPos;
    if (!currentMoveObject.empty()) {
        // The place is counted from the head, and the new item is not in the list yet: with the
        // head at 80 and six items it lands at 80 + 720 = 800, one spacing behind the tail at 680.
        const float offset = itemSpace * static_cast<float>(currentMoveObject.size());
        const engine::Vec2 head = currentMoveObject.front()->LocalPosition();
        position = {MoveLeft() ? head.x + offset : head.x - offset, head.y};
    }
    item.SetLocalPosition(position);
    currentMoveObject.emplace_back(item);
}

void MoveDetail::Tick(float seconds) {
    // A row without items stays empty, since new ones join only behind an existing tail.
    if (!drops_ || currentMoveObject.empty()) return;
    const float headX = currentMoveObject.front()->LocalPosition().x;
    // At most one item leaves and one joins per call, both judged by the positions before this
    // call's movement.
    if (MoveLeft() ? headX < -halfSize : headX > halfSize) {
        currentMoveObject.front()->Destroy();
        // Erasing from the front keeps the list in row order, on which the head and tail tests and
        // the placing of new items rely.
        currentMoveObject.erase(currentMoveObject.begin());
    }
    if (!currentMoveObject.empty()) {
        const float tailX = currentMoveObject.back()->LocalPosition().x;
        if (MoveLeft() ? tailX < halfSize : tailX > -halfSize) AddRandomItem();
    }
    for (const auto& item : currentMoveObject) {
        const engine::Vec2 at = item->LocalPosition();
        item->SetLocalPosition({at.x + detalSpeed * seconds, at.y});
    }
}

}  // namespace PELQ
