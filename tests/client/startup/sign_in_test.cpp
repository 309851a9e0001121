/*
 * Signs in through the login screen with scripted web answers and follows what is stored: the
 * account id, the token, the rights from the profile and the password field. Signing in triggers a
 * second request for the profile, so several tests depend on which of the two answers has arrived.
 * Guest play, phone codes and the older panel are covered by the same fixture.
 */
#include "client/services/platform_account.h"
#include "client/startup/account/login.h"
#include "client/startup/account/older_panels.h"
#include "client/startup/account/registration.h"
#include "client/startup/home/home.h"
#include "tests/client/startup/startup_test.h"

namespace vesk::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

// The id is text here and becomes the number 42. The token and the password typed by SignIn() both
// begin with "secret-", so one log search covers both.
constexpr auto kGoodAnswer = R"({"data":{"id":"42","attributes":{"access_token":"secret-token"}}})";

struct SignInTest : StartupTest {
    void SignIn(const std::string& answer) {
        login.Username = "甲";
        login.Password = "secret-word";
        login.点击账号登录按钮.Execute();
        Answer("loginV2", answer);
    }

    视图_用户登录& login = Load<视图_用户登录>();
    视图_主页默认界面& home = Load<视图_主页默认界面>();
};

TEST_F(SignInTest, AnAnswerThatNamesNoAccountStoresNothing) {
    // Nothing, no JSON, no data, an id that is not a number, and an id without a token: each has
    // to be refused as a whole.
    for (const char* answer : {"", "<html>", "{}", R"({"data":{"id":"abc","attributes":{"access_token":"t"}}})",
                               R"({"data":{"id":"42"}})"}) {
        SignIn(answer);
        EXPECT_EQ(TopMessage(), "登录失败,请检查用户名和密码") << answer;
        EXPECT_EQ(GameManager::UserId(), 0) << answer;
        EXPECT_TRUE(credentials.secrets.empty()) << answer;
        // Asks for the key itself, since a stored 0 would also count as something written.
        EXPECT_FALSE(Preferences::HasKey("IsChinaVerify")) << answer;
        EXPECT_TRUE(login.IsVisible()) << answer;
    }
}

TEST_F(SignInTest, TheEnterButtonTellsOfTheConnectionUntilItIsLost) {
    NetworkFactory::Instance->OnStatusChanged(PeerStatus::Connect);
    EXPECT_EQ(home.EnterText, "成功连接");
    NetworkFactory::Instance->OnStatusChanged(PeerStatus::Disconnect);
    EXPECT_EQ(home.EnterText, "进入\n游戏");
}

TEST_F(SignInTest, ASignInKeepsItsSecretsAndASignOutForgetsItsRights) {
    SignIn(kGoodAnswer);
    EXPECT_EQ(GameManager::UserId(), 42);
    EXPECT_EQ(GameManager::Token(), "secret-token");
    EXPECT_FALSE(Preferences::HasKey("Token"));
    EXPECT_EQ(login.Password, "");
    EXPECT_FALSE(log.Has("secret-"));

    const auto profile = std::ranges::find_if(http.requests, [](auto& r) { return r.url.ends_with("/userwechat"); });
    // Has to stop the test on failure, because the iterator is dereferenced next.
    ASSERT_NE(profile, http.requests.end());
    EXPECT_THAT(profile->headers, Contains(Pair("Authorization", "Bearer secret-token")));
    Answer("userwechat", R"({"data":{"attributes":{"username":"甲","game_manager":true,"game_tester":true}}})");
    EXPECT_EQ(home.NickName, "甲");
    // The profile grants the first two rights and the assignment below sets the last; the long
    // click is there for AdminModel.
    home.OnLongClick.Execute();
    PlatformAccount::IsChinaVerify = true;
    const auto rights = {"GameManager", "GameTester", "AdminModel", "IsChinaVerify"};
    // Each right has to read 1 first, or the zeros after signing out would prove nothing.
    for (const char* key : rights) EXPECT_EQ(Preferences::GetInt(key), 1) << key;

    home.退出登录.Execute();
    for (const char* key : rights) EXPECT_EQ(Preferences::GetInt(key), 0) << key;
    EXPECT_FALSE(PlatformAccount::IsChinaVerify);
    EXPECT_TRUE(credentials.secrets.empty());
    EXPECT_EQ(TopMessage(), "成功退出");
    EXPECT_TRUE(login.IsVisible());
}

TEST_F(SignInTest, AProfileThatArrivesAfterTheSignOutGrantsNothing) {
    SignIn(kGoodAnswer);
    // The profile request is still open here, so its answer finds nobody signed in.
    home.退出登录.Execute();
    Answer("userwechat", R"({"data":{"attributes":{"game_manager":true}}})");
    EXPECT_FALSE(GameManager::IsGameManager());
}

TEST_F(SignInTest, AGuestsQueryIsEncodedAndPassesNoGateButTheGuestIsToldWhyAndWhatToDo) {
    login.快速游戏.Execute();
    // The last value is 安卓 as percent-encoded UTF-8, three bytes for each character.
    EXPECT_THAT(http.requests.back().url, HasSubstr("&channel=TAPTAP&version=1.0.0&os=%E5%AE%89%E5%8D%93"));
    Answer("fast/create", kGoodAnswer);
    EXPECT_TRUE(home.IsLogin);
    // Forgets earlier connection attempts, so the check below sees just those of EnterGame().
    server.dialled.clear();
    home.EnterGame();
    EXPECT_TRUE(home.LacksRealName);
    EXPECT_TRUE(server.dialled.empty());
    EXPECT_EQ(TopMessage(), "此账号无法完成实名认证，还不能进入游戏");
}

TEST_F(SignInTest, ANewCodeCanBeAskedForAfterAMinuteEvenIfTheRequestFailed) {
    auto& registration = Load<视图_用户注册>();
    registration.点击获取验证码.Execute();
    EXPECT_EQ(registration.PhoneCodeText, "59秒后重发");
    const size_t requests = http.requests.size();
    registration.点击获取验证码.Execute();
    EXPECT_EQ(http.requests.size(), requests);

    Answer("sms/send", R"({"errors":[{"code":"busy"}]})", 500);
    // 55 seconds are still inside the minute and 55 + 7 = 62 are past it; the failed answer must
    // not shorten the wait.
    StepSeconds(55);
    EXPECT_FALSE(registration.PhoneCodeButton.Interactable);
    StepSeconds(7);
    EXPECT_TRUE(registration.PhoneCodeButton.Interactable);
    EXPECT_EQ(registration.PhoneCodeText, "获取验证码");
}

TEST_F(SignInTest, TheOlderPanelEncodesItsFormAndStoresNothing) {
    auto& panel = Spawn<LoginViewModel>();
    panel.Username = "a&b";
    panel.Password = "c=d";
    panel.Login.Execute();
    // Unencoded, the & and = in these values would split them into further form fields.
    EXPECT_THAT(http.requests.back().body, HasSubstr("grant_type=password&username=a%26b&password=c%3Dd&client_id=6"));
    Answer("/oauth/token", R"({"access_token":"t"})");
    // Two answers are needed, the token and then the user, so the panel is still busy after the
    // first.
    EXPECT_TRUE(panel.Loading);
    Answer("/api/user", R"({"id":1})");
    EXPECT_FALSE(panel.Loading);
    EXPECT_TRUE(credentials.secrets.empty());
}

}  // namespace
}  // namespace vesk::test
