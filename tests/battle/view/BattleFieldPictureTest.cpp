#include <gmock/gmock.h>

#include "battle/view/BattleComponents.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewHeroUI.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"
#include "engine/assets/ImageCodec.h"
#include "model/GrowFun.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "tests/battle/support/ViewFixture.h"
#include "tests/ui/support/RealUI.h"

namespace PELQ {
namespace {

// The battle field on the real renderer, font and content, drawn in the middle of a fight.
class BattleFieldPictureTest : public test::RealUI {
protected:
    BattleFieldPictureTest() {
        RegisterBattleComponents();
        DictDataManager::Release();
        GrowFun::Release();
        HttpChannel::PlugGame(&channel);
        ServerClock::Plug(&serverClock);
        test::LoadWorldTables();
        GrowFun::Ins().InitInstData(test::WorldBeginGame());
        page = std::make_unique<test::RecordingPage>(app->GetScene(), *templates,
                                                     UIManager::Instance().GetLayerRoot(UILayerEnum::MAIN));
        BattlePages::Plug(page.get());
    }
    ~BattleFieldPictureTest() override {
        BattlePages::Plug(nullptr);
        HttpChannel::PlugGame(nullptr);
        ServerClock::Plug(nullptr);
        GrowFun::Release();
        DictDataManager::Release();
        TextureManager::Instance().Release();
        SpritePackerManager::Instance().Release();
    }

    EngineResources store{*app, *templates};
    AssetLoaderManager loader{store, app->GetScene()};
    test::FakeChannel channel;
    test::FixedClock serverClock;
    std::unique_ptr<test::RecordingPage> page;
};

TEST_F(BattleFieldPictureTest, FightersAndTheirEffectsDrawInTheirSlots) {
    ViewManager area{app->GetScene()};
    area.ForceBattleCopyID("10199");
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    // At 1.7 s the wolf has run at the hero and bitten, and the poison is on.
    for (int i = 0; i < 51; ++i) {
        area.Update(1.0 / 30);
        Step();
    }
    EXPECT_EQ(ViewState::Battling, area.controller().CurrStateType());
    const auto file = Picture("battle-field");
    const auto image = engine::ReadImageFile(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(720, image->width);
}

TEST_F(BattleFieldPictureTest, AProjectileDrawsInFlight) {
    ViewManager area{app->GetScene()};
    area.ForceBattleCopyID("10199");
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    // At 0.5 s the values of the slash show and its flying sword is on its way to the wolf.
    for (int i = 0; i < 15; ++i) {
        area.Update(1.0 / 30);
        Step();
    }
    EXPECT_TRUE(engine::ReadImageFile(Picture("battle-field-projectile")));
}

}  // namespace
}  // namespace PELQ
