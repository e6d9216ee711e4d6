#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "ui/pool/ListItems.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

/// A row of the cave's level and title lists: its name, a mark while it is the chosen one, a veil while it is out of
/// reach, and the tap that chooses it.
class LevelListRow : public UIScroolRectItem {
public:
    void Describe(engine::Fields& fields) override;
    void OnClick() override;

    /// The row of that id among those the pool has handed out, or null.
    template <class T>
    static T* Find(UIItemPoolCtrl<T>& pool, int rowId) {
        for (int i = 0; i < pool.Count(); ++i) {
            T& item = *pool.items[static_cast<std::size_t>(i)];
            if (item.id == rowId) return &item;
        }
        return nullptr;
    }

    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::Text> lvName;
    int id = 0;
    std::function<void(LevelListRow&)> onClick;
};

}  // namespace PELQ
