// The frames of the real client at 720x1280 on the software renderer: a six-against-six fight on the home screen
// without its rasterising, the whole of it against handing the same quads to SDL directly, and the first opening of
// every page and sub-page over it, and its opening again from the cache.

#include "tools/bench/FrameBenchmarks.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/PackedAssetStore.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/main/home/MainPage.h"
#include "tools/bench/BenchClient.h"
#include "tools/bench/Stopwatch.h"
#include "ui/boxes/NetErrorBox.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace bench {
namespace {

/// Frames a measurement takes: half a minute of the fight.
constexpr int kFrames = 900;
/// Frames of the fights after the first: a minute and a half, several fights.
constexpr int kLaterFrames = 2700;

struct Shared {
    std::unique_ptr<StraightSdl> straight;
    std::unique_ptr<BenchClient> client;
};

Shared& State() {
    static Shared shared;
    return shared;
}

/// The client on the home screen with six heroes, made on first use; the straight renderer sees every texture.
BenchClient& Client() {
    Shared& shared = State();
    if (!shared.client) {
        shared.straight = std::make_unique<StraightSdl>(BenchClient::kWidth, BenchClient::kHeight);
        shared.client = std::make_unique<BenchClient>(shared.straight.get());
        shared.client->ReachHome();
        shared.client->FieldSixHeroes();
    }
    return *shared.client;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The time of `step`, without the straight renderer's copies of the textures that it made: that renderer is only
/// this benchmark's, for the comparison with SDL by hand, and a page's first frame makes many textures.
template <class Step>
Took TimeWithoutStraightCopies(Step step) {
    const Took copies = State().straight->Copying();
    const Took took = Time(step);
    return took - (State().straight->Copying() - copies);
}

/// One frame of the fight, which starts a new one when the last has ended; false when the frame drew nothing.
bool FightFrame(BenchClient& client, benchmark::State& state, Took& took, bool timing = true) {
    if (!client.Fighting()) {
        if (timing) state.PauseTiming();
        client.StartSixAgainstSix();
        if (timing) state.ResumeTiming();
    }
    const long long drawn = client.App().FramesDrawn();
    // Every frame whole, as the comparison with SDL by hand needs and as a frame full of moving fighters would be.
    client.App().Redraw();
    took = TimeWithoutStraightCopies([&] { client.App().Step(); });
    return client.App().FramesDrawn() > drawn;
}

void SixAgainstSixFrameWithoutRasterising(benchmark::State& state) {
    BenchClient& client = Client();
    client.Tap().SetRasterising(false);
    // The first fight loads its fighters' pictures and effects and lays out glyphs that no page has shown; it is
    // measured apart, and the figure is of the fights after it.
    client.StartSixAgainstSix();
    std::vector<double> first;
    for (int i = 0; i < kFrames && client.Fighting(); ++i) {
        first.push_back(Time([&] { client.App().Step(); }).processor);
    }
    std::vector<double> frames;
    std::vector<double> processor;
    int undrawn = 0;
    for (auto _ : state) {
        Took took;
        if (!FightFrame(client, state, took)) ++undrawn;
        frames.push_back(took.wall);
        processor.push_back(took.processor);
        state.SetIterationTime(took.wall);
    }
    client.Tap().SetRasterising(true);
    state.counters["p50_ms"] = Percentile(frames, 0.5) * 1e3;
    state.counters["p99_ms"] = Percentile(frames, 0.99) * 1e3;
    state.counters["max_ms"] = Percentile(frames, 1.0) * 1e3;
    state.counters["mean_ms"] = Mean(frames) * 1e3;
    state.counters["cpu_p99_ms"] = Percentile(processor, 0.99) * 1e3;
    state.counters["cpu_mean_ms"] = Mean(processor) * 1e3;
    state.counters["first_fight_cpu_p99_ms"] = Percentile(first, 0.99) * 1e3;
    state.counters["undrawn"] = undrawn;
}
BENCHMARK(SixAgainstSixFrameWithoutRasterising)
    ->Iterations(kLaterFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void SixAgainstSixFrameAgainstStraightSdl(benchmark::State& state) {
    BenchClient& client = Client();
    StraightSdl& straight = *State().straight;
    client.StartSixAgainstSix();
    std::vector<double> whole;
    std::vector<double> direct;
    std::vector<double> wholeProcessor;
    std::vector<double> directProcessor;
    for (auto _ : state) {
        // The whole frame, drawn by the engine; then the next one, recorded only, drawn by hand.
        Took took;
        if (FightFrame(client, state, took)) {
            whole.push_back(took.wall);
            wholeProcessor.push_back(took.processor);
        }
        state.SetIterationTime(took.wall);
        state.PauseTiming();
        client.Tap().SetRasterising(false);
        client.Tap().SetRecording(true);
        Took ignored;
        const bool drew = FightFrame(client, state, ignored, false);
        client.Tap().SetRecording(false);
        client.Tap().SetRasterising(true);
        if (drew) {
            const Took drawing = Time([&] { straight.Draw(client.Tap().RecordedClear(), client.Tap().Recorded()); });
            direct.push_back(drawing.wall);
            directProcessor.push_back(drawing.processor);
        }
        state.ResumeTiming();
    }
    state.counters["whole_ms"] = Mean(whole) * 1e3;
    state.counters["whole_p99_ms"] = Percentile(whole, 0.99) * 1e3;
    state.counters["straight_ms"] = Mean(direct) * 1e3;
    state.counters["ratio"] = Mean(direct) > 0 ? Mean(whole) / Mean(direct) : 0;
    state.counters["cpu_whole_ms"] = Mean(wholeProcessor) * 1e3;
    state.counters["cpu_straight_ms"] = Mean(directProcessor) * 1e3;
    state.counters["cpu_ratio"] = Mean(directProcessor) > 0 ? Mean(wholeProcessor) / Mean(directProcessor) : 0;
    state.counters["straight_rects"] = straight.Rectangles();
    state.counters["straight_triangles"] = straight.Triangles();
}
BENCHMARK(SixAgainstSixFrameAgainstStraightSdl)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A minute of the home screen's idle fights on the battle tab, as a player leaves the game running: the frames that
/// were drawn, how many of them only in the areas that changed, and the share of the screen that they redrew. Counted,
/// not timed.
void IdleFightOnTheBattleTab(benchmark::State& state) {
    BenchClient& client = Client();
    try {
        client.Drive("tap 战斗\nwait 3\n");
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    engine::Application& app = client.App();
    long long drawn = 0;
    long long inAreas = 0;
    double share = 0;
    for (auto _ : state) {
        const long long before = app.FramesDrawn();
        app.Step();
        if (app.FramesDrawn() == before) continue;
        ++drawn;
        const engine::Painter::Stats stats = app.GetPainter().LastStats();
        const engine::PixelRect screen = app.GetScene().ScreenPixels();
        share += static_cast<double>(stats.pixels) / (static_cast<double>(screen.width) * screen.height);
        if (stats.areas > 0) ++inAreas;
    }
    state.counters["frames_drawn"] = static_cast<double>(drawn);
    state.counters["frames_in_areas"] = static_cast<double>(inAreas);
    state.counters["screen_share"] = drawn > 0 ? share / static_cast<double>(drawn) : 0;
}
BENCHMARK(IdleFightOnTheBattleTab)->Iterations(60 * 30)->Unit(benchmark::kMillisecond);

/// The pages that open over the home screen, boxes too: every page template but those of the stages, and but the toast
/// list, the network mask and the network error box, which are not opened as pages.
std::vector<std::string> PageNames() {
    constexpr std::string_view kStagePages[] = {"LoginPage", "MainPage", "LoadingPage", "SettingNewPlayer"};
    constexpr std::string_view kNotPages[] = {PELQ::UIBoxManager::kToastList, PELQ::UIBoxManager::kNetMask,
                                              PELQ::UIBoxManager::kNetError};
    std::vector<std::string> names;
    const std::filesystem::path folder = engine::PackedAssetStore::BuiltIn().Folder() / "ui" / "pages";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        std::string name = entry.path().lexically_relative(folder).replace_extension().generic_string();
        const std::string path = "ui/pages/" + name;
        if (std::find(std::begin(kStagePages), std::end(kStagePages), name) != std::end(kStagePages)) continue;
        if (std::find(std::begin(kNotPages), std::end(kNotPages), path) != std::end(kNotPages)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The resized copies of pictures that the renderer made during a measurement, and the bytes of all it holds after.
class CopiesCount {
public:
    explicit CopiesCount(BenchClient& client)
        : client_(client),
          renderer_(dynamic_cast<engine::SdlRenderer*>(&client.RealRenderer())),
          before_(renderer_ ? renderer_->FittedCopiesMade() : 0) {}
    void Report(benchmark::State& state) const {
        // What the measured frame drew.
        const engine::Painter::Stats drawn = client_.App().GetPainter().LastStats();
        state.counters["pixels_k"] = static_cast<double>(drawn.pixels) / 1000;
        state.counters["hidden"] = drawn.hidden;
        state.counters["drawn_over"] = drawn.drawnOver ? 1 : 0;
        if (!renderer_) return;
        state.counters["copies_made"] = static_cast<double>(renderer_->FittedCopiesMade() - before_);
        state.counters["copies_mib"] = static_cast<double>(renderer_->FittedBytes()) / (1 << 20);
    }

private:
    BenchClient& client_;
    engine::SdlRenderer* renderer_;
    unsigned long long before_;
};

/// Closes what opened over the home screen by itself, an offer of a feature that the player's progress has just
/// opened, so that no page is measured under it.
void CloseWhatOpenedOverHome(BenchClient& client) {
    PELQ::UIPageManager& pages = PELQ::UIPageManager::Instance();
    for (int tries = 0; pages.Stack().size() > 1 && tries < 10; ++tries) {
        pages.ClosePage(pages.CurPage());
        client.App().Step(30);
    }
}

/// The frame in which a page opens: loading its template and making it the first time in the run, taking it from
/// the page cache when it opens again; and drawing it.
void PageOpening(benchmark::State& state, const std::string& name) {
    BenchClient& client = Client();
    PELQ::UIPageManager& pages = PELQ::UIPageManager::Instance();
    PELQ::UIPage* page = nullptr;
    const bool cached = pages.MemoryPages().Contains(name);
    const CopiesCount copies(client);
    for (auto _ : state) {
        const Took took = TimeWithoutStraightCopies([&] {
            page = pages.OpenPage(name, "");
            client.App().Step();
        });
        state.SetIterationTime(took.wall);
        state.counters["cpu_ms"] = took.processor * 1e3;
    }
    copies.Report(state);
    state.counters["cached"] = cached ? 1 : 0;
    if (!page) {
        state.SkipWithError("the page did not open");
        return;
    }
    pages.ClosePage(page);
    client.App().Step(30);
    // A refusal's error box would stay over every page measured after this one.
    if (engine::GameObject* box = PELQ::UIBoxManager::Instance().NetError()) {
        const auto error = box->Get<PELQ::NetErrorBox>();
        const std::string text = error && error->m_Content ? error->m_Content->GetText() : "";
        state.SkipWithError(("the page brought up the network error box: " + text).c_str());
        return;
    }
    CloseWhatOpenedOverHome(client);
}

/// The home screen's sub-pages, each with the name of the main page's call that shows it. The first three are made
/// with the home screen itself, and their first showing only moves them in; the others are made on first showing.
struct SubPage {
    const char* name;
    const char* show;
};
constexpr SubPage kSubPages[] = {
    {"MainFunSubPage", "ShowFunSub"},       {"MainBattleSubPage", "ShowBatleSub"},
    {"MainMiJingSubPage", "ShowMiJingSub"}, {"MainHeroSubPage", "ShowHeroSub"},
    {"MainBagSubPage", "ShowBagSub"},       {"MainGirlSubPage", "ShowHouGongSub"},
    {"MainDongFuSubPage", "ShowDongFuSub"},
};
/// The hero sub-page's tabs after its first, which shows with it.
constexpr const char* kHeroTabs[] = {"MainHeroAdvanceSubPage", "MainHeroSkillSubPage", "MainHeroAttributeSubPage"};

PELQ::MainPage* Home() {
    return PELQ::UIPageManager::Instance().GetPage<PELQ::MainPage>();
}

/// The frame in which a sub-page of the home screen shows, another one shown before it, untimed.
void SubPageShowing(benchmark::State& state, const SubPage& sub) {
    BenchClient& client = Client();
    PELQ::MainPage* home = Home();
    if (!home) {
        state.SkipWithError("the home screen is not open");
        return;
    }
    CloseWhatOpenedOverHome(client);
    home->CallByName(sub.show == std::string_view("ShowFunSub") ? "ShowBatleSub" : "ShowFunSub");
    client.App().Step(30);
    const CopiesCount copies(client);
    for (auto _ : state) {
        const Took took = TimeWithoutStraightCopies([&] {
            home->CallByName(sub.show);
            client.App().Step();
        });
        state.SetIterationTime(took.wall);
        state.counters["cpu_ms"] = took.processor * 1e3;
    }
    copies.Report(state);
    client.App().Step(30);
}

/// The frame in which a tab of the hero sub-page shows, the first tab shown before it, untimed.
void HeroTabShowing(benchmark::State& state, int position) {
    BenchClient& client = Client();
    PELQ::MainPage* home = Home();
    CloseWhatOpenedOverHome(client);
    if (home) home->CallByName("ShowHeroSub");
    client.App().Step(30);
    PELQ::MainHeroSubPage* heroes = PELQ::MainHeroSubPage::Registered();
    if (!heroes || static_cast<int>(heroes->toggles.size()) <= position || !heroes->toggles[position] ||
        !heroes->toggles.front()) {
        state.SkipWithError("the hero sub-page has no such tab");
        return;
    }
    heroes->toggles.front()->SetOn();
    client.App().Step(30);
    const CopiesCount copies(client);
    for (auto _ : state) {
        const Took took = TimeWithoutStraightCopies([&] {
            heroes->toggles[position]->SetOn();
            client.App().Step();
        });
        state.SetIterationTime(took.wall);
        state.counters["cpu_ms"] = took.processor * 1e3;
    }
    copies.Report(state);
    client.App().Step(30);
}

template <class Measure>
void RegisterOpening(const std::string& name, Measure measure) {
    benchmark::RegisterBenchmark(name.c_str(), [measure](benchmark::State& state) { measure(state); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterPageBenchmarks() {
    // Every page and sub-page once for the first time, then each again, from the cache.
    for (const char* round : {"FirstOpening/", "Reopening/"}) {
        for (const std::string& name : PageNames()) {
            RegisterOpening(round + name, [name](benchmark::State& state) { PageOpening(state, name); });
        }
        for (const SubPage& sub : kSubPages) {
            RegisterOpening(round + std::string("MainPage/") + sub.name,
                            [sub](benchmark::State& state) { SubPageShowing(state, sub); });
        }
        for (int i = 0; i < static_cast<int>(std::size(kHeroTabs)); ++i) {
            RegisterOpening(round + std::string("MainPage/MainHeroSubPage/") + kHeroTabs[i],
                            [i](benchmark::State& state) { HeroTabShowing(state, i + 1); });
        }
    }
}

void OpenEveryPageOnce(BenchClient& client) {
    PELQ::UIPageManager& pages = PELQ::UIPageManager::Instance();
    for (const std::string& name : PageNames()) {
        if (PELQ::UIPage* page = pages.OpenPage(name, "")) {
            client.App().Step(10);
            pages.ClosePage(page);
        }
        client.App().Step(10);
    }
    PELQ::MainPage* home = Home();
    if (!home) return;
    for (const SubPage& sub : kSubPages) {
        home->CallByName(sub.show);
        client.App().Step(10);
    }
    home->CallByName("ShowHeroSub");
    client.App().Step(10);
    if (PELQ::MainHeroSubPage* heroes = PELQ::MainHeroSubPage::Registered()) {
        for (const engine::Ref<PELQ::ToggleHelper>& tab : heroes->toggles) {
            if (!tab) continue;
            tab->SetOn();
            client.App().Step(10);
        }
    }
    home->CallByName("ShowBatleSub");
    client.App().Step(30);
}

void ReleaseClient() {
    State().client.reset();
    State().straight.reset();
}

}  // namespace bench
