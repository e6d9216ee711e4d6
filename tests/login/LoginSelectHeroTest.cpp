#include <gmock/gmock.h>

#include "base/RandomUtil.h"
#include "login/LoginSelectHeroPage.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowSimplePlayer.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;

/// The first hero choice's rules on a model of its own: three sects of the new player's check row, sure, never and
/// sure again, whatever the choices of the new-player setup.
class LoginSelectHeroTest : public ModelFixture {
protected:
    LoginSelectHeroTest() {
        DictDataManager& dict = DictDataManager::Instance();
        Load(*dict.dictMenpaiMenpaiData, {{{"id", "1"}, {"rate", "10000"}, {"born_attri", "5"}},
                                          {{"id", "2"}, {"rate", "0"}},
                                          {{"id", "3"}, {"rate", "10000"}}});
        Load(*dict.dictMenpaiMenpaiCheckData, {{{"id", "101"}, {"idArray", "1&&2&&3"}}});
    }
};

TEST_F(LoginSelectHeroTest, ASectIsDrawnOnItsRateAloneWithOneDrawEach) {
    Start();
    for (const std::int64_t seed : {1, 77, 4242, 900001}) {
        GrowFun::Ins().randomUtil.SetSeed(seed);
        EXPECT_THAT(LoginSelectHeroPage::DrawSectAffinities(101), ElementsAre("1", "3")) << seed;
        RandomUtil reference;
        reference.SetSeed(seed);
        for (int draw = 0; draw < 3; ++draw) (void)reference.value();
        EXPECT_EQ(GrowFun::Ins().randomUtil.value(), reference.value()) << "three sects, three draws";
    }
    EXPECT_TRUE(LoginSelectHeroPage::DrawSectAffinities(999).empty());
}

TEST_F(LoginSelectHeroTest, TheChoiceIsSentInACopyWithTheDrawnSectsAfterTheHeldOnesRepeatsIncluded) {
    pb::SCBeginGame answer = BeginGame();
    answer.mutable_instplayer()->set_mainheroid("");
    answer.mutable_instplayer()->set_heroarray("&&&&&&");
    *answer.add_instplayerprops() = Prop("menpai_jiyuan_id_list", 0, "3##4");
    const GrowFullPlayer& player = Start(answer);

    const auto request = LoginSelectHeroPage::SelectRequest("hero-2", {"1", "3"});
    EXPECT_EQ(request->updateinstplayer().mainheroid(), "hero-2");
    EXPECT_THAT(GrowSimplePlayer::HeroArraysOf(request->updateinstplayer()), ::testing::Contains("hero-2"));
    EXPECT_THAT(request->addheros(), ElementsAre("hero-2"));
    ASSERT_EQ(request->updateinstplayerprops_size(), 1);
    EXPECT_EQ(request->updateinstplayerprops(0).propid(), "menpai_jiyuan_id_list");
    EXPECT_EQ(request->updateinstplayerprops(0).propval(), "3#4#1#3#");
    EXPECT_EQ(player.instPlayer().heroarray(), "&&&&&&") << "the live lineup waits for the answer";
    EXPECT_EQ(player.instPlayer().mainheroid(), "");
}

}  // namespace
}  // namespace PELQ::test
