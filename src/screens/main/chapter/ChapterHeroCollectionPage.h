#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class ChapterHeroCollectionPage;
class CommonModelComponent;
struct DictChapterChapterModel;

/// One copy offered today: the picture of the hero its boss is based on, and the button that chooses it. A tap
/// elsewhere on it previews the hero.
class ChapterHeroCollectionSelectItem : public engine::Component {
public:
    using OnClick = std::function<void(ChapterHeroCollectionSelectItem&)>;

    void Describe(engine::Fields& fields) override;
    void Init(const std::string& copyId, OnClick callback);

    engine::Ref<CommonModelComponent> heroIcon;
    engine::Ref<engine::GameObject> checkDetail;
    std::string copyId;
    OnClick onClick;

protected:
    void OnCreated() override;
};

/// The day's offer: copies drawn once a day from the hero collection, one of which the player chooses for the day.
class ChapterHeroCollectionSelectPart : public engine::Component {
public:
    static constexpr int kOffered = 6;

    void Describe(engine::Fields& fields) override;

    void Open();
    void Close();
    void FreshUI();
    /// Draws the day's copies, distinct, as many as the chapter has up to six, stores them and gives them at once.
    std::vector<std::string> RandomHeroCollectionCopyIds();
    /// Draws `min(offered, candidates)` distinct ids in drawing order, one draw of the shared generator at a time.
    static std::vector<std::string> Draw(const std::vector<std::string>& candidates, int offered);
    /// Chooses the copy for the rest of the day.
    void SelectCopyId(const std::string& copyId);

    engine::Ref<engine::Grid> grid;
    std::vector<engine::Ref<ChapterHeroCollectionSelectItem>> items;
    engine::Ref<ChapterHeroCollectionPage> root;

protected:
    void OnCreated() override;

private:
    void Choose(const ChapterHeroCollectionSelectItem& item);
};

/// The chosen copy's boss, the fights left today over the whole chapter, and the fight.
class ChapterHeroCollectionPart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Open(const std::string& copyId);
    void Close();
    void FreshUI();
    void Fight();

    engine::Ref<CommonModelComponent> boss;
    engine::Ref<engine::Text> bossName;
    engine::Ref<engine::Text> bossDesc;
    engine::Ref<engine::Text> bossSkillName;
    engine::Ref<engine::Text> bossSkillDesc;
    engine::Ref<engine::Text> remaindCount;
    engine::Ref<engine::GameObject> battleBtn;
    std::string copyId;

protected:
    void OnCreated() override;
};

/// The hero collection: six copies a day to choose from, then the chosen one's boss to fight a few times a day.
class ChapterHeroCollectionPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;
    void FreshUI();

    /// The first hero collection chapter; null when the tables have none.
    static const DictChapterChapterModel* Chapter();
    /// The day's offered copy ids that the table still knows, in order.
    static std::vector<std::string> OfferedToday();
    /// Today's chosen copy id, empty when none is chosen or the table no longer knows it.
    static std::string ChosenToday();

    engine::Ref<ChapterHeroCollectionPart> heroCollectionPart;
    engine::Ref<ChapterHeroCollectionSelectPart> heroSelectPart;
    engine::Ref<engine::GameObject> closeBtn;
};

}  // namespace PELQ
