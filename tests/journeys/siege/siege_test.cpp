#include "client/net/game_manager.h"
#include "client/screens/territory/siege_city.h"
#include "client/ui/framework/battle_state.h"
#include "client/world/avatars/mmo_manager.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

struct Siege : Journey {
    void OpenSiege() {
        Tap("征战");
        Tap("攻城战");
        AwaitRequest(OperationCode::Auth);
        AwaitRequest(OperationCode::EnterGame);
        See("成功");
    }
    /// Whether the battle server has had a request of this code.
    bool AskedOfBattleServer(RequestCode code) {
        return std::ranges::any_of(sandbox.AllRequests(),
                                   [&](const SeenRequest& seen) { return seen.code == code && seen.siege; });
    }
    void OpenCity(const std::string& province, const std::string& city) {
        Tap(province);
        See(city);
        TapBeside(city, "城池详情");
        AwaitRequest(OperationEventCode::攻城战_城池详情);
        See("开战倒计时");
    }
    /// Sends the first general from the open city's page to its walls, hurried there, and gives its name.
    std::string Besiege(const std::string& city) {
        const std::string general = sandbox.Call("show-first-general").Get<std::string>(2).value_or("");
        Tap("我的武将");
        See(general);
        TapBeside(general, "进攻");
        See("抵达\n" + city);
        TapBeside(general, "加速");
        Tap("确定");
        See("已抵达" + city);
        return general;
    }
    void AwaitWorldAgain() {
        See("背包");
        EXPECT_FALSE(BattleState::IsBattleActive);
    }
    /// The NPCs and the other players about the hero.
    static std::pair<size_t, size_t> People() {
        std::pair<size_t, size_t> people;
        for (const auto& avatar : MmoManager::Instance->MmoViewModelList) {
            if (avatar->MmoType == MmoTypeCode::Npc) ++people.first;
            if (avatar->MmoType == MmoTypeCode::Character && avatar->Id != *HeroIdentity::Id) ++people.second;
        }
        return people;
    }
    /// The city as it was: a battle hides its people, and they must all come back when it ends.
    void AwaitPeople(std::pair<size_t, size_t> people) {
        Await(Format("{0} NPCs and {1} other players about the hero", people.first, people.second), [&] {
            const auto now = People();
            return now.first >= people.first && now.second >= people.second;
        });
    }
};
VESK_IN_BOTH_ORIENTATIONS(Siege);

TEST_P(Siege, ShowsTheCitiesByProvinceAndSendsAGeneralAgainstOne) {
    EnterWorld();
    OpenSiege();
    EXPECT_TRUE(AskedOfBattleServer(OperationEventCode::攻城战_城池列表));  // the first tab's, once in the game
    See("许昌");
    See("汝南");
    See("无人占领");
    Picture("siege_home");
    TapBeside("汝南", "守将");
    See("守将战力排名");
    See("陌上小桑");
    Picture("siege_ranks");
    TapBeside("守将战力排名", "close");
    SeeNo("守将战力排名");
    Tap("扬州");
    See("建业");
    See("柴桑");

    OpenCity("扬州", "柴桑");
    Picture("siege_city");
    const std::string general = sandbox.Call("show-first-general").Get<std::string>(2).value_or("");
    Tap("我的武将");
    AwaitRequest(OperationEventCode::攻城战_我的武将);
    See(general);
    TapBeside(general, "进攻");
    AwaitRequest(OperationEventCode::攻城战_进攻);
    See("抵达\n柴桑");
    Picture("siege_marching");
    TapBeside(general, "加速");
    AwaitRequest(OperationEventCode::攻城战_加速);
    See("花费10元宝");  // the server names the price first
    Picture("siege_speed_up");
    Tap("确定");
    See("已抵达柴桑");
    Tap("城池概况");
    See(general);  // among the attackers
    See("已抵达");
    // The home's row heard that the city is fought over, as the detail says.
    Press(Key::Escape);
    See("战斗中");
    Picture("siege_home_fighting");
    TapBeside("柴桑", "城池详情");
    AwaitRequest(OperationEventCode::攻城战_城池详情);
    Tap("我的武将");
    TapBeside(general, "撤退");
    AwaitRequest(OperationEventCode::攻城战_撤退);
    See("从柴桑返回");
    Picture("siege_returning");
    TapBeside(general, "加速");
    Tap("确定");
    See("空闲中");
    EXPECT_TRUE(sandbox.TakeRejected().empty());
}

TEST_P(Siege, TheHolderCollectsWhatItsCityMade) {
    EnterWorld();
    sandbox.Call("siege-hold", {{1, int16_t{3}}}, Sandbox::kDemoCharacter);
    sandbox.Call("skip-time", {{1, int64_t{1801000}}});
    OpenSiege();
    Tap("扬州");
    See(Sandbox::kDemoCharacter);  // 柴桑's holder
    TapBeside("柴桑", "领奖");
    AwaitRequest(OperationEventCode::攻城战_领取奖励);
    See("领取了城池奖励：精铁锭×1");
    Picture("siege_award");
}

TEST_P(Siege, WatchesTheCitysBattleOverTheBattleServerAndReplaysAPastOne) {
    EnterWorld();
    Await("the people of the city", [] { return People().first > 0 && People().second > 0; });
    const auto people = People();
    OpenSiege();
    OpenCity("扬州", "柴桑");
    // The battle is that of the generals at its walls, against its holder's three.
    Besiege("柴桑");
    Tap("城池概况");
    See("防守方3人");
    Tap("观战");
    AwaitRequest(OperationEventCode::攻城战_观战);
    See("退出观战");
    EXPECT_TRUE(BattleState::IsBattleActive);
    Picture("siege_watch");
    Tap("退出观战");
    See("战斗中");  // back at the city
    EXPECT_FALSE(BattleState::IsBattleActive);
    AwaitPeople(people);

    Tap("战报");
    AwaitRequest(OperationEventCode::攻城战_城池战报);
    See("进攻柴桑");
    Picture("siege_log");
    Tap("回放");
    AwaitRequest(OperationEventCode::战斗_战斗录像);
    EXPECT_TRUE(AskedOfBattleServer(OperationEventCode::战斗_战斗录像));
    See("退出录像");
    Tap("退出录像");
    See("战斗中");  // the city opens again on its overview
    AwaitPeople(people);
}

TEST_P(Siege, TheAlertReachesThePlayerInTheWorldAndLeadsToTheCity) {
    EnterWorld();
    sandbox.Call("siege-alert", {{1, int16_t{3}}});
    See("城池告急");
    See("柴桑");
    Picture("siege_alert");
    Tap("前往支援");
    Await("the city's detail", [] {
        return 视图_攻城战_城池详情::Instance && 视图_攻城战_城池详情::Instance->IsVisible() &&
               *视图_攻城战_城池详情::Instance->CityName == "柴桑";
    });
    SeeNo("城池告急");
}

TEST_P(Siege, TheCourtIsHeldOverTheBattleServer) {
    EnterWorld();
    sandbox.Call("crown");
    OpenSiege();
    Tap("王城");
    AwaitRequest(OperationEventCode::攻城战_王城信息);
    EXPECT_TRUE(AskedOfBattleServer(OperationEventCode::攻城战_王城信息));
    See("丞相");
    Picture("siege_court");
    TapBeside("御史", "任命");
    See("任命为 御史");
    Tap("全服前50");
    Tap("一剑霜寒");
    Tap("确认任命");
    See("一剑霜寒已被任命为御史");
    EXPECT_TRUE(AskedOfBattleServer(OperationEventCode::攻城战_分配官职_确认分配));
}

TEST_P(Siege, SaysSoWhileTheBattleServerIsDownAndComesBackWithIt) {
    EnterWorld();
    OpenSiege();
    See("许昌");
    sandbox.StopBattleServer();
    See("正在连接攻城战服务器...");
    Picture("siege_reconnecting");
    sandbox.ClearRequests();
    sandbox.StopBattleServer(false);
    AwaitRequest(OperationCode::Auth);
    See("成功");
    AwaitRequest(OperationEventCode::攻城战_城池列表);  // the tab asks again
    See("许昌");
}

}  // namespace
}  // namespace vesk::test
