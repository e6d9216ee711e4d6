/*
 * Shows one leaderboard at a time, driven by the member rankType. A type is chosen by the page's
 * opening option or the drop-down; ShowType stores it and either draws the cached list or fetches
 * it first. Both ways end in FreshUI, which reads the list from GrowFun by rankType and fills the
 * header, the rows and the own row. The table kKinds holds what differs between the types, and its
 * names must match those in rankTypes.
 */
#include "screens/main/rank/PlayerRankPage.h"

#include <algorithm>

#include "data/DictDataManager.h"
#include "data/LanguageUtil.h"
#include "data/PlayerTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/requests/NetSocialUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

namespace {

/// The place that the own row shows when the list does not hold the own player.
constexpr std::int64_t kUnlisted = 9999;

/// What a type ranks by: the summary's field of the type's name, the value column's header (none: the prop's name)
/// and what the own row shows.
struct RankKind {
    // The key KindOf searches by; it is also the cache key and the end of the label's language
    // key.
    std::string_view type;
    // Reads the ranked value from a listed player's summary.
    std::int64_t (*listed)(const pb::CustomInstplayer&);
    // Null for coin and ruby, which sends HeaderOf to the prop table.
    const char* header;
    // Reads the own value from the local model, not from the fetched list. For pvp_rank this is
    // the prop mingsheng_val.
    std::int64_t (*own)(const GrowFullPlayer&);
};

// clang-format off
constexpr std::array<RankKind, 6> kKinds{{
    {"main_hero_level", [](const pb::CustomInstplayer& p) -> std::int64_t { return p.main_hero_level(); }, "等级",
     [](const GrowFullPlayer& o) -> std::int64_t { return o.playerLev(); }},
    {"pvp_rank", [](const pb::CustomInstplayer& p) -> std::int64_t { return p.pvp_rank(); }, "名声值",
     [](const GrowFullPlayer& o) { return o.GetLongPropValByPropEnum("mingsheng_val"); }},
    {"jingjie_level", [](const pb::CustomInstplayer& p) -> std::int64_t { return p.jingjie_level(); }, "境界等级",
     [](const GrowFullPlayer& o) -> std::int64_t { return o.instPlayer().jingjielev(); }},
    {"yueli_level", [](const pb::CustomInstplayer& p) -> std::int64_t { return p.yueli_level(); }, "阅历等级",
     [](const GrowFullPlayer& o) -> std::int64_t { return o.instPlayer().yuelilev(); }},
    {"coin", [](const pb::CustomInstplayer& p) -> std::int64_t { return p.coin(); }, nullptr,
     [](const GrowFullPlayer& o) { return o.coin(); }},
    {"ruby", [](const pb::CustomInstplayer& p) -> std::int64_t { return p.ruby(); }, nullptr,
     [](const GrowFullPlayer& o) { return o.ruby(); }},
}};
// clang-format on

const RankKind* KindOf(std::string_view type) {
    // The result points into the constant table, so it stays valid for the whole run; an unknown
    // type gives null.
    const auto found = std::ranges::find(kKinds, type, &RankKind::type);
    return found == kKinds.end() ? nullptr : &*found;
}

}  // namespace

void PlayerRankPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("rankTypeDrop", rankTypeDrop);
    fields.Link("rankItem", rankItem);
    fields.Link("grid", grid);
    fields.Link("title", title);
    fields.Link("self", self);
    fields.Link("manualFresh", manualFresh);
    fields.Link("closeBtn", closeBtn);
}

void PlayerRankPage::DoLoad() {
    UIPage::DoLoad();
    rankItem->Owner().SetActive(false);
    // Goes straight to Fetch, past the cache check in ShowType.
    ScreenPages::OnTap(*manualFresh, [this](engine::GameObject&) { Fetch(rankType); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    // The header is a row like the others. These three captions stay the same for every type; the
    // fourth, over the value column, is set in FreshUI.
    title->playerName->SetText("名称");
    title->playerLev->SetText("等级");
    title->rank->SetText("排名");
    std::vector<std::string> labels;
    // The labels follow the order of rankTypes, so an option's index is also the type's index.
    for (const std::string_view type : rankTypes) labels.push_back(LanguageUtil::Get("rank_" + std::string(type)));
    rankTypeDrop->SetOptions(std::move(labels));
    rankTypeDrop->onValueChanged.Set([this](int index) {
        // Skips changes made by ShowOption and any index outside rankTypes, which would read past
        // the array.
        if (showingOption_ || index < 0 || index >= static_cast<int>(rankTypes.size())) return;
        ShowType(rankTypes[static_cast<std::size_t>(index)]);
    });
}

void PlayerRankPage::DoOpen() {
    UIPage::DoOpen();
    const std::string option = GetOptionValue("rankType");
    // A missing or unknown option opens the first type, main_hero_level.
    const bool known = std::ranges::find(rankTypes, option) != rankTypes.end();
    // The view may point into the local option, which outlives both calls below; ShowType makes
    // its own copy.
    const std::string_view type = known ? std::string_view(option) : rankTypes.front();
    ShowOption(type);
    ShowType(type);
}

void PlayerRankPage::DoClose() {
    pool.Hide();
    UIPage::DoClose();
}

void PlayerRankPage::ShowOption(std::string_view type) {
    // The type must be one of rankTypes: for another, the search ends at the end and the index
    // would be 6, one past the last option.
    const auto at = std::ranges::find(rankTypes, type);
    // Raised around SetValue so that a change event from it does not call ShowType; DoOpen calls
    // that itself, once.
    showingOption_ = true;
    rankTypeDrop->SetValue(static_cast<int>(at - rankTypes.begin()));
    showingOption_ = false;
}

void PlayerRankPage::ShowType(std::string_view type) {
    // Set before drawing or fetching, since FreshUI takes no argument and reads the type from
    // here.
    rankType = std::string(type);
    if (GrowFun::Ins().rankInfos.Contains(rankType)) {
        FreshUI();
        return;
    }
    Fetch(rankType);
}

void PlayerRankPage::Fetch(std::string type) {
    // The answer draws the type chosen when it arrives, not the one asked for. If the player moves
    // from coin to ruby while coin is loading, coin's answer redraws ruby, or no rows if ruby is
    // not cached yet.
    NetRankUtil::PullRank(type, engine::Tied(*this, [this] { FreshUI(); }));
}

void PlayerRankPage::FreshUI() {
    // Done before the lookup, so a type without a list does not leave the rows of the previous
    // type on screen.
    pool.Hide();
    const GrowFun& fun = GrowFun::Ins();
    const auto list = fun.rankInfos.Find(rankType);
    if (!list) return;
    const std::int64_t selfPid = fun.selfPid();
    std::int64_t ownPlace = kUnlisted;
    std::int64_t place = 0;
    PooledList::Fill(pool, *grid, *rankItem, list->custominstplayers(),
                     [&](PlayerRankComponent& row, const pb::CustomInstplayer& entry) {
                         const pb::PBInstPlayer& record = entry.instplayer();
                         // Places count from 1 in list order. If the third entry is the own
                         // player, ownPlace becomes 3; if none is, it stays 9999.
                         ++place;
                         if (record.id() == selfPid) ownPlace = place;
                         row.Show();
                         row.Init(record.id(), record.name(), place, record.level(),
                                  ListedValue(entry, rankType).value_or(0));
                     });
    title->rankInfo->SetText(HeaderOf(rankType));
    const GrowFullPlayer& own = fun.growFullPlayer();
    // Comes after the filling, because ownPlace is found while the rows are filled.
    self->Init(selfPid, own.instPlayer().name(), ownPlace, own.playerLev(), OwnValue(rankType));
}

std::optional<std::int64_t> PlayerRankPage::ListedValue(const pb::CustomInstplayer& player, std::string_view type) {
    const RankKind* kind = KindOf(type);
    if (!kind) return std::nullopt;
    return kind->listed(player);
}

std::int64_t PlayerRankPage::OwnValue(std::string_view type) {
    const RankKind* kind = KindOf(type);
    // An unknown type counts as 0, where ListedValue returns an empty optional instead.
    return kind ? kind->own(GrowFun::Ins().growFullPlayer()) : 0;
}

std::string PlayerRankPage::HeaderOf(std::string_view type) {
    const RankKind* kind = KindOf(type);
    if (kind && kind->header) return kind->header;
    // The currencies are headed by their prop's own name.
    const auto prop = DictDataManager::Instance().dictPlayerProp->GetModel(type);
    // An unknown type ends up here as well, and is headed by its own name if no prop has that id.
    return prop ? prop->propName : std::string(type);
}

}  // namespace PELQ
