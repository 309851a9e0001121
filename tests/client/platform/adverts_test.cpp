#include "client/platform/adverts.h"

#include <set>

#include "client/platform/register.h"
#include "client/platform/stand_ins/adverts.h"
#include "engine/core/messages.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

/// An advert network that the test drives.
struct FakeAdverts : RewardedAdverts {
    bool Load(const Request& request, LoadListener listener) override {
        loads.push_back(request);
        // Holds one listener at a time, so a second load replaces the first and later callbacks
        // belong to the newest slot.
        load = std::move(listener);
        return true;
    }
    bool Show(int32_t scene, ShowListener listener) override {
        scenes.push_back(scene);
        show = std::move(listener);
        return true;
    }
    std::vector<Request> loads;
    std::vector<int32_t> scenes;
    LoadListener load;
    ShowListener show;
};

struct AdvertsTest : ScreenTest {
    // The network is installed before the manager is spawned, and the Step lets the manager start.
    // Taking the requests afterwards drops any sent during start-up, so each test sees its own
    // alone.
    AdvertsTest() {
        Messages::Listen<AdvertCompletedMessage>(&listener,
                                                 [this](const auto& message) { completed.push_back(message.rid); });
        RewardedAdverts::Current = network;
        *HeroIdentity::PlayerId = 4321;
        Spawn<PangleManager>();
        Step();
        server.Take();
    }

    std::shared_ptr<FakeAdverts> network = std::make_shared<FakeAdverts>();
    std::vector<std::string> completed;
    Owner listener;
};

TEST_F(AdvertsTest, TheServerDrivesALoadAShowAndTheReportsOfTheAdvert) {
    server.Push(SubEventCode{3130}, {{1, std::string("slot-7")}});
    ASSERT_EQ(network->loads.size(), 1u);
    EXPECT_EQ(network->loads[0].slot_id, "slot-7");
    // The user id comes from the player id set in the fixture, written out as text.
    EXPECT_EQ(network->loads[0].user_id, "4321");
    EXPECT_EQ(network->loads[0].reward_name, "金币");

    // The advert counts as loaded from here on. The server is told with 3131 and the slot, and its
    // push of the same number then asks for the show.
    network->load.cached();
    server.Push(SubEventCode{3131});
    server.Push(SubEventCode{3131});  // nothing is loaded any more
    EXPECT_EQ(network->scenes, std::vector<int32_t>{10});
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"请先加载广告或等广告加载完成"});

    network->show.completed("rid-1");
    // Closing comes after completion, and both leave something: completion raises the message with
    // the reward's id, closing sends 3133 with the slot.
    network->show.closed();
    EXPECT_EQ(completed, std::vector<std::string>{"rid-1"});
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3131}, {{1, std::string("slot-7")}}),
                                       Request(OperationEventCode{3502}),
                                       Request(OperationEventCode{3133}, {{1, std::string("slot-7")}})}));
}

TEST_F(AdvertsTest, AFailedLoadIsReportedAndAnAdvertClosedEarlyEarnsNoRefresh) {
    server.Push(SubEventCode{3130}, {{1, std::string("slot-8")}});
    // The network's code and text travel on as parameters 2 and 3 of the 3132 report, next to the
    // slot in parameter 1.
    network->load.failed(40001, "no fill");
    server.Push(SubEventCode{3130}, {{1, std::string("slot-9")}});
    network->load.cached();
    server.Push(SubEventCode{3131});
    // Closed without completed before it: the reports 3131, 3502 and 3133 go out as for a full
    // watch, but no completion message is raised.
    network->show.closed();
    EXPECT_EQ(
        server.Take(),
        (Requests{Request(OperationEventCode{3132},
                          {{1, std::string("slot-8")}, {2, int32_t{40001}}, {3, std::string("no fill")}}),
                  Request(OperationEventCode{3131}, {{1, std::string("slot-9")}}), Request(OperationEventCode{3502}),
                  Request(OperationEventCode{3133}, {{1, std::string("slot-9")}})}));
    EXPECT_TRUE(completed.empty());
}

TEST_F(AdvertsTest, WithoutANetworkTheLoadIsReportedAsFailed) {
    *RewardedAdverts::Current = nullptr;
    // The load fails on the client itself, so the report carries the code -1 and a fixed text in
    // place of a network's answer.
    server.Push(SubEventCode{3130}, {{1, std::string("slot-1")}});
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3132},
                                {{1, std::string("slot-1")}, {2, int32_t{-1}}, {3, std::string("unavailable")}})}));
}

/// Where the game server hears from the network, set before the client reads its settings.
struct CallbackSetting {
    CallbackSetting() {
        SettingsOverrides =
            SettingsText("[LocalGameSettings]\nAdvertRewardCallback = http://game.test/advert/reward\n");
    }
};

// The order of the bases matters. They are constructed from left to right, so the callback address
// is set before ScreenTest starts the client.
struct AdvertStandInTest : CallbackSetting, ScreenTest {
    AdvertStandInTest() : ScreenTest({RegisterPlatform}) { RewardedAdverts::Current = network; }

    /// Loads and shows an advert for the player 4321, and gives whether it was watched through.
    void Show() {
        bool cached = false;
        // The listener refers to a local variable, so it has to fire during the steps below,
        // before this function returns.
        network->Load({.slot_id = "slot-3", .user_id = "4321"}, {.cached = [&] { cached = true; }});
        Step(2);
        ASSERT_TRUE(cached);
        network->Show(RewardedAdverts::kGameEndScene,
                      {.closed = [this] { ++closed; }, .completed = [this](const std::string&) { ++completed; }});
        Step(2);
        ASSERT_TRUE(视图_广告演示::Instance);
    }
    // Counts the reward calls among all recorded requests, so other traffic of the client does not
    // disturb the totals.
    size_t Calls() const {
        return static_cast<size_t>(std::ranges::count_if(http.requests, [](const HttpRequest& request) {
            return request.url.find("/advert/reward") != std::string::npos;
        }));
    }

    std::shared_ptr<AdvertStandIn> network = std::make_shared<AdvertStandIn>();
    int closed = 0, completed = 0;
};

TEST_F(AdvertStandInTest, OnlyAVideoWatchedThroughIsToldToTheGameServerForThePlayerOfTheLoad) {
    Show();
    视图_广告演示& page = *视图_广告演示::Instance;
    page.看完.Execute();  // not yet: the countdown runs
    page.关闭.Execute();
    Step(5);
    // Pressing the finish button during the countdown had no effect. The early close gives one
    // closing, no completion and no call to the server.
    EXPECT_EQ(std::tuple(closed, completed, Calls()), std::tuple(1, 0, 0u));

    Show();
    // These 100 steps let the countdown run out, after which the finish button works.
    Step(4 * 25);
    page.看完.Execute();
    Step(2);
    // The totals include the first watch: two closings, but one completion and one call.
    EXPECT_EQ(std::tuple(closed, completed, Calls()), std::tuple(2, 1, 1u));
    const std::string& url = http.requests.back().url;
    EXPECT_TRUE(url.starts_with("http://game.test/advert/reward?user_id=4321&slot_id=slot-3&trans_id=")) << url;
}

// The server takes a watch's id once, so no watch may carry the id of an earlier one: not in this run, nor in one
// before it, whose stand-in started afresh.
TEST_F(AdvertStandInTest, EveryWatchHasAnIdOfItsOwnAlsoAfterARestart) {
    std::set<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        if (run > 0) RewardedAdverts::Current = network = std::make_shared<AdvertStandIn>();
        for (int watch = 0; watch < 2; ++watch) {
            Show();
            Step(4 * 25);
            视图_广告演示::Instance->看完.Execute();
            Step(2);
            const std::string& url = http.requests.back().url;
            // The cut runs from the parameter name to the end of the address, which leaves just
            // the id to differ. Two runs of two watches must give four entries, as the set would
            // swallow a repeated one.
            ids.insert(url.substr(url.find("trans_id=")));
        }
    }
    EXPECT_EQ(ids.size(), 4u);
}

}  // namespace
}  // namespace vesk::test
