#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "engine/assets/ImageCodec.h"
#include "engine/draw/Painter.h"
#include "screens/ScreenSeams.h"
#include "screens/main/home/MainPage.h"
#include "tests/engine/support/WholeRedraw.h"
#include "tests/screens/support/ScreenFixture.h"

namespace PELQ {
namespace {

/// The home screen on the software renderer, at a size that scales every picture by a fraction. Each frame, which
/// the painter draws in the areas that changed, is compared byte for byte with a whole redraw of the same frame.
class DrawingInAreasTest : public test::ScreenFixture {
protected:
    DrawingInAreasTest() : ScreenFixture(405, 720) {}
    ~DrawingInAreasTest() override {
        StageMainManager::Release();
        UnplugScreenSeams();
    }

    MainPage& OpenHome() {
        PlugScreenSeams();
        Pages().CloseAllPage();
        auto* page = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        EXPECT_NE(page, nullptr);
        StageMainManager::Instance(app->GetScene()).StartWork();
        Step(12);
        return *page;
    }

    /// Steps `frames` frames, each compared with its whole redraw.
    void StepComparing(int frames, const std::string& what) {
        for (int i = 0; i < frames && !HasFailure(); ++i) {
            channel->Deliver();
            app->Step();
            Compare(what + ", frame " + std::to_string(i), i == frames / 2 ? what : "");
        }
    }

    /// The frame just drawn against its whole redraw; with `picture`, and CLOUDSTAIR_PICTURES set, both are kept
    /// there to be looked at side by side.
    void Compare(const std::string& where, const std::string& picture) {
        engine::Renderer& renderer = window->GetRenderer();
        const engine::Painter::Stats stats = app->GetPainter().LastStats();
        // A frame with nothing that changed draws nothing; how many there are depends on how the fights fall.
        if (stats.pixels > 0) ++framesDrawn_;
        if (stats.areas > 0) {
            ++framesInAreas_;
            pixelsInAreas_ += stats.pixels;
        }
        const auto difference = test::CompareWithWholeRedraw(*app, renderer);
        const char* keep = std::getenv("CLOUDSTAIR_PICTURES");
        if (keep && (!picture.empty() || difference.pixels > 0)) {
            const std::string name = picture.empty() ? "different" : picture;
            engine::WritePng(std::filesystem::path(keep) / ("areas-" + name + ".png"), difference.drawn);
            engine::WritePng(std::filesystem::path(keep) / ("whole-" + name + ".png"), difference.whole);
        }
        EXPECT_EQ(difference.pixels, 0) << where << " (" << stats.areas << " areas): " << difference.Where();
    }

    int framesDrawn_ = 0;
    int framesInAreas_ = 0;
    long long pixelsInAreas_ = 0;
};

TEST_F(DrawingInAreasTest, EveryFrameDrawnInAreasIsItsWholeRedraw) {
    MainPage& home = OpenHome();
    GrowFun::Ins().serverPushMessages.push_back("青岚谷秘境已开");
    StepComparing(120, "function-menu");
    home.ShowBatleSub();
    StepComparing(600, "fight");
    // Most frames drawn in a fight change a small part of the screen.
    EXPECT_GT(framesInAreas_, framesDrawn_ / 2) << framesInAreas_ << " of " << framesDrawn_ << " drawn in areas";
    EXPECT_LT(pixelsInAreas_ / std::max(framesInAreas_, 1), 405LL * 720 / 3);

    UIBoxManager::Instance().ShowTips("灵石不足");
    StepComparing(45, "toast");
    UIPage* mail = Pages().OpenPage("MailPage", "");
    ASSERT_NE(mail, nullptr);
    StepComparing(30, "page-opening");
    Pages().ClosePage(mail);
    StepComparing(30, "page-closing");
    UIBoxManager::Instance().CreateNetMask();
    StepComparing(30, "wait-mask");
    UIBoxManager::Instance().ClearNetMask();
    StepComparing(15, "wait-mask-gone");
    window->Resize(450, 800);
    StepComparing(60, "resized");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace PELQ
