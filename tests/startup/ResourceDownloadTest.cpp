/*
 * Downloads changed resource files from a real HTTP server on loopback and reads them back through
 * the table, texture and sprite managers. The fixture publishes files together with manifest rows,
 * and Login drives the download tools by hand until each reaches an end state. A second test
 * resumes one partly fetched file on its own. Paths, addresses and manifests live in static state,
 * so the constructor sets up what a test needs and the destructor unplugs the configuration and
 * empties the managers and manifests.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "app/util/FileUtils.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/ImageCodec.h"
#include "engine/web/WebClient.h"
#include "resources/atlas/DownloadedAtlasFile.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "resources/download/DynamicResDownload.h"
#include "resources/download/VersionTool.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"
#include "startup/wiring/ChosenTableSource.h"
#include "startup/wiring/EngineWebClient.h"
#include "tests/engine/support/MemoryAssetStore.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using Tool = AssetResDownloadTool::DownLoadState;
using Transfer = AssetResSignalDownloadTool::DownLoadState;

// The image goes through a file because WritePng takes a path. The bytes are copied into the
// returned string before the temporary folder is destroyed.
std::string Png(int width, int height) {
    const base::TemporaryFolder folder;
    engine::WritePng(folder.Path() / "p.png", {width, height, std::vector<std::uint32_t>(std::size_t(width * height))});
    return *base::ReadFile(folder.Path() / "p.png");
}

/// A resource server and a content-delivery address on loopback. The server answers a kind's folder with the file
/// that `fileName` names; the content-delivery address is broken: it cuts every file short.
class ResourceServer {
public:
    ResourceServer() {
        server.set_tcp_nodelay(true);
        server.Get(R"(/res/download/(\w+)/)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string file = request.matches[1].str() + "/" + request.get_param_value("fileName");
            Count(file, [&] {
                // The lock is taken inside the answer, after Count has done its waiting, so slow
                // requests overlap instead of queueing on the mutex.
                const std::lock_guard lock(mutex);
                const auto found = files.find(file);
                if (found == files.end()) {
                    response.status = 404;
                    return;
                }
                response.set_content(found->second, "application/octet-stream");
            });
        });
        server.Get(R"(/cdn/download/(\w+)/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string file = request.matches[1].str() + "/" + request.matches[2].str();
            // The prefix keeps the two addresses apart in the hit counts, so a test can tell which
            // one was asked.
            Count("cdn " + file, [&] {
                const std::lock_guard lock(mutex);
                const auto found = files.find(file);
                // Three bytes are fewer than any published file has: "new goods table" arrives as
                // "new", against the 15 bytes its manifest row states.
                if (found != files.end()) response.set_content(found->second.substr(0, 3), "application/octet-stream");
            });
        });
        server.Get(R"(/static/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // An empty string is stored when the request has no Range header. The handler offers
            // the full content, and httplib itself cuts the answer to the range asked for.
            ranges.push_back(request.get_header_value("Range"));
            response.set_content(files.at("static/" + request.matches[1].str()), "application/octet-stream");
        });
        // Binding happens before the thread starts, so the port is known by the time anyone calls
        // Root().
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ResourceServer() {
        // Stopping makes the listening call return, so the join can finish. Destroying a thread
        // that is still joinable would end the program.
        server.stop();
        thread.join();
    }

    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    int Hits(const std::string& file) {
        const std::lock_guard lock(mutex);
        // A file nobody asked for reads as zero, since the map creates the missing entry.
        return hits[file];
    }

    // Handlers run on the server's threads and take this lock around files, hits and ranges. The
    // two counters below are atomic and need no lock.
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
    std::vector<std::string> ranges;
    std::atomic<int> running{0};
    std::atomic<int> mostRunning{0};

private:
    template <class Answer>
    void Count(const std::string& file, Answer answer) {
        const int now = ++running;
        // Raises the peak without a lock. A failed exchange reloads seen: with now at 3 and seen
        // at 2, another thread storing 4 first makes seen 4, and the loop ends without lowering
        // the peak.
        for (int seen = mostRunning; now > seen && !mostRunning.compare_exchange_weak(seen, now);) {
        }
        {
            // The inner block releases the mutex before answer() runs, because the answers lock it
            // again and a std::mutex cannot be taken twice by one thread.
            const std::lock_guard lock(mutex);
            ++hits[file];
        }
        // Files take a while, so that transfers overlap.
        if (file.find("md5.txt") == std::string::npos) std::this_thread::sleep_for(std::chrono::milliseconds(250));
        answer();
        --running;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

class Config : public GlobalConfigSource {
public:
    std::optional<std::string> GlobalConfigInfo(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<std::string, std::string> values;
};

class ResourceDownloadTest : public testing::Test {
protected:
    ResourceDownloadTest() {
        // From here on only Login moves this clock, in fixed steps.
        clock.Stop();
        PathTool::SetPersistentDataPath(profile.Path());
        VersionTool::url = server.Root() + "res/";
        config.values["cdn_download_url"] = server.Root() + "cdn/";
        VersionTool::SetGlobalConfig(&config);
    }
    ~ResourceDownloadTest() override {
        // The configuration is a member of this fixture, so the static pointer to it must be
        // cleared before it is destroyed.
        VersionTool::SetGlobalConfig(nullptr);
        SpritePackerManager::Instance().Release();
        TextureManager::Instance().Release();
        Kinds().txt = {};
        Kinds().texture = {};
        Kinds().atlas = {};
    }
    static AssetFileToolUtilManager& Kinds() { return AssetFileToolUtilManager::Instance(); }

    /// Publishes a file and names it in the kind's fetched manifest.
    void Publish(const std::string& kind, const std::string& path, const std::string& hash, const std::string& bytes) {
        server.files[kind + "/" + path] = bytes;
        std::string& manifest = server.files[kind + "/md5.txt"];
        if (manifest.empty()) manifest = "2\n14\n";
        // One row holds path, hash, size and a zero: the goods table gives "dict_good.txt", "T2",
        // "15" and "0", separated by tabs. The header is written once, when the first file of a
        // kind finds its manifest empty.
        manifest += path + "\t" + hash + "\t" + std::to_string(bytes.size()) + "\t0\n";
    }

    /// One login pass: the three kinds, one after the other, each to its end.
    void Login() {
        for (auto& tool : DynamicResDownload::ForLogin(client, clock)) {
            // Measured on the real clock, because the test clock jumps 100 milliseconds in each
            // round however little time has passed.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            // A failed manifest step also ends the loop, so such a failure shows up in the test's
            // later checks and not as a hang.
            while (tool->downLoadState() != Tool::COMPLETE && tool->downLoadState() != Tool::PREERROR) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the download hangs";
                web.Poll();
                clock.Advance(std::chrono::milliseconds(100));
                tool->Tick();
                // The tool does not leave these two states by itself here; the caller has to start
                // the manifest step and later approve the download.
                if (tool->downLoadState() == Tool::NONE) tool->StartPreDownLoad();
                if (tool->downLoadState() == Tool::WAIT_REQUEST_DOWNLOAD) tool->RequestDownload();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    test::LogCapture log;
    base::TemporaryFolder profile;
    ResourceServer server;
    base::Clock clock;
    engine::WebClient web;
    EngineWebClient client{web};
    Config config;
};

TEST_F(ResourceDownloadTest, ChangedFilesAreFetchedAroundABrokenContentAddressUsedAndNotFetchedAgain) {
    // The built-in manifests name the same paths with other hashes (T1, X1, A1 against T2, X2,
    // A2), which marks those files as changed.
    Kinds().txt.InitInnerSettingFromText("1\n14\ndict_good.txt\tT1\t5\t0\n");
    Kinds().texture.InitInnerSettingFromText("1\n14\nHeroPic/h1.txt\tX1\t5\t0\n");
    Kinds().atlas.InitInnerSettingFromText("1\n14\nFrame.txt\tA1\t5\t0\n");
    Publish("txt", "dict_good.txt", "T2", "new goods table");
    // Six more tables besides the goods table make seven to fetch, enough to go beyond the limit
    // of five at a time.
    for (int i = 0; i < 6; ++i)
        Publish("txt", "dict_more" + std::to_string(i) + ".txt", "M" + std::to_string(i), "rows");
    // The hash becomes the name of the saved file, so this one would lead out of the save folder.
    // It must be refused before any request is made.
    Publish("txt", "dict_evil.txt", "../x", "climbs out");
    Publish("texture", "HeroPic/h1.txt", "X2", DownloadedTextureFile{6, 3, Png(6, 3)}.Write());
    DownloadedAtlasFile atlas{16, 16, Png(16, 16), {}};
    atlas.sprites.Set("a", SpriteData{"a", 0, 0, 8, 8, 0, 0.5F, 0.5F, {1, 1, 1, 1}});
    Publish("atlas", "Frame.txt", "A2", atlas.Write());
    FileUtils::WriteAllText((profile.Path() / "x").string(), "untouched");

    Login();

    EXPECT_EQ(server.mostRunning, 5) << "five transfers at most at a time";
    for (const std::string file :
         {"txt/dict_good.txt", "txt/dict_more5.txt", "texture/HeroPic/h1.txt", "atlas/Frame.txt"}) {
        // Each file costs two requests: one to the content address, whose short body is rejected,
        // and one to the resource server.
        EXPECT_EQ(server.Hits("cdn " + file), 1) << file;
        EXPECT_EQ(server.Hits(file), 1) << file << ": the cut-short body fails and the server is asked";
    }
    EXPECT_EQ(server.Hits("txt/dict_evil.txt") + server.Hits("cdn txt/dict_evil.txt"), 0);
    EXPECT_EQ(base::ReadFile(profile.Path() / "x"), "untouched");
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("is not a plain file name: ../x")));

    // Left empty, so a table text can only come from the downloaded copy.
    const test::MemoryAssetStore builtIn;
    ChosenTableSource tables(builtIn);
    EXPECT_EQ(tables.ReadTableFile("Dict/dict_good.txt"), "new goods table");
    EXPECT_EQ(TextureManager::Instance().GetMainTex("HeroPic/h1")->Width(), 6);
    const auto sprite = SpritePackerManager::Instance().GetSprite("Frame", "a");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->atlas->Width(), 16);

    Login();
    EXPECT_EQ(server.Hits("txt/dict_good.txt"), 1) << "a file already on disk is not fetched again";
    EXPECT_EQ(server.Hits("cdn atlas/Frame.txt"), 1);
    // The manifest is fetched in each login pass, even when none of its files need fetching.
    EXPECT_EQ(server.Hits("atlas/md5.txt"), 2);

    // A saved table that cannot be read ends the load instead of the older built-in copy, and is fetched again.
    const std::string saved = PathTool::TxtSavePath() + "T2";
    FileUtils::DeleteFile(saved);
    // A folder under the saved file's name makes the path exist while reading it as a file fails.
    std::filesystem::create_directory(saved);
    EXPECT_EQ(tables.ReadTableFile("Dict/dict_good.txt"), std::nullopt);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("T2 of dict_good.txt cannot be read")));
    // Both addresses are added up, so the check holds whichever of them is asked again.
    const int fetched = server.Hits("cdn txt/dict_good.txt") + server.Hits("txt/dict_good.txt");
    Login();
    EXPECT_GT(server.Hits("cdn txt/dict_good.txt") + server.Hits("txt/dict_good.txt"), fetched);
    EXPECT_EQ(tables.ReadTableFile("Dict/dict_good.txt"), "new goods table");
}

TEST_F(ResourceDownloadTest, TheThreadedTransferResumesAPartialFile) {
    std::string content(300000, '\0');
    // The pattern repeats every 251 bytes, and 100000 leaves a remainder of 102, so byte 100000 is
    // 212 while byte 0 is 0. A rest fetched from the wrong place would therefore show in the final
    // comparison.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
    server.files["static/big"] = content;
    AssetFileToolUtil kind;
    AssetResDownloadTool owner(client, clock);
    const std::string save = (profile.Path() / "Save").string();
    const std::string tmp = (profile.Path() / "Tmp").string();
    // The owner is not ticked in this test; it is set up with the save and temporary folders, and
    // the transfer is driven directly.
    owner.Init(save, tmp, VersionTool::url, "md5.txt", server.Root() + "static", kind);
    // The partial file carries the cell's hash, B1, as its name and holds the first 100000 of
    // 300000 bytes, which leaves 200000 to fetch.
    FileUtils::WriteAllBytes(tmp + "/B1", content.substr(0, 100000));

    AssetResSignalDownloadTool transfer(owner, AssetCell("big.txt", "B1", 300000, 0), client, clock);
    transfer.StartBaseHttpDownLoad(server.Root() + "static/big");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (transfer.downloadState() == Transfer::DOWNLOADING && std::chrono::steady_clock::now() < deadline) {
        transfer.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Also catches a timeout, since the loop then ends with the state still at DOWNLOADING.
    ASSERT_EQ(transfer.downloadState(), Transfer::SUCESS);
    EXPECT_THAT(server.ranges, testing::ElementsAre("", "bytes=100000-")) << "the length, then the rest";
    EXPECT_EQ(transfer.loadedSize(), 200000) << "only the missing part is fetched";
    // The finished file is looked for in the save folder only after this call, and comparing all
    // of it checks the join between the old part and the new.
    transfer.MoveCoverage();
    EXPECT_EQ(base::ReadFile(save + "/B1"), content);
}

}  // namespace
}  // namespace PELQ
