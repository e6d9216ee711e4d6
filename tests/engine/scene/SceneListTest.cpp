/*
 * Checks how registered scenes replace one another, at once or at the next frame, and what
 * survives the change. Each registered builder creates one root object whose component writes its
 * hooks into a shared list, so the tests can read the order of creation, start and destruction.
 * The fixture only registers its two scenes; no scene is active until a test loads one.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/routines/Routine.h"
#include "engine/scene/SceneList.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;
using ::testing::ElementsAre;

/// Where the witnesses write; its hooks run as soon as it is added.
std::vector<std::string>* hooks = nullptr;

/// Writes its hooks into the shared list.
class Witness : public engine::Component {
protected:
    void OnCreated() override { hooks->push_back(Owner().Name() + " created"); }
    void OnStart() override { hooks->push_back(Owner().Name() + " started"); }
    void OnDestroyed() override { hooks->push_back(Owner().Name() + " destroyed"); }
};

class SceneListTest : public test::EngineFixture {
protected:
    // Login gets index 0 and Battle index 1, in the order of registration. The global and the
    // member share a name, hence the leading colons.
    SceneListTest() {
        ::hooks = &hooks;
        for (const char* name : {"Login", "Battle"}) {
            // The builder captures only the pointer, which stays valid because the names are
            // string literals.
            Scenes().Add(name,
                         [name](engine::Scene& scene) { scene.Create(std::string(name) + "Root").Add<Witness>(); });
        }
    }
    engine::SceneList& Scenes() { return App().Scenes(); }
    std::vector<std::string> TopLevelNames() {
        std::vector<std::string> names;
        for (const GameObject* top : Scene().TopLevel()) names.push_back(top->Name());
        return names;
    }

    std::vector<std::string> hooks;
};

TEST_F(SceneListTest, LoadingASceneReplacesEverythingButWhatIsKeptAcrossLoads) {
    GameObject& uiRoot = Scene().Create("UIRoot");
    // Keeping any object keeps its whole top-level tree.
    Scene().KeepAcrossLoads(uiRoot.AddChild("MainRoot"));
    // Not kept, so the first load has to remove it.
    Scene().Create("leftOver");

    Scenes().Load(0);
    EXPECT_THAT(TopLevelNames(), ElementsAre("UIRoot", "LoginRoot"));
    // Load builds the scene before it returns, but the start hook waits for the next frame.
    EXPECT_THAT(hooks, ElementsAre("LoginRoot created"));
    Step();
    Scenes().Load("Battle");
    EXPECT_THAT(TopLevelNames(), ElementsAre("UIRoot", "BattleRoot"));
    // The old scene is destroyed before the new one is built.
    EXPECT_THAT(hooks,
                ElementsAre("LoginRoot created", "LoginRoot started", "LoginRoot destroyed", "BattleRoot created"));
    EXPECT_EQ(Scenes().ActiveName(), "Battle");
    EXPECT_EQ(Scenes().ActiveIndex(), 1);
    EXPECT_TRUE(Scene().KeptAcrossLoads(*uiRoot.Find("MainRoot")));
    EXPECT_TRUE(uiRoot.Find("MainRoot"));
}

TEST_F(SceneListTest, AnAsynchronousLoadReplacesTheSceneAtTheNextFrameAndThenAnswers) {
    class Waiter : public engine::Component {
    public:
        // Must be set before the first Step, because OnStart begins the wait on it. The shared
        // pointer also keeps the awaited object alive.
        std::shared_ptr<const engine::Pending> load;
        std::vector<std::string> seen;

    protected:
        void OnStart() override { StartRoutine(Wait()); }

    private:
        engine::Routine Wait() {
            co_await engine::WaitFor(*load);
            for (const GameObject* top : GetScene().TopLevel()) seen.push_back(top->Name());
        }
    };
    Scenes().Load("Login");
    GameObject& keeper = Scene().Create("keeper");
    // The waiter has to outlive the load it waits for, so its object is kept.
    Scene().KeepAcrossLoads(keeper);
    Waiter& waiter = keeper.Add<Waiter>();
    waiter.load = Scenes().LoadAsync("Battle");
    EXPECT_FALSE(waiter.load->Ready());
    EXPECT_THAT(TopLevelNames(), ElementsAre("LoginRoot", "keeper"));

    Step();
    EXPECT_TRUE(waiter.load->Ready());
    // The names are taken when the wait ends: by then the old root is gone and the new one is in
    // place.
    EXPECT_THAT(waiter.seen, ElementsAre("keeper", "BattleRoot"));
    // The new scene's objects start in the frame of the load.
    EXPECT_THAT(hooks,
                ElementsAre("LoginRoot created", "LoginRoot destroyed", "BattleRoot created", "BattleRoot started"));
}

TEST_F(SceneListTest, AFailingBuilderIsLoggedAndItsLoadStillAnswers) {
    // Throws halfway, after creating an object. The load still has to count as finished, or a
    // routine waiting for it would hang.
    Scenes().Add("Broken", [](engine::Scene& scene) {
        scene.Create("half");
        throw std::runtime_error("no such template");
    });
    const auto load = Scenes().LoadAsync("Broken");
    Step();
    EXPECT_TRUE(load->Ready());
    EXPECT_THAT(log.Exceptions(), ElementsAre(::testing::HasSubstr("no such template")));
    EXPECT_EQ(Scenes().ActiveName(), "Broken");
}

// With two scenes registered, 2 is the first index past the end. Loading an unknown scene throws,
// while IndexOf answers -1, and the failed loads leave no scene active.
TEST_F(SceneListTest, ScenesThatDoNotExistAreClearErrors) {
    EXPECT_THROW(Scenes().Load(2), std::out_of_range);
    EXPECT_THROW(Scenes().Load(-1), std::out_of_range);
    EXPECT_THROW(Scenes().Load("Nowhere"), std::out_of_range);
    EXPECT_THROW(Scenes().LoadAsync("Nowhere"), std::out_of_range);
    EXPECT_THROW(Scenes().Add("Login", nullptr), std::invalid_argument);
    EXPECT_THROW(Scenes().Add("", nullptr), std::invalid_argument);
    EXPECT_EQ(Scenes().IndexOf("Battle"), 1);
    EXPECT_EQ(Scenes().IndexOf("Nowhere"), -1);
    EXPECT_EQ(Scenes().ActiveIndex(), -1);
    EXPECT_EQ(Scenes().ActiveName(), "");
}

}  // namespace
