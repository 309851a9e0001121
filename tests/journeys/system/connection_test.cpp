#include "client/net/game_manager.h"
#include "client/net/network_factory.h"
#include "foundation/text/parse.h"
#include "tests/support/journey/journey.h"
#include "tests/support/wire/lossy_link.h"

namespace vesk::test {
namespace {

struct Link : Journey {
    /// The server goes down, and stays down until it is told to speak again.
    void LoseTheServer() {
        Pass(2);                            // a loss in the world's first moments is mended out of sight
        GameManager::VersionValid = false;  // keeps the watchdog from dialling before the server is silent
        sandbox.Drop();
        Await("the link to drop", [] { return !NetworkFactory::IsConnected(); });
        sandbox.GoSilent();
        GameManager::VersionValid = true;
        See("与服务器的连接已断开");
    }

    /// The character must be the one that was playing, though the account has several.
    void ExpectRecovery() {
        const int32_t character = HeroIdentity::PlayerId;
        sandbox.ClearRequests();
        sandbox.GoSilent(false);
        EXPECT_EQ(AwaitRequest(OperationCode::EnterGame), (ParameterTable{{1, character}}));
        AwaitWorld();
        SeeNo("与服务器的连接已断开");
        Tap("设置");
        AwaitRequest(OperationEventCode::系统_服务器时间);
    }
};
VESK_IN_BOTH_ORIENTATIONS(Link);

TEST_P(Link, ADroppedLinkShowsTheErrorScreenAndRecovers) {
    EnterWorld("heroes");
    LoseTheServer();
    Picture("network_error");
    Press(Key::Escape);
    Tap("立即重连");
    ExpectRecovery();
}

TEST_P(Link, ThePlayerCanGiveUpAndGoHome) {
    EnterWorld();
    LoseTheServer();
    Tap("返回首页");
    sandbox.GoSilent(false);
    EnterWorld();
}

TEST_P(Link, AnUnstuckHeroSurvivesADroppedLink) {
    EnterWorld("heroes");
    Tap("设置");
    sandbox.ClearRequests();
    Tap("解决卡机");
    AwaitRequest(OperationEventCode::系统_解决卡机);
    AwaitWorld();
    LoseTheServer();
    ExpectRecovery();
}

TEST_P(Link, AWholeSessionCrossesALinkThatIsBothLossyAndSlow) {
    using namespace std::chrono_literals;
    // A fifth of the datagrams lost in each direction, and round trips of 400 ms.
    const auto port = Parse<uint16_t>(sandbox.GameAddress().substr(sandbox.GameAddress().rfind(':') + 1)).value();
    const LossyLink link(port, 20, 200ms);
    sandbox.Call("show-game-port", {{1, int32_t{port}}, {2, int32_t{link.Port()}}});
    SetWaitingSpeed(1);  // the client's own timers keep pace with the link, as they would for a player

    EnterWorld();
    sandbox.Call("talk", {{1, "城门卫"}});
    Tap("请教江湖规矩");
    See("话不投机");
    Tap("记下了");
    SeeNo("话不投机");
    Tap("设置");
    AwaitRequest(OperationEventCode::系统_服务器时间);
    Tap("退出到首页");
    ReachHome();
    EXPECT_GT(link.Dropped(), 10);
}

TEST_P(Link, LeavingTheServerLeadsHome) {
    EnterWorld();
    Tap("设置");
    Tap("退出到首页");
    ReachHome();
    EXPECT_FALSE(sandbox.Find().online);
}

}  // namespace
}  // namespace vesk::test
