// How long a long absence takes to turn into rewards: 720 idle fights, as the server may owe after a night away,
// rolled on the shipped tables for a chapter of the middle of the game and a full formation, as the time-away grant
// does before it sends them.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/Files.h"
#include "data/DictDataManager.h"
#include "data/TableFileSource.h"
#include "model/CopyUpdateData.h"
#include "model/GrowFun.h"
#include "protocol/schema/Session.pb.h"

namespace PELQ {
namespace {

constexpr int kOwedFights = 720;
constexpr const char* kChapter = "5";

pb::SCBeginGame Player() {
    pb::SCBeginGame answer;
    pb::PBInstPlayer& player = *answer.mutable_instplayer();
    player.set_id(7);
    player.set_level(30);
    player.set_mainheroid("hero-1");
    player.set_heroarray("hero-1&hero-2&hero-3&hero-4&hero-5&hero-6");
    player.set_chapterid(5);
    player.set_unlockedchapterid(5);
    for (int i = 1; i <= 6; ++i) {
        pb::PBInstHero& hero = *answer.add_instheros();
        hero.set_id(100 + i);
        hero.set_heroid("hero-" + std::to_string(i));
        hero.set_level(30);
        hero.set_starlev(1);
    }
    return answer;
}

void RollOfflineFights(benchmark::State& state) {
    DictDataManager::Release();
    GrowFun::Release();
    FolderTableSource source(base::AssetFolder());
    DictDataManager::Instance().Init("Dict", nullptr, source);
    GrowFun::Ins().InitInstData(Player());
    const std::vector<std::string> heroIds{"hero-1", "hero-2", "hero-3", "hero-4", "hero-5", "hero-6"};
    std::int64_t coin = 0;
    for (auto _ : state) {
        const UpdateData rewards = GetCopyUpdateData(kChapter, heroIds, kOwedFights);
        coin = rewards.coin();
        benchmark::DoNotOptimize(coin);
    }
    if (coin <= 0) state.SkipWithError("the fights gave no coin: are the tables packed?");
    state.counters["coin"] = static_cast<double>(coin);
    GrowFun::Release();
    DictDataManager::Release();
}
BENCHMARK(RollOfflineFights)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace PELQ
