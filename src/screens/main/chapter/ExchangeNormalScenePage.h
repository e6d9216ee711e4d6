#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

struct DictChapterSceneModel;

/// One scene of the chapter choice: its name over its landscape, and the button that either lists its chapters or
/// opens its boss copies.
class ExchangeNormalSceneItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const DictChapterSceneModel& scene);

    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::TextureImage> scene;
    engine::Ref<engine::GameObject> btnExchange;
    engine::Ref<engine::GameObject> btnQuickBattle;
    const DictChapterSceneModel* sceneModel = nullptr;

protected:
    void OnCreated() override;
};

/// The scenes that hold an unlocked normal chapter, in the order of their first unlocked chapter. Opened to change
/// the idle battle's chapter (`exchange` true) or to sweep a scene's bosses.
class ExchangeNormalScenePage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    /// The scene ids of the unlocked normal chapters, each once, by the order of their first chapter.
    static std::vector<std::string> UnlockedSceneIds();

    engine::Ref<ExchangeNormalSceneItem> chapterItem;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<ExchangeNormalSceneItem> pool;
    bool exchange = false;
};

}  // namespace PELQ
