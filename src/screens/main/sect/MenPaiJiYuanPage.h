#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/ListItems.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

struct DictMenpaiMenpaiDataModel;

/// One sect that the player has met by chance; a tap opens its page.
class MenPaiItem : public UIScroolRectItem {
public:
    void Describe(engine::Fields& fields) override;
    void Init(int menpaiId, std::function<void(MenPaiItem&)> callback);
    void OnClick() override;

    engine::Ref<engine::Text> manpaiName;
    engine::Ref<engine::Text> menpaiDesc;
    std::function<void(MenPaiItem&)> onClick;
    const DictMenpaiMenpaiDataModel* modelData = nullptr;
};

/// The sects met by chance, with the player's affinity points and fame; from here a sect's page is reached and
/// joined.
class MenPaiJiYuanPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshUI();

    engine::Ref<engine::Grid> grid;
    engine::Ref<MenPaiItem> menpaiItem;
    engine::Ref<engine::Text> sayJiyuan;
    engine::Ref<engine::Text> menpaijiyuan;
    engine::Ref<engine::Text> currentmingshen;
    engine::Ref<engine::GameObject> closeBtn;

    UIItemPoolCtrl<MenPaiItem> pool;
};

}  // namespace PELQ
