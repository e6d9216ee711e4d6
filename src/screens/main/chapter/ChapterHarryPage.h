#pragma once

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

/// A page for the sect's and the mount's forbidden grounds, which have no screen yet: it shows only its frame.
class ChapterHarryPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;

    engine::Ref<engine::GameObject> closeBtn;
};

}  // namespace PELQ
