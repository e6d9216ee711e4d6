#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GoodItemDetailComponent;

/// One gem the player holds, as the table describes it, with how many there are and the button that sets it.
class EquipInsertGoodItem : public UIItemPool {
public:
    using UseCall = std::function<void(const std::string& goodId)>;

    void Describe(engine::Fields& fields) override;

    void Init(std::string gemId, UseCall call);

    engine::Ref<GoodItemDetailComponent> component;
    engine::Ref<engine::GameObject> useBtn;
    engine::Ref<engine::Text> goodNum;
    UseCall onUse;
    std::string goodId;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
