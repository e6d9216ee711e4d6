#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class Text;
}

namespace PELQ {

/// One line of a produce list: an item's coloured name and a figure beside it, such as what the running cave
/// activity yields of it a year, or how many days a comprehension has run.
class DongFuProduceItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;

    /// Sets both texts.
    void Set(std::string name, std::string num);

    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> produceNum;
};

}  // namespace PELQ
