// How long the own player takes to apply one sync answer, red dots included, when it holds 100 heroes and 2,000
// pieces of equipment: the answer changes the coin, one piece and one goods stack, as a typical action does.

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "data/DictDataManager.h"
#include "data/DictFileWriter.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {
namespace {

using Row = std::map<std::string, std::string>;

// Loads the rows as one packed text: a tab-separated header taken from the table's own columns,
// then a line for each row in the same order. Only the table's columns are looked up, so a key
// that names no column is silently dropped.
void Put(TableBase& table, const std::vector<Row>& rows) {
    std::string text;
    const auto columns = table.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) text += (i ? "\t" : "") + std::string(columns[i].name);
    text += "\n";
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto found = row.find(std::string(columns[i].name));
            // A column that the row leaves out becomes 0 if it holds a number and stays empty
            // otherwise, so rows name only the values that matter here.
            const bool number = columns[i].type == "int" || columns[i].type == "long" || columns[i].type == "double" ||
                                columns[i].type == "float";
            text += (i ? "\t" : "") + (found != row.end() ? found->second : (number ? "0" : ""));
        }
        text += "\n";
    }
    table.LoadBytes(DictFileWriter::Pack(text), nullptr);
}

constexpr int kHeroes = 100;
constexpr int kPieces = 2000;
// The six ordinary slots that every hero fills, by equipment type name.
const std::vector<std::string> kSlots{"weapon", "hand", "dress", "hat", "necklace", "ring"};

// The ids made here are the ones that BeginGame and Piece write into their records, so a naming
// scheme must change in both places at once.
void LoadTables() {
    DictDataManager& dict = DictDataManager::Instance();
    std::vector<Row> heroes;
    for (int i = 0; i < kHeroes; ++i) {
        heroes.push_back({{"id", fmt::format("hero-{}", i)},
                          {"hero_class", "2"},
                          {"qulity", std::to_string(10 + i % 5)},
                          {"attack", "100"},
                          {"attack_lev", "2.5"},
                          {"star_up_good_id", fmt::format("shard-{}", i)},
                          {"summon_cost_good_num", "30"}});
    }
    Put(*dict.dictHeroHero, heroes);
    std::vector<Row> equips;
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
        // Six slots by five qualities give 30 rows; 10 to 14 is exactly the range that Piece draws
        // from.
        for (int quality = 10; quality < 15; ++quality) {
            equips.push_back({{"id", fmt::format("{}-{}", kSlots[slot], quality)},
                              {"equip_type", kSlots[slot]},
                              {"qulity", std::to_string(quality)},
                              {"phy_attack", "10"},
                              {"attack_lev", "1"},
                              {"equip_val", "7"},
                              {"cost_coin", "100"}});
        }
    }
    Put(*dict.dictEquipEquip, equips);
    std::vector<Row> goods;
    for (int i = 0; i < kHeroes; ++i) {
        goods.push_back({{"id", fmt::format("shard-{}", i)}, {"good_type", "suipian"}, {"qulity", "12"}});
    }
    goods.push_back({{"id", "potion"}, {"good_type", "yaoshui"}, {"qulity", "10"}});
    Put(*dict.dictGood, goods);
    std::vector<Row> levels;
    for (int level = 1; level <= 100; ++level) levels.push_back({{"id", std::to_string(level)}, {"exp", "1000"}});
    Put(*dict.dictPlayerLevel, levels);
}

pb::PBInstPlayerProp Prop(std::string key, std::int64_t total) {
    pb::PBInstPlayerProp prop;
    // The id follows from the key alone, so the coin record of the sync answer carries the same id
    // as the one from BeginGame. The hash must be taken before the key is moved away below.
    prop.set_id(static_cast<std::int64_t>(std::hash<std::string>()(key) % 100000));
    prop.set_playeruid(7);
    prop.set_propid(std::move(key));
    prop.set_totalcount(total);
    return prop;
}

// Index 1999, for example, gives id 11999, slot 1999 % 6 = 1, equipment hand-14 and level 20.
pb::PBInstEquip Piece(int index) {
    pb::PBInstEquip equip;
    equip.set_id(10000 + index);
    const std::size_t slot = static_cast<std::size_t>(index) % kSlots.size();
    equip.set_equipid(fmt::format("{}-{}", kSlots[slot], 10 + index % 5));
    equip.set_level(1 + index % 30);
    equip.set_starlev(1);
    // The first six hundred pieces are worn, six by each hero; the rest lie in the bag.
    const int wearer = index / static_cast<int>(kSlots.size());
    // Index 13 goes to hero 1000 + 13 / 6 = 1002; from index 600 on there is no wearer, written as
    // -1.
    equip.set_herouid(index < kHeroes * static_cast<int>(kSlots.size()) ? 1000 + wearer : -1);
    equip.set_equippos(static_cast<int>(slot));
    return equip;
}

// Heroes take the ids 1000 to 1099, pieces 10000 to 11999 and goods 20000 to 20099. Piece relies
// on the first range for its wearers, and the sync answer on the other two for the records it
// changes.
pb::SCBeginGame BeginGame() {
    pb::SCBeginGame answer;
    pb::PBInstPlayer& player = *answer.mutable_instplayer();
    player.set_id(7);
    player.set_level(30);
    player.set_mainheroid("hero-0");
    player.set_heroarray("hero-0&hero-1&hero-2&hero-3&hero-4&hero-5");
    for (const auto& prop : {Prop("coin", 100000), Prop("ruby", 500), Prop("exp", 0), Prop("sign_count", 0)}) {
        *answer.add_instplayerprops() = prop;
    }
    for (int i = 0; i < kHeroes; ++i) {
        pb::PBInstHero hero;
        hero.set_id(1000 + i);
        hero.set_heroid(fmt::format("hero-{}", i));
        hero.set_level(1 + i % 50);
        hero.set_starlev(1 + i % 5);
        *answer.add_instheros() = hero;
    }
    for (int i = 0; i < kPieces; ++i) *answer.add_instequips() = Piece(i);
    for (int i = 0; i < kHeroes; ++i) {
        pb::PBInstGood good;
        good.set_id(20000 + i);
        good.set_goodid(fmt::format("shard-{}", i));
        good.set_goodnum(5 + i);
        *answer.add_instgoods() = good;
    }
    return answer;
}

// The library may call this several times while it settles the iteration count, so each call drops
// the shared tables and model and builds them anew. Only the loop is timed.
void ApplySyncAnswer(benchmark::State& state) {
    DictDataManager::Release();
    GrowFun::Release();
    LoadTables();
    GrowFun::Ins().InitInstData(BeginGame());
    pb::SCSyncInstData answer;
    *answer.add_updateinstplayerprops() = Prop("coin", 99000);
    // The last piece lies in the bag, and only its level differs from what BeginGame sent: 20
    // becomes 31.
    pb::PBInstEquip moved = Piece(kPieces - 1);
    moved.set_level(31);
    *answer.add_updateinstequips() = moved;
    // The id is that of the shard-3 stack, which started with 5 + 3 = 8 and now falls to 1.
    pb::PBInstGood good;
    good.set_id(20003);
    good.set_goodid("shard-3");
    good.set_goodnum(1);
    *answer.add_updateinstgoods() = good;
    // The model is not reset between iterations: the first takes the coin from 100000 to 99000,
    // later ones bring the same totals again.
    for (auto _ : state) {
        // Each answer brings records of its own, which the model keeps.
        const pb::SCSyncInstData copy = answer;
        GrowFun::Ins().SyncInstData(copy);
        benchmark::DoNotOptimize(GrowFun::Ins().tipData);
    }
    GrowFun::Release();
    DictDataManager::Release();
}
BENCHMARK(ApplySyncAnswer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace PELQ
