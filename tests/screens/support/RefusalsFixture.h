#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "model/CSMessageType.h"
#include "model/GrowChapter.h"
#include "model/GrowEquip.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowMail.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowShopData.h"
#include "model/GrowSkill.h"
#include "model/GrowTask.h"
#include "model/UpdateData.h"
#include "protocol/OpDefine.h"
#include "protocol/PBConvert.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowItemDetailComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "screens/heroes/bag/MainBagSubPage.h"
#include "screens/heroes/items/RewardPage.h"
#include "server/Mailbox.h"
#include "tests/screens/support/HomeFixture.h"
#include "tests/screens/support/MainStageFixture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace test {

enum class Refusal { NetworkDown, ErrorReply };

inline const char* RefusalName(Refusal refusal) {
    return refusal == Refusal::NetworkDown ? "NetworkDown" : "ErrorReply";
}

/// The screens' actions that send a request, each refused by a network that is down and by the server's error reply:
/// afterwards the player holds exactly what it held, no reward box or success line shows, and no request goes out
/// again by itself.
class RefusalsFixture : public HomeFixture {
public:
    using ScreenFixture::app;
    using ScreenFixture::Change;
    using ScreenFixture::channel;
    using ScreenFixture::Pages;
    using ScreenFixture::Player;
    using ScreenFixture::Step;
    using ScreenFixture::Top;
    using ScreenFixture::Wait;

    static void Press(engine::GameObject& button) { PELQ::WispEventListener::Get(button).onClick(button); }
    template <class T>
    static void Press(const engine::Ref<T>& button) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            Press(*button);
        } else {
            Press(button->Owner());
        }
    }
    template <class T>
    T* Open(std::string_view key, std::string_view options = "") {
        auto* page = dynamic_cast<T*>(Pages().OpenPage(key, options));
        EXPECT_NE(page, nullptr) << key;
        Step(6);
        return page;
    }
    void Give(PELQ::UpdateData update) {
        Change([&update](pb::CSSyncInstData& request) { request = *update.ToNetData(); });
    }
    /// Gives what `fill` writes into the delta.
    void Grant(const std::function<void(PELQ::UpdateData&)>& fill) {
        PELQ::UpdateData gift;
        fill(gift);
        Give(gift);
    }
    void SetProp(std::string_view key, std::int64_t value) {
        Change([&](pb::CSSyncInstData& request) { PELQ::GrowNet::SetPlayerLongPropVal(request, key, value); });
    }
    void SetTextProp(std::string_view key, std::string_view value) {
        Change([&](pb::CSSyncInstData& request) { PELQ::GrowNet::SetPlayerStringPropVal(request, key, value); });
    }
    void SetLevel(int level) {
        Change([&](pb::CSSyncInstData& request) {
            *request.mutable_updateinstplayer() = Player().instPlayer();
            request.mutable_updateinstplayer()->set_level(level);
        });
    }
    void SetRecord(const std::string& chapterId, const std::function<void(pb::PBInstChapter&)>& edit) {
        Change([&](pb::CSSyncInstData& request) {
            pb::PBInstChapter record = PELQ::PBConvert::DeepCopy(Player().GetGrowChapter(chapterId)->instChapter);
            edit(record);
            *request.add_updateinstchapters() = std::move(record);
        });
    }
    void Mail(const std::string& title, const std::string& reward) {
        auto& store = server->Store();
        const std::int64_t player = Player().instPlayer().id();
        const std::int64_t now = clock.UtcNow().UnixMillis();
        PELQ::Mailbox::Send(store, player, store.NewChange(player, now), now, title, title, reward, "test");
        const auto ticked =
            client->Send<pb::SCUpdateTickData>(PELQ::OpDefine::CSUpdateTickData, pb::CSUpdateTickData());
        Player().AddOrUpdateInstMails(ticked.instmails());
    }
    /// The bag with a stack of `count` of the good given, its cell selected on the bag's tab `tab`.
    PELQ::GrowItemDetailComponent& BagWith(const std::string& goodId, int count, int tab = 0) {
        PELQ::UpdateData gift;
        gift.AddGood(goodId, count);
        Give(gift);
        home->ShowBagSub();
        Step(12);
        PELQ::MainBagSubPage& bag = *home->GetSubPageByKay<PELQ::MainBagSubPage>();
        if (tab > 0) {
            bag.toggles[static_cast<std::size_t>(tab)]->SetOn();
            bag.OnToggle(tab, true);
            Step(3);
        }
        const PELQ::GrowRewardSubComponent& grid = *bag.rewardComponent;
        for (int i = 0; i < grid.Count(); ++i) {
            PELQ::BagItemComponent& cell = *grid.pool.items[static_cast<std::size_t>(i)];
            if (cell.goodId == goodId) bag.OnClickCell(&cell);
        }
        return *bag.growitemDetalComponent;
    }
    PELQ::GrowItemDetailComponent& BagPanel() {
        return *home->GetSubPageByKay<PELQ::MainBagSubPage>()->growitemDetalComponent;
    }
    /// Answers the yes/no boxes on top with yes, as a player who means it does, until a request is sent after the
    /// `sent` ones.
    void AnswerYes(int sent) {
        for (int i = 0; i < 4 && channel->sent == sent; ++i) {
            auto* box = Top<PELQ::YesAndNoBox>();
            if (!box) return;
            Press(box->m_LeftBtn);
            Step(3);
        }
    }
    /// Every record that the player holds, as text, by kind and id.
    std::map<std::string, std::string> Holdings() {
        std::map<std::string, std::string> held;
        PELQ::GrowFullPlayer& player = Player();
        held["player"] = player.instPlayer().SerializeAsString();
        for (const auto& [uid, hero] : player.kv_heros)
            held["hero " + std::to_string(uid)] = hero->instHero.SerializeAsString();
        for (const auto& [uid, equip] : player.equips) {
            held["piece " + std::to_string(uid)] = equip->instEquip.SerializeAsString();
        }
        for (const auto& [id, good] : player.goods)
            held["good " + good->instGood.goodid()] = good->instGood.SerializeAsString();
        for (const auto& [key, prop] : player.instPlayerProps)
            held["prop " + key] = prop->instPlayerProp.SerializeAsString();
        for (const auto& [uid, mail] : player.mails)
            held["mail " + std::to_string(uid)] = mail->instMail.SerializeAsString();
        for (const auto& [group, task] : player.tasks) held["task " + group] = task->instTask.SerializeAsString();
        for (const auto& [id, chapter] : player.chapters)
            held["chapter " + id] = chapter->instChapter.SerializeAsString();
        for (const auto& [uid, skill] : player.skills)
            held["skill " + std::to_string(uid)] = skill->instSkill.SerializeAsString();
        for (const auto& [type, shop] : player.shopTypeDatas) {
            if (shop->instPlayerShop) held["shop " + std::to_string(type)] = shop->instPlayerShop->SerializeAsString();
        }
        const PELQ::GrowMenpaiBoss& boss = PELQ::GrowFun::Ins().menpaiBoss;
        if (boss.bossRecordData) held["sect boss"] = boss.bossRecordData->SerializeAsString();
        if (boss.selfData) held["sect boss day"] = boss.selfData->SerializeAsString();
        return held;
    }
    std::vector<std::string> ShownToasts() {
        std::vector<std::string> lines;
        PELQ::MulityPopMessage* toasts = PELQ::UIBoxManager::Instance().ToastList();
        if (!toasts) return lines;
        for (engine::Text* text : toasts->grid->Owner().GetAllInChildren<engine::Text>()) {
            if (text->Owner().Drawn() && !text->PlainText().empty()) lines.push_back(text->PlainText());
        }
        return lines;
    }

    /// Prepares the action with the network up, refuses its request as `refusal` says, and checks that the one request
    /// refused is `refused`, that the player holds what it held, that no reward box or new line shows, and that
    /// nothing goes out again in the next 10 s.
    void ExpectRefused(const std::function<void(RefusalsFixture&)>& prepare,
                       const std::function<void(RefusalsFixture&)>& act, Refusal refusal, const std::string& refused) {
        prepare(*this);
        ASSERT_FALSE(HasFatalFailure());
        Step(3);
        const auto before = Holdings();
        const auto toastsBefore = ShownToasts();
        const std::size_t heard = sound.played.size();
        const int sent = channel->sent;
        channel->refusedKinds.clear();
        if (refusal == Refusal::NetworkDown) {
            channel->down = true;
        } else {
            channel->errorReply = true;
        }
        act(*this);
        ASSERT_FALSE(HasFatalFailure());
        Step(3);
        AnswerYes(sent);
        Step(3);
        ASSERT_GT(channel->sent, sent) << "the action sent its request";
        EXPECT_EQ(channel->refusedKinds, std::vector<std::string>{refused})
            << "the one request refused is the action's";
        const int sentThen = channel->sent;
        for (const std::string& line : ShownToasts()) {
            EXPECT_TRUE(std::ranges::find(toastsBefore, line) != toastsBefore.end()) << "a line shows: " << line;
        }
        // A button's click is heard whatever the answer; what an answer plays is the success's.
        for (std::size_t i = heard; i < sound.played.size(); ++i) {
            if (sound.played[i] != "audio/ui/ui_button") ADD_FAILURE() << "a sound plays: " << sound.played[i];
        }
        Wait(10);

        EXPECT_EQ(channel->sent, sentThen) << "nothing is sent again by itself";
        EXPECT_FALSE(channel->sending()) << "no request is left waiting";
        const auto after = Holdings();
        for (const auto& [key, value] : before) {
            const auto found = after.find(key);
            EXPECT_TRUE(found != after.end() && found->second == value) << key << " changed";
        }
        for (const auto& [key, value] : after) EXPECT_TRUE(before.contains(key)) << key << " is new";
        EXPECT_EQ(Top<PELQ::RewardPage>(), nullptr) << "no reward box";
    }

    /// The main stage, for the actions that queue a fight in its secret realm; it does not start its own work.
    PELQ::StageMainManager& Stage() {
        PELQ::NetEngine::Bind(nullptr, &app->GetScene(), &clock);
        PELQ::BattleQueue::Plug(&queue);
        return PELQ::StageMainManager::Instance(app->GetScene());
    }
    ~RefusalsFixture() override {
        PELQ::BattleQueue::Plug(nullptr);
        PELQ::NetEngine::Bind(nullptr, nullptr, nullptr);
        PELQ::StageMainManager::Release();
    }

    using HomeFixture::home;
    using ScreenFixture::clock;

private:
    SecretRealmQueue queue;
};

/// One action: what it needs, given with the network up, then the taps that send its request.
struct RefusedAction {
    const char* name;
    std::function<void(RefusalsFixture&)> prepare;
    std::function<void(RefusalsFixture&)> act;
    /// The request refused, as `Sync` or `Asked` names it.
    std::string refused;
};

/// A state sync of this action kind, as the channel names what it refused.
inline std::string Sync(PELQ::CSMessageType kind) {
    return "sync " + std::to_string(static_cast<int>(kind));
}
/// A request of its own opcode.
inline std::string Asked(int opcode) {
    return "opcode " + std::to_string(opcode);
}

/// The table's case names: the action's, then the refusal's.
inline std::string RefusalCaseName(const std::vector<RefusedAction>& actions, std::size_t index, Refusal refusal) {
    return std::string(actions[index].name) + RefusalName(refusal);
}

}  // namespace test

namespace PELQ {

/// The rows of the table for the screens of the heroes, their equipment and companions.
const std::vector<test::RefusedAction>& HeroRefusedActions();
/// The rows for the copies, the adventures, the sect boss, the other players' screens and the rest of the cave.
const std::vector<test::RefusedAction>& AdventureRefusedActions();

}  // namespace PELQ
