/*
 * Keeps an append-only table of scene builders and switches scenes by clearing the current one and
 * running a builder. `Load` does so at once; `LoadAsync` only queues the index with an answer, and
 * `RunPendingLoads` later passes it to the same `Load` and marks the answer ready. Names are
 * resolved to indices when the call is made, and these stay valid because entries are never
 * removed.
 */
#include "engine/scene/SceneList.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneList::Answer final : public Pending {
public:
    bool Ready() const override { return ready; }
    bool ready = false;
};

int SceneList::Add(std::string name, Builder build) {
    if (name.empty()) throw std::invalid_argument("a scene needs a name");
    if (IndexOf(name) >= 0) throw std::invalid_argument("there is already a scene \"" + name + "\"");
    scenes_.push_back({std::move(name), std::move(build)});
    return Count() - 1;
}

int SceneList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SceneList::Find(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) throw std::out_of_range("there is no scene \"" + std::string(name) + "\"");
    return index;
}

const std::string& SceneList::ActiveName() const {
    // Static, because a reference to it is returned. The name of a loaded scene is referred to
    // inside `scenes_`, so that reference holds only until the next `Add`, which can move the
    // entries.
    static const std::string none;
    return active_ < 0 ? none : scenes_[static_cast<std::size_t>(active_)].name;
}

void SceneList::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Count()) {
        throw std::out_of_range("there is no scene with build index " + std::to_string(buildIndex));
    }
    // Copied, because the builder may add scenes.
    const Builder build = scenes_[static_cast<std::size_t>(buildIndex)].build;
    scene_.DestroyForLoad();
    // Set before the builder runs, so that the builder, and the log entry for one that throws, see
    // the new scene's name.
    active_ = buildIndex;
    if (build) build(scene_);
}

void SceneList::Load(std::string_view name) {
    Load(Find(name));
}

std::shared_ptr<const Pending> SceneList::LoadAsync(std::string_view name) {
    auto answer = std::make_shared<Answer>();
    // An unknown name throws here, before anything is queued.
    pending_.push_back({Find(name), answer});
    return answer;
}

void SceneList::RunPendingLoads() {
    // A builder may ask for further loads: they wait for the next frame.
    const std::vector<Request> requests = std::exchange(pending_, {});
    for (const Request& request : requests) {
        try {
            Load(request.index);
        } catch (const std::exception& error) {
            base::LogException(error.what(), "loading the scene \"" + ActiveName() + "\"");
        }
        request.answer->ready = true;
    }
}

}  // namespace engine
