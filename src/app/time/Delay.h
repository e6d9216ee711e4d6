#pragma once

#include "engine/scene/Component.h"

namespace PELQ {

/// Keeps its object and all below it hidden for a while after the scene starts.
class Delay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void DelayFunc();

    float delayTime = 1;

protected:
    void OnStart() override;
};

}  // namespace PELQ
