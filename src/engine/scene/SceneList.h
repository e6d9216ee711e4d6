#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Scene;

/// The game's scenes, by name and by build index (the order in which they were added). A scene is a builder that
/// fills the scene with its objects. Loading one destroys every top-level object that is not kept across loads and then
/// runs the builder: the new objects' created hooks run inside the load, their start hooks before their first frame.
class SceneList {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneList(Scene& scene) : scene_(scene) {}

    /// Adds a scene and returns its build index. Throws std::invalid_argument for an empty or a taken name.
    int Add(std::string name, Builder build);
    int Count() const { return static_cast<int>(scenes_.size()); }
    /// The build index of the scene of that name, or -1.
    int IndexOf(std::string_view name) const;
    /// The name of the scene loaded last, empty before the first load; its build index, or -1.
    const std::string& ActiveName() const;
    int ActiveIndex() const { return active_; }

    /// Replaces the current scene at once. Throws std::out_of_range for an index or a name of no scene.
    void Load(int buildIndex);
    void Load(std::string_view name);
    /// Replaces the current scene at the start of the next frame; the answer is ready from then on, also when the
    /// builder failed (its exception is logged). Throws std::out_of_range for a name of no scene.
    std::shared_ptr<const Pending> LoadAsync(std::string_view name);

    /// Runs the loads asked for before this frame, in the order they were asked for; the application calls it at the
    /// start of every frame.
    void RunPendingLoads();

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    class Answer;
    struct Request {
        int index;
        std::shared_ptr<Answer> answer;
    };

    int Find(std::string_view name) const;

    Scene& scene_;
    std::vector<Entry> scenes_;
    std::vector<Request> pending_;
    int active_ = -1;
};

}  // namespace engine
