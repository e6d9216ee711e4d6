#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
struct DictChapterChapterModel;

/// One chapter of a scene: its name, what its copies drop, the face of its first enemy, and the button that makes
/// it the idle battle's chapter.
class ExchangeNormalChapterItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const DictChapterChapterModel& row);
    /// Makes the chapter the current one: refused while locked or already current, else one state-sync request,
    /// after whose answer every page above the main page closes and the idle battle leaves its ordinary fight.
    void Choose();

    engine::Ref<engine::Text> chpaterName;
    engine::Ref<engine::Text> chapterCopyDrop;
    engine::Ref<CommonModelComponent> icon;
    engine::Ref<engine::GameObject> btn;
    const DictChapterChapterModel* chapter = nullptr;

protected:
    void OnCreated() override;
};

/// The unlocked chapters of one scene, made one a frame, so that a long scene never stalls a frame.
class ExchangeNormalChapterPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    engine::Ref<ExchangeNormalChapterItem> chapterItem;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<ExchangeNormalChapterItem> pool;
    std::string sceneId;
    engine::RoutineHandle rows;
};

}  // namespace PELQ
