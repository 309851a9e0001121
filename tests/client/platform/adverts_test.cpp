#include "client/platform/adverts.h"

#include "engine/core/messages.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

/// An advert network that the test drives.
struct FakeAdverts : RewardedAdverts {
    bool Load(const Request& request, LoadListener listener) override {
        loads.push_back(request);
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
    EXPECT_EQ(network->loads[0].user_id, "4321");
    EXPECT_EQ(network->loads[0].reward_name, "金币");

    network->load.cached();
    server.Push(SubEventCode{3131});
    server.Push(SubEventCode{3131});  // nothing is loaded any more
    EXPECT_EQ(network->scenes, std::vector<int32_t>{10});
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"请先加载广告或等广告加载完成"});

    network->show.completed("rid-1");
    network->show.closed();
    EXPECT_EQ(completed, std::vector<std::string>{"rid-1"});
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3131}, {{1, std::string("slot-7")}}),
                                       Request(OperationEventCode{3502}),
                                       Request(OperationEventCode{3133}, {{1, std::string("slot-7")}})}));
}

TEST_F(AdvertsTest, AFailedLoadIsReportedAndAnAdvertClosedEarlyEarnsNoRefresh) {
    server.Push(SubEventCode{3130}, {{1, std::string("slot-8")}});
    network->load.failed(40001, "no fill");
    server.Push(SubEventCode{3130}, {{1, std::string("slot-9")}});
    network->load.cached();
    server.Push(SubEventCode{3131});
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
    server.Push(SubEventCode{3130}, {{1, std::string("slot-1")}});
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3132},
                                {{1, std::string("slot-1")}, {2, int32_t{-1}}, {3, std::string("unavailable")}})}));
}

}  // namespace
}  // namespace vesk::test
