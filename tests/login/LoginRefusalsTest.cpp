#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "login/LoginSelectHeroPage.h"
#include "login/SettingNewPlayer.h"
#include "model/CSMessageType.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowHero.h"
#include "model/GrowPlayerProp.h"
#include "net/VetraWebRequestUtil.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/ReplyFrame.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "screens/ScreenComponents.h"
#include "tests/login/LoginWorld.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/NetErrorBox.h"
#include "ui/boxes/YesAndNoBox.h"

namespace {

using PELQ::CacheData;
using PELQ::UIPageManager;

enum class Refusal { NetworkDown, ErrorReply };

/// What the network does to the requests of one opcode: it cuts them, or the server turns them down as it does when
/// its store fails. Every other request passes.
struct Refuser {
    int opcode = 0;
    Refusal refusal = Refusal::NetworkDown;
    bool on = false;
    int sent = 0;
    /// Each request refused: its opcode, or for a state sync its action kind.
    std::vector<std::string> refused;
};

std::string KindOf(int opcode, const PELQ::Bytes& frame) {
    if (opcode == PELQ::OpDefine::CSSyncInstData) {
        pb::CSSyncInstData sync;
        const std::size_t header = PELQ::PacketBundle::HeaderSize(opcode);
        if (frame.size() >= header &&
            sync.ParseFromArray(frame.data() + header, static_cast<int>(frame.size() - header))) {
            return "sync " + std::to_string(sync.cstype());
        }
    }
    return "opcode " + std::to_string(opcode);
}

/// The game channel's poster with the refuser between it and the network. A refused request ends on the channel's
/// next dispatch, as the web client's failures end on a later frame.
class RefusingPoster final : public PELQ::IHTTPUtil {
public:
    explicit RefusingPoster(Refuser& refuser) : refuser_(refuser) {}

    bool Send(PELQ::Bytes data) override {
        if (data.size() < 8) return false;
        const int opcode = PELQ::BigEndian::ReadInt32(&data[4]);
        ++refuser_.sent;
        if (!refuser_.on || opcode != refuser_.opcode) return real_.Send(std::move(data));
        refuser_.refused.push_back(KindOf(opcode, data));
        pending_ = true;
        return true;
    }
    void Init(std::string url, PELQ::HTTPManager* httpmanager) override {
        http_ = httpmanager;
        real_.Init(std::move(url), httpmanager);
    }
    void CheckOverdue() override {
        if (pending_ && http_) {
            pending_ = false;
            if (refuser_.refusal == Refusal::NetworkDown) {
                http_->SessionCompleted(false, {});
            } else {
                pb::ErrorMessage error;
                error.set_code("server_error");
                error.set_msg("服务器繁忙，请稍后再试");
                const PELQ::Bytes frame = PELQ::ReplyFrame::Build(PELQ::OpDefine::ErrorMessage, error);
                http_->SessionCompleted(true, frame);
            }
        }
        real_.CheckOverdue();
    }

private:
    Refuser& refuser_;
    PELQ::VetraWebRequestUtil real_;
    PELQ::HTTPManager* http_ = nullptr;
    bool pending_ = false;
};

/// The login against the real server, its game channel posting through the refuser.
class LoginRefusalsTest : public test::LoginWorld {
public:
    using LoginWorld::OpenLogin;
    using LoginWorld::stages;
    using LoginWorld::Waiting;
    using RealUI::app;
    using RealUI::Step;

    LoginRefusalsTest() {
        // The first hero choice shows the heroes' previews of the main screens.
        PELQ::RegisterScreenComponents();
        PELQ::NetManager::Release();
        PELQ::NetManager::makePoster = [this] { return std::make_unique<RefusingPoster>(refuser); };
        CacheData::SetAgreeMent(true);
    }
    ~LoginRefusalsTest() override {
        PELQ::NetManager::Release();
        PELQ::NetManager::makePoster = nullptr;
    }

    std::string CurPage() const {
        const PELQ::UIPage* page = UIPageManager::Instance().CurPage();
        return page ? page->Name() : "";
    }
    /// The login page with the zones listed and the notice closed.
    PELQ::LoginPage& Listed() {
        PELQ::LoginPage& page = OpenLogin();
        EXPECT_TRUE(Until([&] { return Waiting(page); }));
        PELQ::UIBoxManager::Instance().CloseGonggao();
        page.loginID->SetText("lin-xuan");
        return page;
    }
    PELQ::LoginPage& Login() { return dynamic_cast<PELQ::LoginPage&>(*UIPageManager::Instance().GetPage("LoginPage")); }
    /// Logged in as a new player, on the setup of its name and looks.
    void NewPlayer() {
        Listed().OnBtnClick_Enter();
        ASSERT_TRUE(Until([&] { return CurPage() == "SettingNewPlayer"; }));
        Frames(3);
    }
    void AnswerYes() {
        auto* box = app->GetScene().FindComponent<PELQ::YesAndNoBox>().Get();
        ASSERT_NE(box, nullptr) << "the choice asks first";
        test::Tap(*app, box->m_LeftLb->GetText() == "确定" ? *box->m_LeftBtn : *box->m_RightBtn);
    }
    void Register() {
        auto& setup = dynamic_cast<PELQ::SettingNewPlayer&>(*UIPageManager::Instance().CurPage());
        setup.nameField->SetText("林玄");
        test::Tap(*app, *setup.beginBtn);
        Step();
        AnswerYes();
    }
    void ChooseFirstHero() {
        auto* page = UIPageManager::Instance().GetPage<PELQ::LoginSelectHeroPage>();
        ASSERT_NE(page, nullptr);
        page->OnClickSure();
        Step();
        AnswerYes();
    }

    /// What the client holds and shows of the login: the stored account, the zones, the page on top, the stages
    /// entered and, once the game began, the player's own records.
    std::map<std::string, std::string> Held() {
        std::map<std::string, std::string> held;
        PELQ::GrowFun& fun = PELQ::GrowFun::Ins();
        held["login id"] = CacheData::GetLoginId();
        held["account"] = fun.instAccount ? fun.instAccount->accountname() : "";
        held["zones"] = std::to_string(fun.zoneInfos.size());
        // The pages open, under the boxes that tell of a failure.
        for (const auto& record : UIPageManager::Instance().Stack()) {
            PELQ::UIPage* page = UIPageManager::Instance().GetPageFromKey(&record);
            if (!page || dynamic_cast<PELQ::OneButtonBox*>(page) || dynamic_cast<PELQ::YesAndNoBox*>(page)) continue;
            held["pages"] += page->Name() + " ";
        }
        held["main stages"] = std::to_string(stages.mainStages);
        if (!fun.HasSelf()) return held;
        const PELQ::GrowFullPlayer& player = fun.growFullPlayer();
        held["player"] = player.instPlayer().SerializeAsString();
        for (const auto& [uid, hero] : player.kv_heros)
            held["hero " + std::to_string(uid)] = hero->instHero.SerializeAsString();
        for (const auto& [key, prop] : player.instPlayerProps)
            held["prop " + key] = prop->instPlayerProp.SerializeAsString();
        return held;
    }
    /// Frames with the channel's dispatch, for the refused answer to be handed out and whatever it starts to run.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            PELQ::NetManager::Instance().NetTick(0, 0);
        }
    }

    Refuser refuser;
};

/// One action of the login screens: what it needs with the network up, the taps that send its request, the request
/// refused, and when its second try, with the network up, has done what the first should have.
struct LoginAction {
    const char* name;
    std::function<void(LoginRefusalsTest&)> prepare;
    std::function<void(LoginRefusalsTest&)> act;
    int opcode;
    std::string refused;
    std::function<void(LoginRefusalsTest&)> retry;
    std::function<bool(LoginRefusalsTest&)> done;
};

std::string Sync(PELQ::CSMessageType kind) {
    return "sync " + std::to_string(static_cast<int>(kind));
}
std::string Asked(int opcode) {
    return "opcode " + std::to_string(opcode);
}

const std::vector<LoginAction>& Actions() {
    using T = LoginRefusalsTest;
    static const std::vector<LoginAction> actions = {
        // The page asks on its first frame.
        {"CheckVersion", [](T& t) { t.OpenLogin(); }, [](T& t) { t.Step(); }, PELQ::OpDefine::CSCheckVersion,
         Asked(PELQ::OpDefine::CSCheckVersion),
         [](T& t) {
             // The box that told of the failure asks again.
             auto* box = t.app->GetScene().FindComponent<PELQ::OneButtonBox>().Get();
             ASSERT_NE(box, nullptr) << "the failure is told";
             test::Tap(*t.app, *box->m_CenterBtn);
         },
         [](T& t) { return t.Waiting(t.Login()); }},
        {"Login", [](T& t) { t.Listed(); }, [](T& t) { t.Login().OnBtnClick_Enter(); }, PELQ::OpDefine::CSLogin,
         Asked(PELQ::OpDefine::CSLogin), [](T& t) { t.Login().OnBtnClick_Enter(); },
         [](T& t) { return t.CurPage() == "SettingNewPlayer"; }},
        {"BeginGame",
         [](T& t) {
             // A login whose account is known: only the game's beginning is left to refuse.
             t.NewPlayer();
             UIPageManager::Instance().ClosePage(UIPageManager::Instance().CurPage());
             t.Frames(3);
             ASSERT_EQ(t.CurPage(), "LoginPage");
         },
         [](T& t) { t.Login().OnBtnClick_Enter(); }, PELQ::OpDefine::CSBeginGame, Asked(PELQ::OpDefine::CSBeginGame),
         [](T& t) { t.Login().OnBtnClick_Enter(); }, [](T& t) { return t.CurPage() == "SettingNewPlayer"; }},
        {"RegisterNewPlayer", [](T& t) { t.NewPlayer(); }, [](T& t) { t.Register(); }, PELQ::OpDefine::CSSyncInstData,
         Sync(PELQ::CSMessageType::register_new_player), [](T& t) { t.Register(); },
         [](T& t) { return t.stages.mainStages == 1; }},
        {"SelectFirstHero",
         [](T& t) {
             t.NewPlayer();
             UIPageManager::Instance().OpenPage("LoginSelectHeroPage", "");
             t.Frames(3);
         },
         [](T& t) { t.ChooseFirstHero(); }, PELQ::OpDefine::CSSyncInstData,
         Sync(PELQ::CSMessageType::login_select_first_hero), [](T& t) { t.ChooseFirstHero(); },
         [](T& t) { return t.stages.mainStages == 1; }},
    };
    return actions;
}

class LoginRefusalsTableTest : public LoginRefusalsTest,
                               public ::testing::WithParamInterface<std::tuple<std::size_t, Refusal>> {};

TEST_P(LoginRefusalsTableTest, ARefusedRequestChangesNothingSaysNoSuccessIsNotSentAgainAndCanBeTriedAgain) {
    const auto [index, refusal] = GetParam();
    const LoginAction& action = Actions()[index];
    action.prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    const auto before = Held();
    const auto toastsBefore = Toasts();
    const int sent = refuser.sent;
    refuser.opcode = action.opcode;
    refuser.refusal = refusal;
    refuser.on = true;

    action.act(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Until([&] { return !refuser.refused.empty() && !MaskShown(); }));
    Frames(3);
    EXPECT_GT(refuser.sent, sent) << "the action sent its request";
    EXPECT_EQ(refuser.refused, std::vector<std::string>{action.refused}) << "the one request refused is the action's";
    EXPECT_EQ(Toasts(), toastsBefore) << "no line shows";
    const int sentThen = refuser.sent;
    Frames(300);
    EXPECT_EQ(refuser.sent, sentThen) << "nothing is sent again by itself";
    EXPECT_FALSE(PELQ::NetManager::Instance().httpManager().sending()) << "no request is left waiting";
    EXPECT_FALSE(MaskShown());
    const auto after = Held();
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        EXPECT_TRUE(found != after.end() && found->second == value) << key << " changed";
    }
    for (const auto& [key, value] : after) EXPECT_TRUE(before.contains(key)) << key << " is new";

    // With the network mended the player tries again, and the action does what it should have.
    refuser.on = false;
    if (engine::GameObject* error = PELQ::UIBoxManager::Instance().NetError()) {
        // The server's answer is told in the network's box, which the player closes first.
        test::Tap(*app, *error->Get<PELQ::NetErrorBox>()->m_CenterBtn);
        Step();
    }
    action.retry(*this);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Until([&] { return action.done(*this); })) << "the second try goes through";
    EXPECT_EQ(refuser.refused.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Login, LoginRefusalsTableTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Actions().size()),
                                            ::testing::Values(Refusal::NetworkDown, Refusal::ErrorReply)),
                         [](const auto& info) {
                             return std::string(Actions()[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == Refusal::NetworkDown ? "NetworkDown" : "ErrorReply");
                         });

}  // namespace
