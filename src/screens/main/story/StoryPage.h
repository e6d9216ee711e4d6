#pragma once

#include <vector>

#include "app/time/TimeUtil.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

struct DictRenwuStoryModel;

/// A chapter's boss story: lines spoken by the player's main hero on the left or by other heroes on the right, one
/// a tap, with all scaled time stopped while the page is open, so that the fights wait for the story.
class StoryPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    /// Shows the first line; at least one line is given.
    void ShowStoryById(std::vector<const DictRenwuStoryModel*> lines);
    /// The next line, or the end of the story after the last.
    void NextLine();

    engine::Ref<engine::Text> content;
    engine::Ref<engine::TextureImage> leftHead;
    engine::Ref<engine::Text> leftName;
    engine::Ref<engine::TextureImage> rightHead;
    engine::Ref<engine::Text> rightName;
    engine::Ref<engine::GameObject> netxBtn;

    TimeUtil::Request recordScale;
    std::vector<const DictRenwuStoryModel*> currentSubDetails;
    int currentIndex = 0;

private:
    void ShowLine(const DictRenwuStoryModel& line);
};

}  // namespace PELQ
