#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "app/fsm/FSMBaseCtrl.h"
#include "app/fsm/FSMBaseState.h"
#include "engine/routines/Routine.h"

namespace pb {
class SCCheckVersion;
}

namespace PELQ {

class DynamicResDownload;
class LoginPage;

enum class LoginStateEnum : std::int32_t {
    NONE = 0,
    CheckAgreeMent = 1,
    CheckVersion = 2,
    SelectUpdateApp = 3,
    UpdateApp = 4,
    CheckConfig = 5,
    Wait = 6,
};

class LoginController;

/// One step of the login before the enter button: the agreement, the version check, an app update, the downloads and
/// the wait for the player.
class LoginState : public FSM::FSMBaseState<LoginStateEnum, LoginController> {
public:
    using FSMBaseState::FSMBaseState;
};

/// Carries the login page from its opening to the moment the player can press enter: agreement, version check with
/// the server (configuration, zones, table key, app updates), the download of changed tables, textures and atlases,
/// the reload of every table, the server list and the notice. The page makes a new one at each opening.
class LoginController : public FSM::FSMBaseCtrl<LoginStateEnum, LoginState> {
public:
    explicit LoginController(LoginPage& page);

    void CheckAgreeMentDone();
    void CheckVersionDone();

    LoginPage& page;
};

class LoginCheckAgreeMent : public LoginState {
public:
    explicit LoginCheckAgreeMent(LoginController& ctrl) : LoginState(LoginStateEnum::CheckAgreeMent, ctrl) {}

protected:
    void Enter(const FSM::FSMParam<LoginStateEnum>& param) override;
};

class LoginCheckVersion : public LoginState {
public:
    explicit LoginCheckVersion(LoginController& ctrl) : LoginState(LoginStateEnum::CheckVersion, ctrl) {}
    ~LoginCheckVersion() override { *alive_ = false; }

    void SendCheckVersion();
    /// Applies the version reply a frame after it came.
    engine::Routine HaHa(std::shared_ptr<const pb::SCCheckVersion> reply);

protected:
    void Enter(const FSM::FSMParam<LoginStateEnum>& param) override;

private:
    /// Falls to false when the state goes, so that a late reply does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LoginSelectUpdateApp : public LoginState {
public:
    explicit LoginSelectUpdateApp(LoginController& ctrl) : LoginState(LoginStateEnum::SelectUpdateApp, ctrl) {}
    std::string updateUrl;

protected:
    void Enter(const FSM::FSMParam<LoginStateEnum>& param) override;

private:
    void ShowBox();
};

class LoginUpdateApp : public LoginState {
public:
    explicit LoginUpdateApp(LoginController& ctrl) : LoginState(LoginStateEnum::UpdateApp, ctrl) {}
    std::string updateUrl;

protected:
    void Enter(const FSM::FSMParam<LoginStateEnum>& param) override;

private:
    void ShowBox();
};

class LoginCheckConfig : public LoginState {
public:
    explicit LoginCheckConfig(LoginController& ctrl);
    ~LoginCheckConfig() override;

    std::deque<std::unique_ptr<DynamicResDownload>> queues;

    /// The size text of a download: kilobytes of 1000 bytes, two decimals each, "0.95/0.99KB".
    static std::string SizeText(std::int64_t downloaded, std::int64_t total);
    /// The bar of a download; a download of size 0 shows 0.
    static float Progress(std::int64_t downloaded, std::int64_t total);

protected:
    void Enter(const FSM::FSMParam<LoginStateEnum>& param) override;
    void Tick(float delta) override;
    void Leave(const FSM::FSMParam<LoginStateEnum>& param) override;
};

class LoginWait : public LoginState {
public:
    explicit LoginWait(LoginController& ctrl) : LoginState(LoginStateEnum::Wait, ctrl) {}

protected:
    void Enter(const FSM::FSMParam<LoginStateEnum>& param) override;
};

}  // namespace PELQ
