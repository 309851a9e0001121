#include "client/platform/stand_ins/game_platform.h"
#include "client/platform/taptap_manager.h"
#include "client/ui/notices/top_message.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

struct PlatformTest : ScreenTest {
    PlatformTest() {
        PlatformSignIn::Current = sign_in;
        AntiAddiction::Current = kit;
        Spawn<TaptapManager>();
        Step();
    }

    /// Lets the stand-ins answer, and gives what the player is told.
    std::string Settle() {
        Step(15);
        return TopMessageViewModel::Instance ? *TopMessageViewModel::Instance->Message : "";
    }

    std::shared_ptr<SignInStandIn> sign_in = std::make_shared<SignInStandIn>();
    std::shared_ptr<AntiAddictionStandIn> kit = std::make_shared<AntiAddictionStandIn>();
};

TEST_F(PlatformTest, ACancelledSignInSendsNothingAndARefusedOneSignsOut) {
    sign_in->Failing = true;
    server.Push(SubEventCode{2708});
    Settle();
    EXPECT_THAT(http.requests, IsEmpty());

    sign_in->Failing = false;
    server.Push(SubEventCode{2708});
    Settle();
    // The id is held before the server has answered, so a refusal has to clear it again.
    EXPECT_EQ(PlatformAccount::Get().Unionid(), "stand-in-union");
    http.Answer("/oauth/taptap/user?code=", {500, R"({"errors":[{"code":"ban_user"}]})"});
    EXPECT_EQ(Settle(), "账号被禁用");
    EXPECT_EQ(PlatformAccount::Get().Unionid(), "");
    EXPECT_FALSE(log.Has("key=stand-in"));
}

TEST_F(PlatformTest, ABindingStandsOnlyOnTheExactWordsOfSuccess) {
    // Both answers carry status 200, so only their text can decide whether the user stays.
    const std::tuple<ParameterTable, const char*, const char*, bool> cases[] = {
        {{}, "&force=False", "绑定成功", true}, {{{1, true}}, "&force=True", "该账号已被绑定", false}};
    for (const auto& [push, force, result, stands] : cases) {
        server.Push(SubEventCode{2709}, push);
        Settle();
        EXPECT_THAT(http.requests.back().url, EndsWith(force));
        http.Answer("/oauth/taptap/user/bind?", {200, result});
        EXPECT_EQ(Settle(), result);
        EXPECT_EQ(sign_in->HasUser(), stands);
    }
}

TEST_F(PlatformTest, OnlyTheVerdictMayPlayOfASignedInPlayerPassesTheGate) {
    PlatformAccount& account = PlatformAccount::Get();
    account.验证防沉迷();
    Settle();
    EXPECT_FALSE(PlatformAccount::IsChinaVerify);

    account.StartLoginAsync();
    // 500 comes last to leave the gate open, or the check after Logout would prove nothing.
    for (const int32_t verdict : {1030, 1000, 500}) {
        kit->Verdict = verdict;
        account.验证防沉迷();
        Settle();
        EXPECT_EQ(PlatformAccount::IsChinaVerify, verdict == 500) << verdict;
    }
    EXPECT_THAT(kit->Calls, Contains("StartCheck True stand-in-union"));
    account.Logout();
    EXPECT_FALSE(PlatformAccount::IsChinaVerify);
}

}  // namespace
}  // namespace vesk::test
