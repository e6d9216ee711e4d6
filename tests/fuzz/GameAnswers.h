#pragma once

// The client's player model on the game's own tables, for targets that hand it what the server answers: the tables
// are read once, each input starts a new own player, and a channel keeps the request in flight until the target
// answers it with a message made from the input, as the network would.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <google/protobuf/stubs/logging.h>

#include "base/Files.h"
#include "data/DictDataManager.h"
#include "data/TableFileSource.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "engine/text/Markup.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowSimplePlayer.h"
#include "model/HttpChannel.h"
#include "model/ServerClock.h"
#include "protocol/Packet.h"
#include "protocol/schema/Session.pb.h"
#include "tests/fuzz/FuzzInput.h"

/// A rule that must hold whatever the answer was; a broken one ends the run as a crash would, so that the fuzzer keeps
/// the input.
#define FUZZ_CHECK(condition)                                            \
    do {                                                                 \
        if (!(condition)) {                                              \
            std::fprintf(stderr, "fuzz check failed: %s\n", #condition); \
            std::abort();                                                \
        }                                                                \
    } while (false)

namespace fuzz {

/// A game channel with one request in flight at most, answered by the target.
class AnswerChannel final : public PELQ::HttpChannel {
public:
    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> /*message*/, HttpHandler handler,
                  bool /*mask*/) override {
        if (handler_) return false;
        opcode_ = opcode;
        handler_ = std::move(handler);
        return true;
    }
    bool sending() const override { return static_cast<bool>(handler_); }

    /// Hands `answer` to the request in flight, as its reply; false when nothing was sent.
    bool Answer(std::shared_ptr<google::protobuf::MessageLite> answer) {
        if (!handler_) return false;
        const HttpHandler handler = std::move(handler_);
        handler_ = nullptr;
        handler(PELQ::Packet(opcode_ + 1, std::move(answer)), true);
        return true;
    }
    /// Drops a request that the target did not answer.
    void Forget() { handler_ = nullptr; }

private:
    int opcode_ = 0;
    HttpHandler handler_;
};

/// The server's time standing still, its milliseconds read as the local calendar.
class StillClock final : public PELQ::ServerClock {
public:
    base::DateTime CurrentTime() const override { return base::DateTime(2026, 5, 10, 10, 0, 0); }
    base::DateTime ToLocalTime(std::int64_t millis) const override { return base::DateTime::FromUnixMillis(millis); }
    std::int64_t ToServerMillis(base::DateTime local) const override { return local.UnixMillis(); }
};

/// The tables, the clock and the channel, set up on first use; NewPlayer() starts each input afresh.
class Game {
public:
    static Game& Get() {
        static Game game;
        return game;
    }
    /// The game with a new own player.
    static Game& Fresh() {
        Game& game = Get();
        game.NewPlayer();
        return game;
    }

    /// Whether the own player is still as NewPlayer() made it: answers about others never change it.
    static bool OwnPlayerUntouched() {
        PELQ::GrowFun& fun = PELQ::GrowFun::Ins();
        const PELQ::GrowFullPlayer& own = fun.growFullPlayer();
        return fun.selfPid() == 7 && own.heros.size() == 1 && own.GetLongPropValByPropEnum("coin") == 1000 &&
               own.growSimplePlayer->instPlayer.name() == "云游子";
    }

    /// A new own player, id 7 with its main hero, and nothing else of the last input.
    void NewPlayer() {
        channel.Forget();
        PELQ::GrowFun::Release();
        PELQ::GrowFun::Ins().InitInstData(beginGame_);
    }

    AnswerChannel channel;

private:
    Game() {
        [[maybe_unused]] const auto quiet = Text(nullptr, 0);
        PELQ::FolderTableSource source(base::AssetFolder(), false);
        PELQ::DictDataManager::Instance().Init("Dict", nullptr, source);
        PELQ::HttpChannel::PlugGame(&channel);
        PELQ::ServerClock::Plug(&clock_);
        pb::PBInstPlayer& player = *beginGame_.mutable_instplayer();
        player.set_id(7);
        player.set_name("云游子");
        player.set_level(3);
        player.set_mainheroid("hero-1");
        player.set_heroarray("hero-1&&&&&");
        player.set_createtime(base::DateTime(2026, 5, 1, 10, 0, 0).UnixMillis());
        pb::PBInstHero& hero = *beginGame_.add_instheros();
        hero.set_id(11);
        hero.set_heroid("hero-1");
        hero.set_level(1);
        for (const char* key : {"coin", "ruby", "menpai_gongxian", "menpai_boss_coin"}) {
            pb::PBInstPlayerProp& prop = *beginGame_.add_instplayerprops();
            prop.set_propid(key);
            prop.set_totalcount(1000);
        }
    }

    StillClock clock_;
    pb::SCBeginGame beginGame_;
};

/// A text from the server as a label shows it: its markup read, and laid out in the game's font at `width`.
inline void Shown(std::string_view text, float width) {
    static const std::unique_ptr<engine::FreeTypeTextEngine> fonts = engine::FreeTypeTextEngine::Open();
    engine::TextStyle style;
    engine::ParseMarkup(text, style);
    fonts->Measure(text, style, width);
}

/// The input of a target that answers one of several requests: the first byte chooses which, the rest is the answer.
struct Chosen {
    Chosen(const std::uint8_t* data, std::size_t size)
        : which(size > 0 ? data[0] : 0), body(size > 0 ? data + 1 : data), length(size > 0 ? size - 1 : 0) {}
    int which;
    const std::uint8_t* body;
    std::size_t length;
};

/// The bytes as a message of type T, or null when they are none.
template <class T>
std::shared_ptr<T> Parsed(const std::uint8_t* data, std::size_t size) {
    // The library writes a line for every text that is not UTF-8, which would slow the fuzzer to a crawl.
    [[maybe_unused]] static const bool quiet = [] {
        google::protobuf::SetLogHandler(nullptr);
        return true;
    }();
    auto message = std::make_shared<T>();
    if (!message->ParseFromArray(data, static_cast<int>(size))) return nullptr;
    return message;
}

}  // namespace fuzz
