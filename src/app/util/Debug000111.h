#pragma once

#include "engine/scene/Component.h"

namespace PELQ {

/// Mirrors three debugging flags of its scene object into the log front's switches, every frame.
class Debug000111 : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool showdebug = false;
    bool shownormal = false;
    bool showwarning = false;

protected:
    void OnFrame() override;
};

}  // namespace PELQ
