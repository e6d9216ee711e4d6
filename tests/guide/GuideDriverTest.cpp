/*
 * Runs the guide driver over table rows and checks which unit it picks, what it reports and which
 * units it marks as done. Rows() loads the tables, builds the units and starts the driver; Step()
 * then moves the frames in which units are chosen and their steps run. RecordingGuide writes each
 * report down as text, so the tests compare whole lists and with them the order. The done flags
 * are read from GrowFun's guide data, apart from the reports, because a unit can be done without
 * being reported.
 */
#include <gtest/gtest.h>

#include "tests/guide/GuideFixture.h"

namespace test {
namespace {

using Reports = std::vector<std::string>;

class GuideDriverTest : public GuideFixture {};

TEST_F(GuideDriverTest, TheShippedLessonsBuildWholeAndTheFirstGreetsANewPlayer) {
    // Start without Rows keeps the shipped tables, so a change to them can need a new unit count
    // or greeting here. The greeting shows only after a frame, since building chooses no unit.
    Start();
    EXPECT_EQ(driver.guideUnits.size(), 13U);
    EXPECT_TRUE(log.Errors().empty());
    Step(1);
    ASSERT_NE(driver.currentGuideUnit, nullptr);
    EXPECT_EQ(driver.currentGuideUnit->unitId(), 0);
    EXPECT_EQ(Overlay().GuidePageStateWord->TextLabel->GetText(), "道友初入仙途，老夫松鹤翁，且带你四处看看。");
}

TEST_F(GuideDriverTest, NothingStartsWithoutTheZonesGuideSwitch) {
    // Removed before Rows starts the driver. `EnableGuide` is static and ends up false here; the
    // fixture's destructor sets it to true again for the tests that follow.
    PELQ::GrowFun::Ins().zoneConfigs.Remove("open_guide");
    Rows({UnitRow(0, "1", "1")}, {StepRow(1, "empty_action")});
    Step(3);
    EXPECT_FALSE(PELQ::GuideExeUnitManager::EnableGuide);
    EXPECT_TRUE(driver.reports.empty());
    EXPECT_FALSE(IsDone(0));
}

TEST_F(GuideDriverTest, TheEarliestEligibleUnitRunsAndAWaitingUnitKeepsOthersOut) {
    // Earliest means the order of the rows, not the id. Unit 2 runs step 20, which is its key step
    // and so reports the unit, then stops at step 21, whose condition 1 asks for level 99. Unit 1
    // could run but does not start in five more frames, because the driver holds on to its current
    // unit.
    Rows({UnitRow(4, ""), UnitRow(2, "20&&21", "20"), UnitRow(1, "10", "10")},
         {StepRow(20, "empty_action"), StepRow(21, "empty_action", "", "1"), StepRow(10, "empty_action")},
         {ConditionRow(1, "playerLevel", "playerLevel:99")});
    Step(1);
    // The unit without steps is never chosen; unit 2 comes first in the file and now waits for level 99.
    EXPECT_EQ(driver.currentGuideUnit->unitId(), 2);
    Step(5);
    EXPECT_EQ(driver.reports, (Reports{"step 2 20", "unit 2"}));
    EXPECT_FALSE(IsDone(1));
}

TEST_F(GuideDriverTest, AKeyStepReportsTheUnitAndItsEquivalentsBeforeTheUnitEnds) {
    // The key step is the middle one, so the reports for unit 0 and its equivalents 5 and 6 stand
    // between those of step 2 and step 3. Empty actions end as they start, which lets all three
    // steps pass in a single frame.
    Rows({UnitRow(0, "1&&2&&3", "2", "5&&6")},
         {StepRow(1, "empty_action"), StepRow(2, "empty_action"), StepRow(3, "empty_action")});
    Step(1);
    EXPECT_EQ(driver.reports, (Reports{"step 0 1", "step 0 2", "unit 0", "unit 5", "unit 6", "step 0 3"}));
    EXPECT_TRUE(IsDone(0) && IsDone(5) && IsDone(6));
    EXPECT_EQ(driver.currentGuideUnit, nullptr);
    // -1 stands for no current unit; 0 would be a valid id.
    EXPECT_EQ(PELQ::GrowFun::Ins().guideData.currentUnitID, -1);
}

TEST_F(GuideDriverTest, AUnitWithoutAKeyStepIsDoneOnThisDeviceOnly) {
    Rows({UnitRow(3, "1")}, {StepRow(1, "empty_action")});
    Step(1);
    // Without a key step no "unit 3" goes out, yet the local flag is set, so the unit counts as
    // done here.
    EXPECT_EQ(driver.reports, (Reports{"step 3 1"}));
    EXPECT_TRUE(IsDone(3));
}

TEST_F(GuideDriverTest, ASkipReportsTheUnitAndItsEquivalentsAndWithoutAUnitOnlyHides) {
    Rows({UnitRow(0, "1&&2", "2", "7")}, {StepRow(1, "say_word", "state:欢迎"), StepRow(2, "empty_action")});
    // No frame has run, so no unit is current yet and there is nothing to report.
    driver.SkipGuideCell();
    EXPECT_TRUE(driver.reports.empty());
    Step(1);
    ASSERT_TRUE(Shown(Overlay().GuidePageStateWord->Owner()));
    driver.SkipGuideCell();
    // The step that was on screen gets no report of its own; the unit and its equivalent 7 do.
    EXPECT_EQ(driver.reports, (Reports{"unit 0", "unit 7"}));
    EXPECT_TRUE(IsDone(0) && IsDone(7));
    EXPECT_FALSE(Shown(*Overlay().GuideMask));
    EXPECT_FALSE(Shown(Overlay().GuidePageStateWord->Owner()));
    EXPECT_EQ(driver.currentGuideUnit, nullptr);
}

TEST_F(GuideDriverTest, AFailingHighlightSkipsItsUnitWhichThenGoesNoFurther) {
    // Unit 0 points at a page that does not exist. Its second step would show words if the unit
    // went on, and unit 1 proves that the driver carries on with the rest.
    Rows({UnitRow(0, "1&&2&&3", "3", "5"), UnitRow(1, "9", "9")},
         {StepRow(1, "dianji_yemian_anniu_path", "pageName:NoSuchPage&&pos_index:a"),
          StepRow(2, "say_word", "state:不该出现"), StepRow(3, "dianji_yemian_anniu_path", "pageName:NoSuchPage"),
          StepRow(9, "say_word", "state:下一段")});
    Step(1);
    // The failing step is still reported; the unit alone reached the server, and its next step never came up.
    EXPECT_EQ(driver.reports, (Reports{"unit 0", "step 0 1"}));
    EXPECT_EQ(ErrorsEndingWith("not find page name:NoSuchPage"), 1);
    EXPECT_EQ(ErrorsEndingWith("action:"), 1);
    EXPECT_TRUE(IsDone(0));
    // Unlike a skip through SkipGuideCell, the failure neither reports nor marks the equivalent
    // unit.
    EXPECT_FALSE(IsDone(5));
    EXPECT_EQ(driver.currentGuideUnit, nullptr);
    // The next unit starts with nothing of the failed one on screen.
    Step(1);
    ASSERT_NE(driver.currentGuideUnit, nullptr);
    EXPECT_EQ(driver.currentGuideUnit->unitId(), 1);
    EXPECT_EQ(Overlay().GuidePageStateWord->TextLabel->GetText(), "下一段");
}

TEST_F(GuideDriverTest, UnitsWithoutAFlagOrWithAMissingConditionAreLeftOut) {
    // Unit ids must lie in 0-127. Unit 200 is outside, and unit 0 has a step whose condition 77
    // has no row, so both are left out. Unit 1 stays: only its equivalent 300 is ignored, and unit
    // 4 is still reported.
    Rows({UnitRow(200, "1"), UnitRow(0, "2"), UnitRow(1, "1", "1", "300&&4")},
         {StepRow(1, "empty_action"), StepRow(2, "empty_action", "", "77")});
    EXPECT_EQ(ErrorsEndingWith("guide unit 200 left out: its id is not in 0-127"), 1);
    EXPECT_EQ(ErrorsEndingWith("guide unit 0 left out: its step 2 names the condition 77, which has no row"), 1);
    EXPECT_EQ(ErrorsEndingWith("guide unit 1 lists the equivalent unit 300, which is not in 0-127"), 1);
    ASSERT_EQ(driver.guideUnits.size(), 1U);
    Step(1);
    EXPECT_EQ(driver.reports, (Reports{"step 1 1", "unit 1", "unit 4"}));
}

TEST_F(GuideDriverTest, AStepWithoutItsRowStopsTheBuilding) {
    // Loads the tables directly, because Rows would call Build itself and throw outside the
    // EXPECT_THROW below. A missing step row ends the whole build, while a missing condition row
    // only costs its unit.
    auto& dict = PELQ::DictDataManager::Instance();
    Load(*dict.dictGuideUnit, {UnitRow(0, "1&&2")});
    Load(*dict.dictGuideStep, {StepRow(1, "empty_action")});
    EXPECT_THROW(driver.Build(), std::runtime_error);
}

TEST_F(GuideDriverTest, StoppedTheDriverHoldsItsUnitWhereItStands) {
    // The delay keeps the unit in the middle of a step when the driver stops; an empty action
    // would already have been reported.
    Rows({UnitRow(0, "1&&2", "2")}, {StepRow(1, "delay_time", "delayTime:0.5"), StepRow(2, "empty_action")});
    Step(1);
    driver.StopRunning();
    Step(30);
    EXPECT_TRUE(driver.reports.empty());
    driver.StartRunning();
    Step(20);
    EXPECT_EQ(driver.reports, (Reports{"step 0 1", "step 0 2", "unit 0"}));
}

TEST_F(GuideDriverTest, TheReturnToLoginDropsTheUnitsAndTheOverlay) {
    Rows({UnitRow(0, "1", "1")}, {StepRow(1, "say_word", "state:欢迎")});
    Step(1);
    ASSERT_NE(PELQ::GuideManager::Existing(), nullptr);
    driver.ReleaseForLogin();
    // One more frame after the release shows that the driver does not bring the overlay back. The
    // fixture's Overlay() must not be used from here on, since it dereferences what Existing()
    // returns.
    Step(1);
    EXPECT_EQ(PELQ::GuideManager::Existing(), nullptr);
    EXPECT_TRUE(driver.guideUnits.empty());
    EXPECT_EQ(driver.currentGuideUnit, nullptr);
}

}  // namespace
}  // namespace test
