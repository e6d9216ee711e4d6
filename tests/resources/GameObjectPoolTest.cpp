/*
 * Exercises the pools that lend out copies of a template and take them back, both through the
 * manager's paths and on a pool directly. A path is registered with a template and a number of
 * instances made in advance; spawning takes an idle instance or makes a new one, and unspawning
 * parks it under the manager's holder. Weak references taken before an object is given back show
 * whether it was kept or destroyed.
 */
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "resources/pool/GameObjectPoolManager.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

class GameObjectPoolTest : public test::EngineFixture {
protected:
    GameObjectPoolManager& Pools() { return GameObjectPoolManager::Instance(Scene()); }
    // The fixture owns the templates, while registration is given plain pointers to them.
    std::unique_ptr<engine::GameObject> itemTemplate = Scene().CreatePrototype("Item");
    std::unique_ptr<engine::GameObject> otherTemplate = Scene().CreatePrototype("Other");
};

TEST_F(GameObjectPoolTest, ASecondRegistrationOfAPathOnlyCountsAndReturnsTheFirstPool) {
    GameObjectPool* pool = Pools().Regist("ui/item", 3, itemTemplate.get());
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->AvailableCount(), 3);
    // Neither the number 5 nor the other template has an effect on a known path: the pool stays at
    // three instances.
    EXPECT_EQ(Pools().Regist("ui/item", 5, otherTemplate.get()), pool);
    EXPECT_EQ(Pools().Regist("ui/alias", 5, itemTemplate.get()), pool) << "the same template under another path";
    EXPECT_EQ(pool->TotalCount(), 3);
    EXPECT_EQ(pool->ToString(), "Name:Item Total:3 unActiveObjects:3");
    EXPECT_EQ(pool->Spawn().Parent(), &Pools().tranCache()) << "idle instances are parked under the holder";
}

TEST_F(GameObjectPoolTest, SpawnedInstancesComeBackAndAreReusedOldestFirst) {
    Pools().Regist("ui/item", 2, itemTemplate.get());
    engine::GameObject* first = Pools().Spawn("ui/item");
    engine::GameObject* second = Pools().Spawn("ui/item");
    // Two instances were made in advance, so this third one is created on demand.
    engine::GameObject* third = Pools().Spawn("ui/item");
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(third->ActiveInHierarchy());
    // The order of return sets the order of reuse: second goes in before first and so comes out
    // before it.
    Pools().Unspawn(second);
    Pools().Unspawn(first);
    EXPECT_FALSE(first->ActiveInHierarchy()) << "parked under the inactive holder";
    EXPECT_EQ(Pools().Spawn("ui/item"), second);
    // First is the one left in the idle list, and destroying it there must not make the next spawn
    // hand it out.
    first->Destroy();
    EXPECT_NE(Pools().Spawn("ui/item"), first) << "a destroyed idle instance is skipped";
}

TEST_F(GameObjectPoolTest, TheIdleListHoldsFiftyOneAndADoubleReturnDestroys) {
    GameObjectPool pool(*itemTemplate, 0, 7);
    std::vector<engine::GameObject*> spawned;
    // Of 52 instances, the first 51 returned fill the idle list, so the last one is destroyed on
    // its return.
    for (int i = 0; i < 52; ++i) spawned.push_back(&pool.Spawn());
    for (int i = 0; i < 51; ++i) pool.Unspawn(spawned[static_cast<std::size_t>(i)]);
    EXPECT_EQ(pool.AvailableCount(), 51);
    const engine::Ref<engine::GameObject> last(spawned.back());
    pool.Unspawn(spawned.back());
    EXPECT_FALSE(last);
    EXPECT_EQ(pool.AvailableCount(), 51);
    // This instance has been idle since the loop above, so giving it back once more is the double
    // return.
    const engine::Ref<engine::GameObject> again(spawned.front());
    pool.Unspawn(spawned.front());
    EXPECT_FALSE(again);
}

TEST_F(GameObjectPoolTest, ForeignObjectsAreDestroyedAndUnknownPathsGiveNothing) {
    engine::GameObject& stranger = Scene().Create("stranger");
    const engine::Ref<engine::GameObject> ref(stranger);
    Pools().Unspawn(&stranger);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Pools().Spawn("ui/none"), nullptr);
    EXPECT_EQ(Pools().Spawn(*otherTemplate), nullptr);
    // Exactly these two errors are expected, so destroying the stranger logs none.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Pool error! It has not exist the resource pool ui/none",
                                                   "Object Other doesnt exsit in ObjectPoolManager List."));
}

TEST_F(GameObjectPoolTest, ATimedReturnWaitsForScaledTime) {
    Pools().Regist("ui/item", 0, itemTemplate.get());
    engine::GameObject* instance = Pools().Spawn("ui/item");
    // Taken out from under the holder, so that being parked there again shows up as a change of
    // parent.
    instance->SetParent(nullptr);
    Pools().Unspawn(instance, 0.5F);
    Step(5);
    EXPECT_EQ(instance->Parent(), nullptr);
    Step(15);
    EXPECT_EQ(instance->Parent(), &Pools().tranCache());
}

TEST_F(GameObjectPoolTest, ReleaseForgetsPathsAndUnRegistDropsThePoolWithItsLastCount) {
    Pools().Regist("ui/item", 2, itemTemplate.get());
    // The first registration set the count to 2 and this one makes it 3, so the pool survives two
    // removals and goes with the third.
    Pools().Regist("ui/item", 2, itemTemplate.get());
    engine::GameObject* spawned = Pools().Spawn("ui/item");
    const engine::Ref<engine::GameObject> ref(spawned);
    Pools().UnRegist("ui/item");
    Pools().UnRegist("ui/item");
    EXPECT_TRUE(Pools().IsGameObjectCached("ui/item")) << "the count starts at the pre-population number, 2 + 1";
    EXPECT_TRUE(ref);
    Pools().UnRegist("ui/item");
    EXPECT_FALSE(Pools().IsGameObjectCached("ui/item"));
    EXPECT_FALSE(ref) << "the pool went with its instances";

    Pools().Regist("ui/other", 1, otherTemplate.get());
    // This instance is still out when Release runs and is destroyed all the same.
    const engine::Ref<engine::GameObject> other(Pools().Spawn("ui/other"));
    Pools().Release();
    EXPECT_FALSE(other);
    EXPECT_EQ(Pools().Spawn("ui/other"), nullptr);
}

}  // namespace
}  // namespace PELQ
