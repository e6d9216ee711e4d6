/*
 * Tests the preload queue with loaders that write each start to a log, so the order of starts,
 * results and the final callback can be compared as one list. The queue gets its loaders from a
 * factory and starts them band by band; a loader reports back through its callback, either inside
 * its own start or when the test calls Finish. A resource without a result still counts as
 * finished.
 */
#include <gmock/gmock.h>

#include "resources/preload/ResLoadMgr.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

/// Loaders that finish inside their start (sync) or when the test says (async), in the bands of the real ones.
class TestLoader : public LoaderBase {
public:
    // The type decides the band: asynchronous loaders get ePrior1 and synchronous ones ePrior2.
    TestLoader(ELoaderType type, std::vector<std::string>& log)
        : LoaderBase(type, type == ELoaderType::eLoadComResSync ? ELoaderPrior::ePrior2 : ELoaderPrior::ePrior1),
          log_(log) {}
    // A synchronous loader reports back before this returns, so the queue is called again while it
    // is still starting loaders.
    void StartLoad() override {
        log_.push_back("start " + resName);
        if (GetLoaderType() == ELoaderType::eLoadComResSync) Finish();
    }
    // An empty value stands for a resource that was not found.
    std::any GetLoadResult() const override { return resName == "missing" ? std::any() : std::any(resName); }
    void Finish() { sysCB(*this); }

private:
    std::vector<std::string>& log_;
};

class Factory : public LoaderFactory {
public:
    explicit Factory(std::vector<std::string>& log) : log_(log) {}
    std::unique_ptr<LoaderBase> Make(ELoaderType type) override {
        if (type != ELoaderType::eLoadComResSync && type != ELoaderType::eLoadComResAsync) return nullptr;
        auto loader = std::make_unique<TestLoader>(type, log_);
        made.push_back(loader.get());
        return loader;
    }
    // Plain pointers to loaders owned elsewhere; use one just while its loader is alive.
    std::vector<TestLoader*> made;

private:
    std::vector<std::string>& log_;
};

class ResLoadMgrTest : public testing::Test {
protected:
    Void_Str_Obj Record() {
        return [this](const std::string& path, const std::any& result) {
            log.push_back("done " + path + (result.has_value() ? "" : " with nothing"));
        };
    }
    // Declared before the factory and the queue because both end up holding references to it;
    // members are destroyed in reverse order.
    std::vector<std::string> log;
    Factory factory{log};
    ResLoadMgr queue{&factory};
};

TEST_F(ResLoadMgrTest, AnEmptyQueueIsDoneAtOnce) {
    bool done = false;
    queue.StartLoad([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(queue.CalcLoadPerc(), 1);
}

TEST_F(ResLoadMgrTest, BandsLoadOneAfterTheOtherFromTheLowestPriority) {
    queue.AddRes(ELoaderType::eLoadComResSync, "ui/b", Record());
    queue.AddRes(ELoaderType::eLoadComResSync, "missing", Record());
    queue.AddRes(ELoaderType::eLoadComResAsync, "ui/a", Record());
    queue.StartLoad([&] { log.push_back("all done"); });
    // The asynchronous resource was added last but starts first, and its unfinished load holds
    // back the other band.
    EXPECT_THAT(log, testing::ElementsAre("start ui/a"));
    EXPECT_FLOAT_EQ(queue.CalcLoadPerc(), 0);
    // This one call runs the whole second band and the final callback before it returns, since
    // those loaders finish inside their start.
    factory.made.back()->Finish();
    EXPECT_THAT(log, testing::ElementsAre("start ui/a", "done ui/a", "start ui/b", "done ui/b", "start missing",
                                          "done missing with nothing", "all done"));
}

TEST_F(ResLoadMgrTest, InvalidResourcesAreNotAdded) {
    test::LogCapture capture;
    // The empty path is dropped without a message; the one error expected below comes from the
    // type eNone.
    queue.AddRes(ELoaderType::eLoadComResSync, "", Record());
    queue.AddRes(ELoaderType::eNone, "x", Record());
    EXPECT_THAT(capture.Errors(), testing::ElementsAre("error! invalid param in PrelaodingMgr.AddRes(type=eNone"));
    bool done = false;
    queue.StartLoad([&] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace PELQ
