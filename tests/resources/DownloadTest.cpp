/*
 * Drives the download tool and its single-file transfers against an in-memory web, a clock moved
 * by hand and a temporary folder. A test puts a manifest and file bodies into the web's answers,
 * steps the tool through its states, then checks the final state, the URLs asked for and the files
 * saved under their hashes. The manifest settings, the base URL and the config pointer live
 * outside the fixture, so they are set afresh before each test. Transfers started through
 * StartBaseHttpDownLoad are awaited in real time instead of being stepped by the clock.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "app/util/FileUtils.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "resources/download/AssetResDownloadTool.h"
#include "resources/download/DynamicResDownload.h"
#include "resources/download/VersionTool.h"
#include "resources/download/WebClient.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using Tool = AssetResDownloadTool::DownLoadState;
using Transfer = AssetResSignalDownloadTool::DownLoadState;

/// A web of fixed answers. Requests complete when the test says so, or at once.
class FakeWeb : public WebClient {
public:
    struct Answer {
        std::string body;
        std::optional<std::string> error;
        // When false, GetRange ignores the offset and answers 200 with the whole body; when true
        // it answers 206 with the rest.
        bool honoursRanges = true;
    };

    // Shared between the Request handed to the tool and the web's started list, so a test can
    // complete a request the tool owns, and either side may let go first.
    struct Slot {
        Answer answer;
        bool done = false;
    };

    class Request : public WebDownload {
    public:
        explicit Request(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
        bool Done() const override { return slot_->done; }
        std::optional<std::string> Error() const override { return slot_->answer.error; }
        // Reports half the body while the request is held back and 0 once it is done, so "abc"
        // counts as 1 byte in flight. The size of a finished file cannot be taken from here.
        std::int64_t BytesReceived() const override {
            return slot_->done ? 0 : static_cast<std::int64_t>(slot_->answer.body.size() / 2);
        }
        const std::string& Body() const override { return slot_->answer.body; }

    private:
        std::shared_ptr<Slot> slot_;
    };

    class Stream : public WebBodyStream {
    public:
        Stream(int status, std::string body) : status_(status), body_(std::move(body)) {}
        int Status() const override { return status_; }
        // Hands out the body piece by piece and returns 0 at its end: ten bytes read through a
        // buffer of four come as 4, 4, 2, 0.
        std::size_t Read(std::span<char> buffer) override {
            const std::size_t n = std::min(buffer.size(), body_.size() - offset_);
            std::copy_n(body_.data() + offset_, n, buffer.data());
            offset_ += n;
            return n;
        }

    private:
        int status_;
        std::string body_;
        std::size_t offset_ = 0;
    };

    // An unknown URL gives a request that carries an error, not an exception. The answer is copied
    // into the slot, so changing the answers later does not affect requests already made. Instant
    // requests are not put in the started list.
    std::unique_ptr<WebDownload> Get(const std::string& url) override {
        auto slot = std::make_shared<Slot>();
        const std::lock_guard lock(mutex);
        requested.push_back(url);
        const auto found = answers.find(url);
        slot->answer = found != answers.end() ? found->second : Answer{"", "404 Not Found"};
        slot->done = instant;
        if (!instant) started.push_back(slot);
        return std::make_unique<Request>(slot);
    }
    // Unlike Get, this throws for an unknown URL, as a refused connection would.
    std::optional<std::int64_t> Head(const std::string& url, int) override {
        const std::lock_guard lock(mutex);
        const auto found = answers.find(url);
        if (found == answers.end()) throw std::runtime_error("connection refused");
        return static_cast<std::int64_t>(found->second.body.size());
    }
    // An unknown URL throws from at() before anything is recorded. An offset equal to the body's
    // length gives an empty rest, and a larger one makes substr throw.
    std::unique_ptr<WebBodyStream> GetRange(const std::string& url, std::int64_t from, int) override {
        const std::lock_guard lock(mutex);
        const Answer& answer = answers.at(url);
        requested.push_back(url + " from " + std::to_string(from));
        if (!answer.honoursRanges) return std::make_unique<Stream>(200, answer.body);
        return std::make_unique<Stream>(206, answer.body.substr(static_cast<std::size_t>(from)));
    }

    // The three web calls hold this around the answers and the request list. Tests touch those
    // members without it, so they must do so while no transfer is running.
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requested;
    std::vector<std::shared_ptr<Slot>> started;

    std::size_t InFlight() const {
        return std::count_if(started.begin(), started.end(), [](const auto& slot) { return !slot->done; });
    }
    // Reaches the requests started so far and no later ones; a file that starts afterwards needs
    // another call.
    void CompleteAll() {
        for (const auto& slot : started) slot->done = true;
    }
    // Set to false before the first request to hold answers back until their slots are marked
    // done.
    bool instant = true;
};

class DownloadTest : public testing::Test {
protected:
    // The kind is a process-wide object, so settings left by an earlier test would otherwise
    // decide which files count as new.
    void SetUp() override {
        clock.Stop();
        PathTool::SetPersistentDataPath(folder.Path());
        VersionTool::url = "http://127.0.0.1:9/";
        VersionTool::SetGlobalConfig(&config);
        kind.innerSettingTxtAssetFileTool = nullptr;
        kind.remoteSettingTxtAssetFileTool = nullptr;
    }
    // The config is a member of the fixture, so the pointer to it has to be withdrawn before the
    // fixture is destroyed.
    void TearDown() override { VersionTool::SetGlobalConfig(nullptr); }

    class Config : public GlobalConfigSource {
    public:
        std::optional<std::string> GlobalConfigInfo(std::string_view key) const override {
            const auto found = values.find(std::string(key));
            return found == values.end() ? std::nullopt : std::optional(found->second);
        }
        std::map<std::string, std::string> values;
    };

    // Keeps the first of the login tools; the rest are destroyed with the local container on
    // return.
    std::unique_ptr<DynamicResDownload> TablesTool() {
        auto tools = DynamicResDownload::ForLogin(web, clock);
        return std::move(tools.front());
    }
    void Serve(const std::string& manifest) {
        web.answers[VersionTool::url + "download/txt/?fileName=md5.txt"] = {manifest};
    }
    // Plays the owner's part as well: after each tick it starts an idle tool and agrees to a
    // pending download. The state is read after the tick, so a question raised by that tick is
    // answered in the same step.
    void Step(AssetResDownloadTool& tool, int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            clock.Advance(std::chrono::milliseconds(100));
            tool.Tick();
            if (tool.downLoadState() == Tool::NONE) tool.StartPreDownLoad();
            if (tool.downLoadState() == Tool::WAIT_REQUEST_DOWNLOAD) tool.RequestDownload();
        }
    }
    // Files are looked up by hash, not by name. The placeholder tells a file that is missing from
    // one that is empty.
    std::string Saved(const std::string& hash) const {
        return base::ReadFile(PathTool::TxtSavePath() + "/" + hash).value_or("<none>");
    }

    base::TemporaryFolder folder;
    base::Clock clock;
    FakeWeb web;
    Config config;
    test::LogCapture log;
    AssetFileToolUtil& kind = AssetFileToolUtilManager::Instance().txt;
};

TEST_F(DownloadTest, AKindWithNothingNewCompletesAndStillHandsOverItsManifest) {
    // Both manifests list a.txt with hash h1 and differ just in the version on their first line,
    // so there is no file to fetch.
    kind.InitInnerSettingFromText("1\n\na.txt\th1\t3\t0\n");
    Serve("2\n\na.txt\th1\t3\t0\n");
    auto tool = TablesTool();
    tool->StartPreDownLoad();
    EXPECT_EQ(tool->downLoadState(), Tool::PREDOWNLOADING);
    tool->Tick();
    EXPECT_EQ(tool->downLoadState(), Tool::SUCESS_DOWNLOAD);
    // Reaching COMPLETE takes a tick of its own after SUCESS_DOWNLOAD.
    tool->Tick();
    EXPECT_EQ(tool->downLoadState(), Tool::COMPLETE);
    ASSERT_TRUE(kind.remoteSettingTxtAssetFileTool);
    EXPECT_EQ(kind.remoteSettingTxtAssetFileTool->version, 2);
}

// No manifest is served, so the request finishes with an error; the remote setting must then stay
// null.
TEST_F(DownloadTest, AnUnreachableManifestEndsTheKind) {
    auto tool = TablesTool();
    tool->StartPreDownLoad();
    tool->Tick();
    EXPECT_EQ(tool->downLoadState(), Tool::PREERROR);
    EXPECT_FALSE(kind.remoteSettingTxtAssetFileTool);
}

TEST_F(DownloadTest, ChangedFilesAreFetchedFiveAtATimeAndUsedOnceComplete) {
    web.instant = false;
    kind.InitInnerSettingFromText("1\n\n");
    std::string manifest = "2\n\n";
    for (int i = 0; i < 7; ++i) {
        const std::string name = "t" + std::to_string(i) + ".txt";
        // Each body, such as "abc0", has the four bytes its row announces, so seven files make the
        // expected total of 28.
        manifest += name + "\th" + std::to_string(i) + "\t4\t0\n";
        web.answers[VersionTool::url + "download/txt/?fileName=" + name] = {"abc" + std::to_string(i)};
    }
    Serve(manifest);
    auto tool = TablesTool();
    tool->StartPreDownLoad();
    // The manifest is the one request made so far. Clearing the list afterwards lets the later
    // counts cover files alone; the tool's own request still keeps its slot alive.
    web.CompleteAll();
    web.started.clear();
    Step(*tool, 2);
    EXPECT_EQ(tool->downLoadState(), Tool::DOWNLOADING);
    EXPECT_EQ(tool->GetTotalSize(), 28);
    Step(*tool, 3);
    EXPECT_EQ(web.started.size(), 4U) << "one more a tick";
    Step(*tool, 5);
    EXPECT_EQ(web.started.size(), 5U) << "no more than five at a time";
    // One finished file frees one place: six have been started, five are in flight and the seventh
    // still waits.
    web.started.front()->done = true;
    Step(*tool, 10);
    EXPECT_EQ(tool->DownloadedCount(), 1);
    EXPECT_EQ(web.started.size(), 6U);
    EXPECT_EQ(web.InFlight(), 5U);
    // Completes the five in flight. The seventh file starts during the following steps and is
    // again held back, hence the second call.
    web.CompleteAll();
    Step(*tool, 30);
    web.CompleteAll();
    Step(*tool, 30);
    EXPECT_EQ(tool->downLoadState(), Tool::COMPLETE);
    EXPECT_EQ(tool->GetDownloadedSize(), 28);
    EXPECT_EQ(Saved("h6"), "abc6");
    // Starts as true so that the false below proves the lookup changed it, the file now coming
    // from the downloaded set.
    bool inner = true;
    EXPECT_EQ(kind.GetRealSettingTxtMd5FileName("t6.txt", inner), "h6");
    EXPECT_FALSE(inner);
}

TEST_F(DownloadTest, AFailedOrWrongLengthContentDeliveryAttemptIsRetriedOnTheServer) {
    config.values["cdn_download_url"] = "http://127.0.0.1:8/cdn/";
    // Three cases: short.txt is listed with 5 bytes but the first address delivers 3, broken.txt
    // has no answer there at all, and ok.txt matches its 2 bytes at once.
    Serve("2\n\nshort.txt\th1\t5\t0\nbroken.txt\th2\t3\t0\nok.txt\th3\t2\t0\n");
    web.answers["http://127.0.0.1:8/cdn/download/txt/short.txt"] = {"abc"};
    web.answers["http://127.0.0.1:8/cdn/download/txt/ok.txt"] = {"ok"};
    web.answers[VersionTool::url + "download/txt/?fileName=short.txt"] = {"abcde"};
    web.answers[VersionTool::url + "download/txt/?fileName=broken.txt"] = {"xyz"};
    auto tool = TablesTool();
    Step(*tool, 60);
    EXPECT_EQ(tool->downLoadState(), Tool::COMPLETE);
    EXPECT_EQ(Saved("h1"), "abcde");
    EXPECT_EQ(Saved("h2"), "xyz");
    EXPECT_EQ(Saved("h3"), "ok");
    // The fallback is decided file by file: the failures of the other two must not send ok.txt to
    // the server.
    EXPECT_THAT(web.requested, testing::Not(testing::Contains(VersionTool::url + "download/txt/?fileName=ok.txt")));
}

TEST_F(DownloadTest, FilesOnDiskAreReusedAndUnsafeHashesTouchNothing) {
    // The rows stand for a finished file, one finished in the temporary folder, one of the wrong
    // length, a hash that climbs out of the folder, and a name that needs escaping in its URL.
    Serve(
        "2\n\nsaved.txt\th1\t3\t0\ntmp.txt\th2\t3\t0\nwrong.txt\th3\t3\t0\nevil.txt\t../x\t3\t0\n"
        "path with space.txt\th4\t1\t0\n");
    FileUtils::WriteAllText(PathTool::TxtSavePath() + "/h1", "one");
    FileUtils::WriteAllText(PathTool::TxtTmpSavePath() + "/h2", "two");
    // Eight bytes where the manifest says three, so the file has to be fetched again and replaced.
    FileUtils::WriteAllText(PathTool::TxtSavePath() + "/h3", "too long");
    // A file outside the save folder that must keep its content whatever is done with the hash
    // "../x".
    FileUtils::WriteAllText(folder.Path().generic_string() + "/x", "keep");
    web.answers[VersionTool::url + "download/txt/?fileName=wrong.txt"] = {"new"};
    web.answers[VersionTool::url + "download/txt/?fileName=path%20with%20space.txt"] = {"s"};
    auto tool = TablesTool();
    Step(*tool, 30);
    // The refused entry does not keep the kind from completing.
    EXPECT_EQ(tool->downLoadState(), Tool::COMPLETE);
    EXPECT_EQ(Saved("h2"), "two");
    EXPECT_EQ(Saved("h3"), "new");
    EXPECT_EQ(Saved("h4"), "s");
    EXPECT_EQ(base::ReadFile(folder.Path() / "x"), "keep");
    EXPECT_THAT(web.requested, testing::Not(testing::Contains(testing::HasSubstr("saved.txt"))));
    EXPECT_THAT(web.requested, testing::Not(testing::Contains(testing::HasSubstr("evil"))));
}

TEST_F(DownloadTest, ATransferThatIsNotTickedForHalfAMinuteFails) {
    // The request is never completed, so the timeout alone can end this transfer.
    web.instant = false;
    web.answers["http://x/a"] = {"abc"};
    AssetResDownloadTool owner(web, clock);
    owner.Init(PathTool::TxtSavePath(), PathTool::TxtTmpSavePath(), "", "md5.txt", "", kind);
    AssetResSignalDownloadTool transfer(owner, AssetCell("a", "h", 3, 0), web, clock);
    transfer.StartWWWDownload("http://x/a");
    // A short gap of 400 ms leaves the transfer running; the 31 seconds without a tick that follow
    // exceed the half minute.
    clock.Advance(std::chrono::milliseconds(400));
    transfer.Tick();
    EXPECT_EQ(transfer.downloadState(), Transfer::DOWNLOADING);
    clock.Advance(std::chrono::seconds(31));
    transfer.Tick();
    EXPECT_EQ(transfer.downloadState(), Transfer::FAILED);
}

class ThreadedTransferTest : public DownloadTest {
protected:
    // Polls in real time, at most 500 times 10 ms or about five seconds, while the fixture's clock
    // stands still. A transfer that hangs is returned as DOWNLOADING and so fails the caller's
    // expectation instead of blocking the run.
    Transfer Run(const std::string& url, std::int64_t size) {
        AssetResDownloadTool owner(web, clock);
        owner.Init(PathTool::TxtSavePath(), PathTool::TxtTmpSavePath(), "", "md5.txt", "", kind);
        AssetResSignalDownloadTool transfer(owner, AssetCell("a", "h", size, 0), web, clock);
        transfer.StartBaseHttpDownLoad(url);
        for (int i = 0; i < 500 && transfer.downloadState() == Transfer::DOWNLOADING; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            transfer.Tick();
        }
        const Transfer state = transfer.downloadState();
        // The state is taken first, so the result is that of the transfer itself. The tests look
        // for the file under the save path once this has run, while the download itself works on
        // the temporary one.
        if (state == Transfer::SUCESS) transfer.MoveCoverage();
        return state;
    }
    // The file is named after the cell's hash "h", so a test can plant leftovers here before Run.
    std::string Tmp() const { return PathTool::TxtTmpSavePath() + "/h"; }
};

TEST_F(ThreadedTransferTest, APartialFileIsResumed) {
    web.answers["http://x/a"] = {std::string(100000, 'b')};
    // 70000 of 100000 bytes are already there, so a single request for the remaining 30000 is
    // expected.
    FileUtils::WriteAllText(Tmp(), std::string(70000, 'b'));
    EXPECT_EQ(Run("http://x/a", 100000), Transfer::SUCESS);
    EXPECT_EQ(Saved("h"), std::string(100000, 'b'));
    EXPECT_THAT(web.requested, testing::ElementsAre("http://x/a from 70000"));
}

TEST_F(ThreadedTransferTest, AServerThatIgnoresRangesGivesTheWholeFileFromTheStart) {
    web.answers["http://x/a"] = {"0123456789", std::nullopt, false};
    // Four stale bytes ask for a resume from 4, but the server sends all ten. Appending them would
    // give fourteen bytes, so the old content has to be dropped.
    FileUtils::WriteAllText(Tmp(), "xxxx");
    EXPECT_EQ(Run("http://x/a", 10), Transfer::SUCESS);
    EXPECT_EQ(Saved("h"), "0123456789");
    EXPECT_THAT(log.Errors(), testing::Contains("server not support partialcontent"));
}

TEST_F(ThreadedTransferTest, ACompleteFileNeedsNoRequestAndALongerOneIsDeleted) {
    web.answers["http://x/a"] = {"abc"};
    // The length already equals the listed 3 bytes, which is enough to succeed without asking the
    // web.
    FileUtils::WriteAllText(Tmp(), "abc");
    EXPECT_EQ(Run("http://x/a", 3), Transfer::SUCESS);
    EXPECT_TRUE(web.requested.empty());
    // Six bytes where three are listed cannot be resumed: the run fails and removes the file, so a
    // later attempt starts from nothing.
    FileUtils::WriteAllText(Tmp(), "abcdef");
    EXPECT_EQ(Run("http://x/a", 3), Transfer::FAILED);
    EXPECT_FALSE(FileUtils::Exists(Tmp()));
    // The fake web throws for this URL, and the transfer has to turn that into FAILED.
    EXPECT_EQ(Run("http://nowhere/a", 3), Transfer::FAILED);
}

}  // namespace
}  // namespace PELQ
