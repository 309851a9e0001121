// Unreached: no scene of the game holds the older home, sign-in and user panels. They stay unused, beside the live
// code, and are no pattern for new code (docs/architecture.md).
#pragma once

#include "client/ui/screen.h"
#include "engine/views/graph.h"
#include "shared/protocol/web_records.h"

// The view models of the older home, sign-in and user panels. No scene of this game holds them; a layout that does
// finds them as binding sources, and moves between them in a graph "home".

namespace vesk {

class HomeMainViewModel final : public BaseViewModel<HomeMainViewModel> {
public:
    Handle<UiGraph> Graph;
    Button EnterButton{this, "EnterButton"};
    Property<bool> IsLogin{this, "IsLogin"};
    Property<bool> Entering{this, "Entering"};
    Action ServerListCommand{this, "ServerListCommand", &HomeMainViewModel::OpenServerList};
    Action UserCenterCommand{this, "UserCenterCommand", &HomeMainViewModel::OpenUserCenter};

    void Init() { EnterButton.Active = EnterButton.Interactable = true; }
    void RefreshHome();
    void Logout();
    void GoTo(std::string_view node);

private:
    void OnStart() override { Graph = Graphs::Find("home"); }
    void OpenServerList();
    void OpenUserCenter();
};

/// Signs in with the OAuth password grant and fetches the user's record, but stores neither.
class LoginViewModel final : public BaseViewModel<LoginViewModel> {
public:
    using AuthToken = TokenObject;
    struct UserInfo {
        VESK_RECORD(UserInfo);
        VESK_MEMBER(int32_t, id);
        VESK_MEMBER(std::string, name);
        VESK_MEMBER(std::string, email);
        VESK_MEMBER(std::string, email_verified_at);
        VESK_MEMBER(std::string, created_at);
        VESK_MEMBER(std::string, updated_at);
        VESK_MEMBER(std::string, nickname);
        VESK_MEMBER(std::string, headimgurl);
    };

    Property<std::string> Username{this, "Username"};
    Property<std::string> Password{this, "Password"};
    Property<bool> Loading{this, "Loading"};
    Action Login{this, "Login", [this] { StartRoutine(PostLogin(Username, Password)); }};
    Action Register{this, "Register", RefuseRegistration};
    Action TestPost{this, "TestPost", &LoginViewModel::SignInWithoutName};

    static void OnLoginSuccess(const std::string& token, const WechatObject& userInfo);

private:
    Routine PostLogin(std::string username, std::string password);
    Routine GetUserInfo(AuthToken at);
    void OnLoginFailed(const std::string& error);
    static void RefuseRegistration();
    void SignInWithoutName();
};

class UserInfoViewModel final : public BaseViewModel<UserInfoViewModel> {
public:
    Property<std::string> Username{this, "Username"};
    Action Logout{this, "Logout", SignOut};

    void OnShow();

private:
    static void SignOut();
};

}  // namespace vesk
