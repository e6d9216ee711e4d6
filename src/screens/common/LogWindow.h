#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Grid;
class ScrollView;
}  // namespace engine

namespace PELQ {

class GameObjectPool;

/// A fixed-height window of the newest text lines, as the battle, cave, sect and secret realm logs show them: lines
/// come from a pool of copies of the line template, the grid grows with them from its least height to the full
/// window, and once full the oldest lines drop off the top. The window never holds more than `maxItemCount` lines,
/// even when one post brings more: then only its last lines are kept.
class LogWindow : public engine::Component {
public:
    LogWindow();
    ~LogWindow() override;
    void Describe(engine::Fields& fields) override;

    /// Adds the lines of `text` (split at line breaks, empty ones dropped), setting the window up first if needed.
    void AddLines(std::string_view text);
    /// Takes every line away, back to the least height, for a screen that posts its whole log afresh.
    void Clear();
    /// The texts of the shown lines, oldest first.
    std::vector<std::string> LineTexts() const;

    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> battleInfoItem;
    int maxItemCount = 4;
    int minItemCount = 4;
    int gridMaxHeight = 500;
    int girdMinHeight = 80;
    std::vector<engine::Ref<engine::GameObject>> battleInfoItems;
    engine::Ref<engine::ScrollView> rect;

protected:
    /// Once: hides the template, makes the pool with ten lines, derives the line counts from the heights and the
    /// cell height, finds the scroll view above and sets the least height.
    void SetUp();
    bool IsSetUp() const { return pool_ != nullptr; }
    /// The idle lines of the pool wait outside the window; they go with it.
    void OnDestroyed() override;

private:
    engine::GameObject& NewLine();
    static void SetLineText(engine::GameObject& line, std::string text);

    std::unique_ptr<GameObjectPool> pool_;
};

}  // namespace PELQ
