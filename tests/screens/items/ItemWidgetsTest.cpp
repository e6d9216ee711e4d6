/*
 * Opens reward pages and bare grids and checks what they show, from a cell's texts and sprites up
 * to the height of the panel around the grid. A test hands drops to OpenRewards(), which builds
 * the page through the shared UIBoxManager and runs a step, then reads the cells back through
 * Cell() by the index of the drop. Slides move on with Step() and Wait(), so checks on moving
 * cells depend on the waits before them.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "screens/common/PooledList.h"
#include "screens/heroes/items/ItemDetailPage.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "tests/screens/support/ScreenFixture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/motion/MotionComponents.h"
#include "ui/tools/UITools.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;

class ItemWidgetsTest : public test::ScreenFixture {
protected:
    RewardPage& OpenRewards(const std::vector<Drop>& drops) {
        UIPage* page = UIBoxManager::Instance().CreatRewardPage(drops);
        EXPECT_NE(page, nullptr);
        Step();
        // The cast to a reference throws std::bad_cast if the manager gave a page of another type,
        // so a test never goes on with the wrong page.
        return dynamic_cast<RewardPage&>(*page);
    }
    RewardItemComponent& Cell(RewardPage& page, int i) {
        return *page.rewardSubComponent->poolCtrl.items[static_cast<std::size_t>(i)];
    }
    // An image without a sprite gives an empty name, so a comparison fails with a readable message
    // instead of following a null sprite.
    static std::string SpriteName(const engine::Ref<engine::SpriteImage>& image) {
        return image->GetSprite() ? image->GetSprite()->info.name : "";
    }
};

TEST_F(ItemWidgetsTest, ACellShowsEachClassOfItemWithItsFrameAndCount) {
    // A drop holds class, prop id, object id and count. Only the player class uses the second
    // field here; the others are found by the third.
    RewardPage& page = OpenRewards({{"good", "", "1", 3},
                                    {"skill", "", "hero-1-b", 3},
                                    {"player", "ruby", "", 50},
                                    {"hero", "", "hero-1", 0},
                                    {"nothing", "", "1", 9}});
    EXPECT_EQ(Cell(page, 0).numText->GetText(), "X3");
    EXPECT_EQ(SpriteName(Cell(page, 0).icon), "good-18");
    EXPECT_EQ(SpriteName(Cell(page, 0).frame), "UI_kuang_big_bian_white");
    EXPECT_EQ(Cell(page, 1).numText->GetText(), "") << "a skill has no count";
    EXPECT_EQ(SpriteName(Cell(page, 1).frame), "UI_kuang_big_bian_white") << "star 0 asks for quality 10";
    EXPECT_EQ(Cell(page, 2).numText->GetText(), "X50") << "a player prop is found by its prop id";
    EXPECT_EQ(SpriteName(Cell(page, 2).frame), "UI_kuang_big_bian_yellow");
    // The class decides whether a count shows, not the number: a hero with 0 reads X0, while the
    // skill with 3 above reads nothing.
    EXPECT_EQ(Cell(page, 3).numText->GetText(), "X0");
    EXPECT_EQ(Cell(page, 4).classId, "nothing") << "an unknown class is kept";
    EXPECT_EQ(Cell(page, 4).numText->GetText(), "") << "but changes nothing on screen";
    Picture("reward-page-classes");
}

TEST_F(ItemWidgetsTest, TheGridIsAsHighAsItsRowsAndThePanelSixtyMore) {
    struct Case {
        int drops;
        int rows;
    };
    // Four cells fill a row, so 4 drops need one row, 5 need two and 9 need three. No drops still
    // keep the height of one row.
    for (const Case c : {Case{0, 1}, Case{4, 1}, Case{5, 2}, Case{9, 3}}) {
        std::vector<Drop> drops(static_cast<std::size_t>(c.drops), Drop("good", "", "1", 1));
        RewardPage& page = OpenRewards(drops);
        engine::Grid& grid = *page.rewardSubComponent->grid;
        const float row = grid.CellSize().y + grid.Spacing().y;
        EXPECT_FLOAT_EQ(grid.Owner().Size().y, row * static_cast<float>(c.rows)) << c.drops;
        EXPECT_FLOAT_EQ(page.back->Size().y, grid.Owner().Size().y + RewardPage::kPanelMargin) << c.drops;
        // The page is closed and given twelve steps to go before the next case opens its own.
        page.Close();
        Step(12);
    }
    // A grid of one column is flat when empty.
    engine::GameObject& holder = UITools::Scene().Create("holder");
    auto& single = holder.Add<engine::Grid>();
    single.SetCellSize({100, 35});
    PooledList::SizeGrid(single, 0);
    EXPECT_FLOAT_EQ(holder.Size().y, 0);
    PooledList::SizeGrid(single, 3);
    // Three rows of 35 with no spacing set make 105.
    EXPECT_FLOAT_EQ(holder.Size().y, 105);
}

TEST_F(ItemWidgetsTest, CellsSlideInOneAfterAnotherAndATapOpensTheDetailPageFirst) {
    std::vector<Drop> drops;
    // The ids differ so that a tap can be traced to its cell: index 2 holds id 3.
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7"}) drops.emplace_back("good", "", id, 2);
    RewardPage& page = OpenRewards(drops);
    // A cell counts as parked while its moving root is still more than one unit to the right of
    // its resting place.
    auto parked = [&](int i) { return Cell(page, i).Owner().Get<MoveRoot>()->moveRoot->AnchoredPosition().x > 1; };
    EXPECT_TRUE(parked(6));
    Wait(0.5);
    EXPECT_FALSE(parked(0)) << "the first cell has arrived";
    EXPECT_TRUE(parked(6)) << "the seventh starts at 0.9 s";
    Wait(1.0);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(parked(i)) << i;
    Picture("reward-page-seven");

    std::vector<std::string> heard;
    Cell(page, 2).SetCallBack([&](RewardItemComponent& cell) { heard.push_back("click " + cell.objId); }, nullptr,
                              nullptr);
    engine::PointerEvent event;
    // The handler is called directly, so the test needs no pointer position or hit on the cell.
    Cell(page, 2).OnPointerClick(event);
    EXPECT_THAT(heard, ElementsAre("click 3"));
    const auto* detail = dynamic_cast<ItemDetailPage*>(Pages().CurPage());
    ASSERT_NE(detail, nullptr) << "the detail page opens even with a callback";
    EXPECT_EQ(detail->objId, "3");
}

}  // namespace
}  // namespace PELQ
