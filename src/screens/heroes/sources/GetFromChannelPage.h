#pragma once

#include <string>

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

struct DictSystemGetItemFromModel;

/// One source of an item: what it is, and the button that jumps there with the item's options.
class GetFromItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::string ops, const DictSystemGetItemFromModel& model);
    /// Runs the row's jump; a jump to recruitment while the zone keeps it closed only says so.
    void OnGotoClick();
    void FreshUI() {}
    void Clear() {}

    engine::Ref<engine::GameObject> gotoBtn;
    engine::Ref<engine::Text> text;
    const DictSystemGetItemFromModel* cModel = nullptr;
    std::string sops;

protected:
    void OnCreated() override;
};

/// Where an item comes from: one row for each source that its table row lists, then the idle battle's drops, as
/// the options "classId", "propId" and "objId" name it.
class GetFromChannelPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    engine::Ref<GetFromItem> copyItem;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<GetFromItem> pool;
    std::string classId;
    std::string propId;
    std::string objId;

private:
    void ShowSources();
};

}  // namespace PELQ
