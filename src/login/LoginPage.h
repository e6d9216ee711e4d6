#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "login/LoginController.h"
#include "ui/base/UIPage.h"

namespace pb {
class SCBeginGame;
class SCLogin;
}  // namespace pb

namespace PELQ {

class LoginAgreeItem;
class LoginServerItem;
struct Packet;

/// The page of the login stage. It runs the login steps and shows the part of the screen each one needs; once they
/// wait for the player, it lists the servers and the login id, and its enter button logs in to the chosen zone,
/// begins the game and goes on to the new-player setup or the main stage.
class LoginPage : public UIPage {
public:
    static constexpr int kNoticeOpeningsBeforeVersionButtons = 10;

    ~LoginPage() override { *alive_ = false; }

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void OnCurrentPageTick(float deltaTime) override;

    void HideAll();
    void ShowCheckAgree();
    void ShowCheckAppVersion();
    void ShowCheckUpdate();
    void ShowWati();
    void InitServer();

    void OnClickServer(int index);
    void OnBtnClick_Enter();
    void OnGongGao();
    void OnUpAppVersionServer();
    void OnDownAppVersionServer();
    void StartLogin();
    void StartBeginGame();

    /// The version that the version check sends: the built-in one, moved by the hidden buttons in this process.
    static int AppVersion();

    engine::Ref<engine::GameObject> childLogin;
    engine::Ref<engine::GameObject> childUpdateRes;
    engine::Ref<engine::Text> childUpdateResText;
    engine::Ref<engine::Slider> childUpdateResSilder;
    engine::Ref<engine::Text> childUpdateResSpeed;
    engine::Ref<engine::GameObject> childCheckAppVersion;
    engine::Ref<engine::GameObject> mBtnEnter;
    engine::Ref<engine::GameObject> mQuickBtnEnter;
    engine::Ref<engine::GameObject> gongGaoBtn;
    engine::Ref<engine::GameObject> upAppVersion;
    engine::Ref<engine::GameObject> downAppVersion;
    engine::Ref<engine::Grid> grid;
    engine::Ref<LoginServerItem> item;
    engine::Ref<engine::InputField> loginID;
    engine::Ref<LoginAgreeItem> loginAgreeItem;

    std::unique_ptr<LoginController> controller;
    std::vector<engine::Ref<LoginServerItem>> items;
    int loginServerIndex = 0;
    static inline int gongaoCount = 0;

private:
    void OnLoginReply(const Packet& reply, bool success);
    void OnBeginGameReply(const Packet& reply, bool success);
    static inline int appVersionShift_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace PELQ
