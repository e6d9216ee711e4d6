#pragma once

#include <string>

#include "engine/draw/DrawKinds.h"
#include "engine/scene/Component.h"

namespace engine {

/// A drawing root: what lies below it is drawn in tree order, and the canvases of the scene are drawn by sorting layer,
/// then order, then tree order. A nested canvas draws with its parent canvas unless it overrides the sorting.
class Canvas : public Component {
public:
    Canvas() { ClaimKind(ComponentKindOf<Canvas>::kKind); }

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting);
    const std::string& SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string layer);
    int Order() const { return order_; }
    void SetOrder(int order);

    void Describe(Fields& fields) override;

private:
    bool overrideSorting_ = false;
    std::string sortingLayer_ = "Default";
    int order_ = 0;
};

/// Puts what lies below it (an effect such as a particle system or a frame animation) on its own sorting layer and
/// order, so that it interleaves with the canvases.
class EffectSorting : public Component {
public:
    EffectSorting() { ClaimKind(ComponentKindOf<EffectSorting>::kKind); }

    const std::string& SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string layer);
    int Order() const { return order_; }
    void SetOrder(int order);

    void Describe(Fields& fields) override;

private:
    std::string sortingLayer_ = "Default";
    int order_ = 0;
};

/// Multiplies the alpha of what lies below it, and can keep it from input. Alpha 0 still blocks input.
class CanvasGroup : public Component {
public:
    CanvasGroup() { ClaimKind(ComponentKindOf<CanvasGroup>::kKind); }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);

    void Describe(Fields& fields) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

/// Clips what lies below it to its rectangle, for drawing and for hit tests.
class Clip : public Component {
public:
    Clip() { ClaimKind(ComponentKindOf<Clip>::kKind); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
