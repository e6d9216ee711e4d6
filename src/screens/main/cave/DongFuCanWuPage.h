#pragma once

#include <functional>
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
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
struct DictPlayerDongfuCanwuModel;

/// One activity of the cave list: the book that teaches it, what it does, whether it is learnt, and the button that
/// studies it or runs it.
class DongFuCanWuItem : public UIItemPool {
public:
    using OnClick = std::function<void(const std::string& id, bool forceCanwu)>;

    void Describe(engine::Fields& fields) override;
    void Init(const DictPlayerDongfuCanwuModel& row, const std::string& openType, bool learnt, OnClick onClick);

    engine::Ref<CommonModelComponent> itemDetailComponent;
    engine::Ref<engine::GameObject> canwuBtn;
    engine::Ref<engine::Text> canwuBtnText;
    engine::Ref<engine::Text> canwuState;
    engine::Ref<engine::Text> goodName;
    engine::Ref<engine::Text> produceDetail;
    const DictPlayerDongfuCanwuModel* model = nullptr;
    OnClick onClick;
    bool forceCanwu = false;
};

/// The cave's activities of one kind, five to a list page, or every activity for comprehension. A row starts a
/// retreat: the page first asks the cave whether it would refuse, and only then offers to end the running one.
class DongFuCanWuPage : public UIPage {
public:
    static constexpr int everyCountByPage = 5;

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    /// The rows of a list in the order shown: for "canwu" every row, unlearnt first; else the rows of that kind,
    /// learnt first.
    static std::vector<const DictPlayerDongfuCanwuModel*> SortedModels(const std::string& openType);
    void OnClickItem(const std::string& id, bool forceCanwu);
    void ShowListPage(int index);

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<DongFuCanWuItem> copyItem;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> rightBtn;
    engine::Ref<engine::Text> currentPageIndexText;

    UIItemPoolCtrl<DongFuCanWuItem> pool;
    std::string openType = "canwu";
    int currentPageIndex = 0;
    int maxPageIndex = 0;
    std::vector<const DictPlayerDongfuCanwuModel*> models;

private:
    void BuildList();
    void Start(const std::string& kind, const std::string& id);
};

}  // namespace PELQ
