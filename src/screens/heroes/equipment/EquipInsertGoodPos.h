#pragma once

#include <functional>
#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class CommonModelComponent;

/// One gem socket of a piece: the gem in it, or an empty frame with an add mark. A tap reports the gem and the
/// socket's index.
class EquipInsertGoodPos : public UIItemPool, public engine::PointerClickHandler {
public:
    using ClickCall = std::function<void(const std::string& goodId, int goodPos)>;

    void Describe(engine::Fields& fields) override;

    void Init(std::string gemId, int pos, ClickCall call);
    void OnPointerClick(engine::PointerEvent& event) override;

    engine::Ref<CommonModelComponent> component;
    engine::Ref<engine::GameObject> addMask;
    engine::Ref<engine::GameObject> redTip;
    std::string goodId;
    int goodPos = 0;
    ClickCall onClick;
};

}  // namespace PELQ
