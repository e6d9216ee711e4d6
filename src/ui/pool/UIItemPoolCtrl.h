#pragma once

#include <type_traits>
#include <vector>

#include "app/util/VetraTools.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "ui/pool/UIItemPool.h"

namespace PELQ {

/// A screen's pool of list items of class T. A list is refilled by `Hide` and then one `GetTaskItem` a row: items are
/// reused in making order, new ones are made only when the list is longer than ever before, and the rest stay hidden.
template <class T>
requires std::is_base_of_v<UIItemPool, T>
class UIItemPoolCtrl {
public:
    /// The next item, made from `prefab` centred under `parent` when every item is handed out; shown.
    T& GetTaskItem(engine::GameObject& parent, const T& prefab) {
        if (index >= static_cast<int>(items.size())) {
            engine::GameObject& clone = parent.GetScene().Copy(prefab.Owner(), &parent);
            VetraTools::SetCenterParent(clone, &parent);
            clone.SetActive(true);
            items.emplace_back(*clone.Get<T>());
        }
        T& item = *items[static_cast<std::size_t>(index)];
        item.Show();
        ++index;
        return item;
    }
    /// Hides every item made so far.
    void Hide() {
        for (const engine::Ref<T>& item : items) {
            if (item) item->Hide();
        }
        index = 0;
    }
    /// Items handed out since the last `Hide`.
    int Count() const { return index; }

    int index = 0;
    std::vector<engine::Ref<T>> items;
};

}  // namespace PELQ
