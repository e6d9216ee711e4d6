/*
 * Drives one simulated player through login, begin-game and then one state sync after another. The
 * loop thread ticks the channel, whose handlers store the session state; the login handler also
 * sends the begin-game request. One request is out at a time: Send raises sending_ and Answered
 * lowers it. Apart from the stop flag the state has no lock, so results are to be read after Stop
 * has joined the loop.
 */
#include "platform/robots/Robot.h"

#include <algorithm>

#include "base/Log.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowSimplePlayer.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {
namespace {

// Called from the constructor's initializer list, where it also sets poster_. That needs keys_ and
// poster_ to be declared before httpManager_, since members are initialised in order of
// declaration.
std::unique_ptr<RobotPoster> NewPoster(const RobotKeys& keys, RobotPoster*& kept) {
    auto poster = std::make_unique<RobotPoster>(keys);
    kept = poster.get();
    return poster;
}

}  // namespace

Robot::Robot(std::string name, std::string entryUrl)
    : name_(std::move(name)), httpManager_(NewPoster(keys_, poster_)), growData_(std::make_shared<GrowFullPlayer>()) {
    httpManager_.SetServerUrl(std::move(entryUrl), "");
}

// Destroying a std::thread that is still joinable ends the program, so the loop is joined first.
Robot::~Robot() {
    Stop();
}

void Robot::Start() {
    started_ = Clock::now();
    // Sent before the thread exists, so that two threads do not touch the unlocked request state
    // at once.
    SendLogin();
    tickThread_ = std::thread([this] { Loop(); });
}

void Robot::Stop() {
    stop_ = true;
    if (tickThread_.joinable()) tickThread_.join();
}

void Robot::Loop() {
    auto nextPass = Clock::now() + tickInterval;
    while (!stop_) {
        std::this_thread::sleep_until(nextPass);
        httpManager_.Tick();
        if (!sending_ && enterGame_ && !syncError_ && !stop_) SendTestMessage();
        ++tickCount_;
        // A late pass is not made up for by a burst: if the pass due at 100 ms ends at 150, the
        // next is due at max(120, 150) = 150.
        nextPass = std::max(nextPass + tickInterval, Clock::now());
    }
}

bool Robot::Send(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler) {
    sentAt_ = Clock::now();
    if (!httpManager_.Send(opcode, std::move(message), true, std::move(handler))) {
        failed_ = true;
        return false;
    }
    sending_ = true;
    return true;
}

// Comes first in each handler: the next Send overwrites sentAt_ and raises sending_, so the sample
// must be taken and the flag lowered before it.
bool Robot::Answered(bool success) {
    sending_ = false;
    samples_.push_back({std::chrono::duration<double>(sentAt_ - started_).count(),
                        std::chrono::duration<double, std::milli>(poster_->LastRoundTrip()).count(), success});
    if (!success) failed_ = true;
    return success;
}

void Robot::SendLogin() {
    auto login = std::make_shared<pb::CSLogin>();
    login->set_activecode("0");
    login->set_authcode(name_);
    login->set_logintype(0);
    login->set_platformuid("editor");
    login->set_zoneid(1);
    Send(OpDefine::CSLogin, login, [this](Packet reply, bool success) {
        if (!Answered(success)) {
            base::LogError("sdsds");
            return;
        }
        const auto& answer = reply.Body<pb::SCLogin>();
        keys_.accountLoginKey = answer.accountkey();
        keys_.serverId = answer.zoneid();
        instAccount_ = answer.instaccount();
        auto begin = std::make_shared<pb::CSBeginGame>();
        begin->set_accountuid(instAccount_.id());
        Send(OpDefine::CSBeginGame, begin, [this](Packet game, bool began) {
            if (!Answered(began)) return;
            const auto& answer = game.Body<pb::SCBeginGame>();
            keys_.playerId = answer.instplayer().id();
            keys_.playerKey = answer.playerkey();
            growData_->growSimplePlayer = std::make_unique<GrowSimplePlayer>(growData_.get(), answer.instplayer());
            for (const auto& prop : answer.instplayerprops()) {
                if (prop.propid() == "coin") coin_ = prop;
            }
            // Raised only once growSimplePlayer exists, because SendTestMessage uses it without a
            // null check.
            enterGame_ = true;
        });
    });
}

void Robot::SendTestMessage() {
    auto sync = std::make_shared<pb::CSSyncInstData>();
    // The coin record comes from this robot's own answers; without one the server files a new record of the key.
    pb::PBInstPlayerProp coin = coin_ ? GrowPlayerProp::RequestForm(*coin_) : pb::PBInstPlayerProp();
    coin.set_propid("coin");
    GrowPlayerProp::AddPlayerPropCount(coin, 1);
    *sync->add_updateinstplayerprops() = std::move(coin);
    *sync->mutable_updateinstplayer() = growData_->growSimplePlayer->instPlayer;
    // The counters give each sync new ids: equipID0 and goodId0 first, then equipID1 and goodId1.
    sync->add_addequips("equipID" + std::to_string(equipID_++));
    auto* good = sync->add_addgoods();
    good->set_goodid("goodId" + std::to_string(goodId_++));
    good->set_num(999);
    syncInFlight_ = Send(OpDefine::CSSyncInstData, sync, [this](Packet reply, bool success) {
        if (!Answered(success)) {
            // syncInFlight_ stays raised here, since a failed answer does not tell whether the
            // server applied the sync.
            syncError_ = true;
            return;
        }
        syncInFlight_ = false;
        ++answeredSyncs_;
        const auto& answer = reply.Body<pb::SCSyncInstData>();
        if (answer.has_updateinstplayer()) growData_->growSimplePlayer->Update(answer.updateinstplayer());
        for (const auto& prop : answer.updateinstplayerprops()) {
            if (prop.propid() == "coin") coin_ = prop;
        }
    });
}

}  // namespace PELQ
