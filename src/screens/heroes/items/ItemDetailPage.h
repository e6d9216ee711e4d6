#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class ItemDetailComponent;

/// The page that any reward cell opens: the description of one item reference, given as the options "classId",
/// "propId" and "objId", with a button that lists where the item comes from.
class ItemDetailPage : public UIPage {
public:
    static constexpr std::string_view kGetFromPage = "GetFromChannelPage";

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    engine::Ref<engine::GameObject> detailComponentParent;
    engine::Ref<ItemDetailComponent> detailComponent;
    engine::Ref<engine::GameObject> getBtn;
    engine::Ref<engine::GameObject> closeBtn;
    std::string classId;
    std::string propId;
    std::string objId;

private:
    void ShowItem();
    void OpenGetFrom(engine::GameObject& button) const;
};

}  // namespace PELQ
