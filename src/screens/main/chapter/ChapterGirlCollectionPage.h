#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
struct DictChapterChapterModel;
struct DictChapterCopyModel;

/// The companion collection: one chapter climbed copy by copy, the boss of the next copy and the progress, and a
/// restart of the climb a few times a day.
class ChapterGirlCollectionPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void FreshUI();
    void Fight();
    /// Asks, then restarts the climb from the first copy.
    void AskReset();
    void OrderReset();

    /// The first companion collection chapter; null when the tables have none.
    static const DictChapterChapterModel* Chapter();
    /// The copy to fight next, or the last one when the climb is complete.
    static const DictChapterCopyModel* CurrentCopy();
    static bool RunComplete();

    engine::Ref<CommonModelComponent> boss;
    engine::Ref<engine::Text> bossName;
    engine::Ref<engine::Text> bossDesc;
    engine::Ref<engine::Text> bossSkillName;
    engine::Ref<engine::Text> bossSkillDesc;
    engine::Ref<engine::Text> remaindCount;
    engine::Ref<engine::Text> currentLev;
    engine::Ref<engine::GameObject> battleBtn;
    engine::Ref<engine::GameObject> resetBtn;
    engine::Ref<engine::GameObject> closeBtn;
    std::string dictChapterTypeEnum;
};

}  // namespace PELQ
