/*
 * Checks the watcher that notices a lost server link, dials again and decides whether to show its
 * screen. A ready world, a valid client version and a selected server are set up first, since the
 * watcher acts on them. Each test then drops or accepts the link and lets time pass, because
 * losses are noticed by polling.
 */
#include "client/startup/system/network_error.h"

#include "tests/client/startup/system/system_test.h"

namespace vesk::test {
namespace {

using enum ClientDisconnectReason;

struct World : Component, WorldLoader {
    World() : WorldLoader(this) { Ready = true; }
};

struct Watchdog : SystemTest {
    Watchdog() {
        GameManager::VersionValid = true;
        GameManager::SelectedServer =
            std::make_shared<ServerObject>(ServerObject{.server_ip = "10.0.0.7", .server_port = 5055});
        server.dialled.clear();
    }

    /// Drops the link and waits for the poll that notices.
    void Lose() {
        server.dialled.clear();
        server.Drop();
        // The list was emptied above, so any entry is a new attempt. A failed ASSERT leaves this
        // helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return !server.dialled.empty(); }, 0.6));
    }

    World& world = Spawn<World>();
    视图_网络异常& screen = *视图_网络异常::Instance;
};

TEST_F(Watchdog, ShowsAndDialsUntilTheLinkIsBack) {
    // Gets past the early span in which a loss is mended without showing the screen.
    StepSeconds(2);
    EXPECT_TRUE(server.dialled.empty());
    for (int loss = 0; loss < 2; ++loss) {
        Lose();
        EXPECT_TRUE(screen.IsVisible());
        Lose();  // the attempt fails, and another follows
        // Exactly one entry, as Lose() emptied the list before dropping the attempt.
        EXPECT_THAT(server.dialled, testing::ElementsAre("10.0.0.7:5055"));
        server.Accept();
        EXPECT_FALSE(screen.IsVisible());
        EXPECT_FALSE(screen.IsReconnect);
    }
}

TEST_F(Watchdog, MendsAnEarlyLossOutOfSight) {
    Lose();
    StepSeconds(3);
    EXPECT_TRUE(screen.IsReconnect);
    EXPECT_FALSE(screen.IsVisible());

    server.Drop();
    server.dialled.clear();
    // Dials at once, without waiting for a poll.
    screen.立即重连.Execute();
    EXPECT_EQ(server.dialled.size(), 1u);
    server.Accept();
    Lose();  // the button has started the count anew
    EXPECT_FALSE(screen.IsVisible());
}

TEST_F(Watchdog, ShowsEveryLossHoweverLongItHasWatched) {
    StepSeconds(2);
    for (int poll = 0; poll < 260; ++poll) {
        Lose();
        // Stops at the first failure and names the round, rather than repeating it for the rest.
        ASSERT_TRUE(screen.IsVisible()) << poll;
        server.Accept();
    }
}

TEST_F(Watchdog, DoesNotDialForARefusedClientOrAWorldThatIsLoading) {
    GameManager::VersionValid = false;
    server.Drop();
    StepSeconds(3);
    // The link stays down throughout. With the version valid again, the loading world is the one
    // thing left to hold the watcher back.
    GameManager::VersionValid = true;
    world.Ready = false;
    StepSeconds(3);
    EXPECT_TRUE(server.dialled.empty());
    EXPECT_FALSE(screen.IsVisible());
}

TEST_F(Watchdog, LeavesTheWorldAfterASignInElsewhere) {
    device.orientation = Orientation::Portrait;
    GameManager::DisconnectReason = 被其他人顶号;
    server.Drop();
    StepSeconds(2);
    // Portrait has a home scene of its own; the last test gets "Level1" without it.
    EXPECT_EQ(Scene::Name(), "PortraitLevel1");
    EXPECT_TRUE(server.dialled.empty());
}

TEST_F(Watchdog, GoesHomeWhenThePlayerHasLeft) {
    GameManager::DisconnectReason = 主动退出;
    server.Drop();
    Step(2);
    EXPECT_EQ(Scene::Name(), "Level1");
}

}  // namespace
}  // namespace vesk::test
