/*
 * Builds the record a new player starts with, files the keyed records a player still lacks, and
 * writes configuration pairs into answers. The starting record is only returned, and the caller
 * stores it. Topping up compares the keys that the rules list with those the store holds, so it
 * can run again at any time and adds only what is missing. The configuration pairs come from the
 * settings, the rules and the store's metadata.
 */
#include "server/PlayerSetup.h"

#include <set>

#include "base/DateTime.h"

namespace PELQ {
namespace {

// Reads the held keys once, then makes and files a record for each missing one. The record from
// `make` must yield the same key through RecordTraits, or each run would file it again.
template <class Record, class Make>
void TopUpKind(RequestContext& context, const std::vector<std::string>& keys, Make make) {
    const auto player = context.player->id;
    std::set<std::string> held;
    for (const auto& record : context.store.All<Record>(player)) held.insert(RecordTraits<Record>::Key(record));
    for (const auto& key : keys) {
        if (held.contains(key)) continue;
        Record record = make(key);
        context.store.Insert(player, record, context.Change());
        // Guards against a key listed twice: for a, b, b with a held, b is filed once.
        held.insert(key);
    }
}

void AddPair(google::protobuf::RepeatedPtrField<pb::PBConfigData>& pairs, std::string name, std::string info) {
    auto* pair = pairs.Add();
    // The size is read after Add, so ids start at 1 and go on from pairs already in the list.
    pair->set_id(pairs.size());
    pair->set_name(std::move(name));
    pair->set_info(std::move(info));
}

}  // namespace

// Name and main hero stay empty. Until a main hero is set, RankablePlayers skips the player and
// the PvP ladder refuses to enter them.
pb::PBInstPlayer PlayerSetup::NewPlayerRecord(const ServerRules& rules, std::int64_t account, int zone,
                                              std::int64_t now) {
    pb::PBInstPlayer record;
    record.set_accountuid(account);
    record.set_zoneid(zone);
    record.set_level(1);
    record.set_saveexp(1);
    record.set_jingjielev(rules.FirstRealm());
    record.set_yuelilev(rules.FirstYueliLevel());
    record.set_chapterid(rules.FirstChapter());
    record.set_unlockedchapterid(rules.FirstChapter());
    record.set_createtime(now);
    record.set_createtimestr(base::DateTime::FromUnixMillis(now).ToLocal().Format("yyyy-MM-dd HH:mm:ss"));
    // OfflineTime::NoteRequest ignores a gap that starts at 0, so this lets time away count from
    // the creation on.
    record.set_lastinterationtime(now);
    return record;
}

void PlayerSetup::TopUp(RequestContext& context) {
    const auto& rules = context.rules;
    TopUpKind<pb::PBInstPlayerProp>(context, rules.PropIds(), [](const std::string& key) {
        pb::PBInstPlayerProp prop;
        prop.set_propid(key);
        return prop;
    });
    TopUpKind<pb::PBInstChapter>(context, rules.ChapterIds(), [](const std::string& key) {
        pb::PBInstChapter chapter;
        chapter.set_chapterid(key);
        return chapter;
    });
    // Shop types are numbers but TopUpKind compares text keys, so they become strings here and
    // numbers again in the lambda.
    std::vector<std::string> shopTypes;
    for (const int type : rules.ShopTypes()) shopTypes.push_back(std::to_string(type));
    TopUpKind<pb::PBInstPlayerShop>(context, shopTypes, [](const std::string& key) {
        pb::PBInstPlayerShop shop;
        shop.set_shoptype(std::stoi(key));
        return shop;
    });
    TopUpKind<pb::PBInstTask>(context, rules.StartingTaskGroups(), [](const std::string& key) {
        pb::PBInstTask task;
        task.set_taskgroup(key);
        return task;
    });
}

void PlayerSetup::AddZoneConfig(RequestContext& context, pb::SCBeginGame& answer) {
    auto add = [&](std::string name, std::string info) {
        auto* pair = answer.add_instconfig();
        pair->set_id(answer.instconfig_size());
        pair->set_name(std::move(name));
        pair->set_info(std::move(info));
    };
    const auto& settings = context.settings;
    // This pair is left out when the guide is off, while the next one is sent either way, as open
    // or close.
    if (settings.openGuide) add("open_guide", "1");
    add("open_zhaomu", settings.openZhaomu ? "open" : "close");
    // The setting wins over the day stored in the metadata; when both are empty the pair is left
    // out.
    std::string start = settings.gameStartTime;
    if (start.empty()) start = context.store.Meta("created_day").value_or("");
    if (!start.empty()) add("game_start_time", start);
}

void PlayerSetup::AddGlobalConfig(const RequestContext& context,
                                  google::protobuf::RepeatedPtrField<pb::PBConfigData>& pairs) {
    AddPair(pairs, "encry_code", std::to_string(context.rules.TableScrambleKey()));
    AddPair(pairs, "dict_version", context.settings.dictVersion);
    // The paths are joined without a separator, so the base address has to end in a slash.
    AddPair(pairs, "gongao_url", context.baseAddress + "notice/");
    AddPair(pairs, "help_url", context.baseAddress + "help/");
    if (!context.settings.cdnDownloadUrl.empty()) AddPair(pairs, "cdn_download_url", context.settings.cdnDownloadUrl);
}

}  // namespace PELQ
