// The pushes that only some play brings about: one row a push, each with the play that sends it.

#include "foundation/http/http.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "shared/codes/battle_codes.h"
#include "shared/protocol/messages/adverts.h"
#include "shared/protocol/messages/shops.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;
using namespace std::chrono_literals;

/// What a row's play has at hand.
struct Play {
    // The three references point into the fixture, so a connection made by a play is still there
    // when the test body waits on it after the play has returned.
    Sandbox& sandbox;
    // Empty until Enter or AsGameMaster fills it. The other helpers dereference it unchecked, so a
    // play enters before it calls them.
    std::optional<BareClient>& demo;
    HttpClient& http;
    // The second player belongs to the play itself and is gone with it; only InviteTheFriend fills
    // it.
    std::optional<BareClient> other = {};

    // Connects anew, replacing an earlier connection, and reports the map loaded only after the
    // server has asked for it. Nothing is awaited after that, so whatever entering brings about is
    // left for the caller, which is why many rows need no more than this call.
    BareClient& Enter() {
        demo.emplace(sandbox, "demo");
        demo->Await(SubEventCode::加载地图);
        demo->Send(地图加载完成);
        demo->Send(客户端就绪);
        return *demo;
    }
    template <DeclaredRequest Request>
    void Send(const Request& request) {
        // The request's type supplies the code and its fields the parameters, so the two cannot be
        // paired wrongly as they could in a hand-written Send.
        demo->Send(Request::kCode, MessageContract::Write(request));
    }
    /// Fights the wooden men until the battle ends, attacking each round.
    void FightThrough(const std::string& line_up = "木人试招") {
        sandbox.Call("fight", {{1, line_up}});
        // Only BattleEnd leaves the loop. Each other event is answered with SetBattleVideoDone,
        // and for an InputStage the round's command goes out before that answer.
        for (;;) {
            const ParameterTable event = demo->Await(EventCode::FightChanelEvent);
            if (event[0] == Value(FightEventCode::BattleEnd)) return;
            if (event[0] == Value(FightEventCode::InputStage)) {
                demo->Send(战斗_设置角色指令, {{1, BattleInstructionType::普攻},
                                               {2, BattleUnitId::B_F_3},
                                               {3, uint8_t{0}},
                                               {4, int16_t{0}},
                                               {5, ObjectId::Empty}});
            }
            demo->Send(OperationCode::SetBattleVideoDone);
        }
    }
    /// The first row's id of a shop's list.
    int16_t FirstOffer(OperationEventCode ask, SubEventCode list) {
        demo->Send(ask);
        // EXPECT_FALSE records an empty list but does not stop, as ASSERT cannot be used in a
        // function that returns a value. The check in the return keeps rows[0] from being read
        // then, and gives 0.
        const auto rows = demo->Await(list).Rows(1);
        EXPECT_FALSE(rows.empty());
        return rows.empty() ? 0 : rows[0].Read<int16_t>(1);
    }
    void InviteTheFriend() {
        // The friend connects before the invitation goes out, so that there is someone to get its
        // confirmation panel. The method returns once the friend has agreed, without waiting for
        // the follower to appear.
        other.emplace(sandbox, "friend");
        demo->Send(队伍_创建);
        demo->Send(队伍_邀请, {{1, sandbox.Find(Sandbox::kFriendCharacter).id}});
        other->Await(EventCode::OpenConfirmPanelEvent);
        other->Send(OperationCode::ConfirmOperation, {{1, true}});
    }
    /// Picks an entry of an NPC's menu.
    void Choose(const std::string& npc, const std::string& entry) {
        // The menu is opened through the sandbox, but the choice is sent as the client would: the
        // entry is found by its text in field 2, and its fields 1 and 3 go back as they came.
        // Without a match nothing is sent and a failure is recorded.
        sandbox.Call("talk", {{1, npc}}, Sandbox::kDemoCharacter);
        for (const ParameterTable& row : demo->Await(EventCode::OpenNpcMenu).Rows(10)) {
            if (row[2] == Value(entry)) return demo->Send(点击菜单, {{1, row[1]}, {2, row[3]}});
        }
        ADD_FAILURE() << "no entry " << entry;
    }
    /// Has an advert shown and, as its network would, says that it was watched through.
    HttpResponse Watched(const std::string& slot, const std::string& watch) {
        // Goes over HTTP and past the game connection, as the caller is the advert network and not
        // the client. Slot and watch are encoded because they stand in a query string.
        return http.Fetch({.url = Format("{0}/advert/reward?user_id={1}&slot_id={2}&trans_id={3}", sandbox.WebAddress(),
                                         sandbox.Find().number, PercentEncode(slot), PercentEncode(watch))});
    }
    std::string ShowAdvert() {
        // Four steps in a fixed order: ask, learn the slot, report it loaded, be told to show it.
        // On return the advert is under way, and its slot is what Watched and the closing request
        // must name.
        Send(request::福利_请求广告{});
        const std::string slot = demo->Await(SubEventCode::福利_加载聚合广告).Read<std::string>(1);
        Send(request::福利_聚合加载成功{.UnitId = slot});
        demo->Await(SubEventCode::福利_展示聚合广告);
        return slot;
    }
    /// Watches an advert through and claims the privilege that it earned.
    void WatchAndClaim() {
        const std::string slot = ShowAdvert();
        // The counter gives each watch an id of its own, t1, t2 and so on, since an id that was
        // taken once is refused afterwards.
        EXPECT_EQ(Watched(slot, Format("t{0}", ++watched)).body, R"({"isValid":true})");
        EXPECT_EQ(demo->AwaitToast(), "获得特权：" + EarnedName());
    }
    /// Claims the privilege that waits, and gives its name.
    std::string EarnedName() {
        // Passes over lists in which nothing can be claimed yet and takes the first row that can.
        // Asking for the name also sends the claim, and the plays that count claims rely on that.
        for (;;) {
            for (const ParameterTable& row : demo->Await(SubEventCode::广告特权信息).Rows(1)) {
                if (row[4] == Value(TotalPayItemStatus::可领取)) {
                    Send(request::福利_广告特权_点击{.Id = row.Read<int32_t>(1)});
                    return row.Read<std::string>(2);
                }
            }
        }
    }
    // Kept in the play, not in the method, so that the ids go on rising over repeated calls.
    int watched = 0;
};

// The name becomes part of the test's name, so it has to be unique among the rows and made of
// characters that GoogleTest accepts there.
struct Row {
    const char* name;
    PushCode push;
    // Has to leave demo filled and the row's push unread, for the test body waits for that push
    // afterwards.
    std::function<void(Play&)> play;
};

/// Enters as the game master, whose free-form codes carry the player's number.
void AsGameMaster(Play& play, OperationEventCode code) {
    // Stands in for Enter: the game master's connection takes the place of demo, so the test body
    // waits on it, and no map is loaded first.
    play.demo.emplace(play.sandbox, "admin");
    play.demo->Send(code, {{1, play.sandbox.Find("太史令").number}});
}

// Each row runs with a fixture of its own, hence a new sandbox, so no row depends on what another
// did or on their order.
const Row kRows[] = {
    {"FollowerJoins", SubEventCode::Mmo_跟随者_添加,
     [](Play& play) {
         play.Enter();
         play.InviteTheFriend();
     }},
    {"FollowerLeaves", SubEventCode::Mmo_跟随者_删除,
     [](Play& play) {
         play.Enter();
         play.InviteTheFriend();
         // Waits until the friend follows before having it leave; otherwise there might be no
         // follower yet to take away.
         play.demo->Await(SubEventCode::Mmo_跟随者_添加);
         play.other->Send(队伍_离开);
     }},
    {"BattleCry", SubEventCode::Mmo_战斗喊话, [](Play& play) { play.Enter(), play.FightThrough("木人阵"); }},
    {"GeneralsHealthAfterABattle", SubEventCode::武将_血量更新, [](Play& play) { play.Enter(), play.FightThrough(); }},
    {"GeneralsManaAfterABattle", SubEventCode::武将_法量更新, [](Play& play) { play.Enter(), play.FightThrough(); }},
    {"PortraitOnALevel", SubEventCode::角色_HUD,
     [](Play& play) {
         // Eight hours away are worth more than the first level takes.
         play.sandbox.SkipTime(8h);
         play.Enter();
         // Set back before the claim, so that the claimed time lifts the character from level 1.
         // The time itself was skipped before entering, for it has to pass while the player is
         // away.
         play.sandbox.Call("level", {{1, int32_t{1}}}, Sandbox::kDemoCharacter);
         play.demo->Send(福利_领取离线时长奖励);
     }},
    {"ForcedOffline", SubEventCode::强制离线, [](Play& play) { play.Enter().Send(强制离线); }},
    {"TablesReadAgain", EventCode::DbEvent, [](Play& play) { AsGameMaster(play, 管理员_刷新配置文件); }},
    {"InstanceCounts", SubEventCode::Mmo_调试信息, [](Play& play) { AsGameMaster(play, 管理员_回收内存); }},
    // The dots of the dock's buttons, on entering.
    {"MainCityDotAfterTimeAway", SubEventCode::红点_主城按钮,
     [](Play& play) {
         // Skipped before entering, since it is time away that lights this dot.
         play.sandbox.SkipTime(2min);
         play.Enter();
     }},
    {"MallDotWhileItsOffersAreUnseen", SubEventCode::红点_商城按钮, [](Play& play) { play.Enter(); }},
    {"LotteryDotWhileTodaysDrawWaits", SubEventCode::红点_抽奖按钮, [](Play& play) { play.Enter(); }},
    {"AchievementDotWhileAClaimWaits", SubEventCode::红点_成就按钮, [](Play& play) { play.Enter(); }},
    {"ActivityDotWhileARewardWaits", SubEventCode::红点_活动按钮, [](Play& play) { play.Enter(); }},
    {"WelfareDotWhileALevelGiftWaits", SubEventCode::红点_福利按钮, [](Play& play) { play.Enter(); }},
    {"LevelGiftReminder", SubEventCode::等级礼包提醒, [](Play& play) { play.Enter(); }},
    {"DrawsDotWhenADrawsAwardWaits", SubEventCode::红点_抽奖累积按钮,
     [](Play& play) {
         // A character of the first level has drawn nothing yet.
         play.sandbox.Call("level", {{1, int32_t{1}}}, Sandbox::kDemoCharacter);
         BareClient& demo = play.Enter();
         // Five rounds of ten make 50 draws.
         for (int i = 0; i < 5; ++i) demo.Send(福利_抽奖_十次连抽, {{1, true}});
     }},
    {"SiegeDotOnAnAttack", SubEventCode::红点_攻城按钮,
     [](Play& play) {
         play.Enter();
         play.sandbox.Call("siege-alert", {{1, int16_t{1}}}, Sandbox::kDemoCharacter);
     }},
    // Shops and rewards.
    {"MallRowAfterAPurchase", SubEventCode::官方商城_物品更新,
     [](Play& play) {
         play.Enter();
         // The id is read from the list instead of being written here, so the play holds whatever
         // the shop offers first.
         const int16_t offer = play.FirstOffer(官方商城_获取列表V2, SubEventCode::官方商城_获取列表V2);
         play.Send(request::官方商城_购买物品{.Id = offer, .Amount = 1});
     }},
    {"RechargeOnAPurchaseBeyondTheIngots", SubEventCode::打开充值,
     [](Play& play) {
         play.Enter();
         const int16_t offer = play.FirstOffer(官方商城_获取列表V2, SubEventCode::官方商城_获取列表V2);
         // The same offer as in the row above; the amount alone takes the cost beyond the purse.
         play.Send(request::官方商城_购买物品{.Id = offer, .Amount = 99999});
     }},
    {"WishRowAfterAPurchase", SubEventCode::心愿商店_物品更新,
     [](Play& play) {
         play.Enter();
         const int16_t offer = play.FirstOffer(心愿商店_获取列表, SubEventCode::心愿商店_获取列表);
         play.Send(request::心愿商店_购买物品{.Id = offer, .Amount = 1});
     }},
    {"JadeRowAfterAPurchase", SubEventCode::玉石商店_物品更新,
     [](Play& play) {
         play.Enter();
         const int16_t offer = play.FirstOffer(玉石商店_获取列表, SubEventCode::玉石商店_获取列表);
         play.Send(request::玉石商店_购买物品{.Id = offer, .Amount = 1});
     }},
    {"ShareScreenWhenTooTiredForAnActivity", SubEventCode::提醒体力不足,
     [](Play& play) {
         play.Enter();
         // Emptied before the entry is chosen, as the choice is what runs into the lack.
         play.sandbox.Call("stamina", {{1, int32_t{0}}}, Sandbox::kDemoCharacter);
         play.Choose("荀主簿", "领取委托");
     }},
    {"SilverShopChoosesItsFirstOffer", SubEventCode::选中道具,
     [](Play& play) {
         play.Enter();
         play.Send(request::点击货币加号{.Currency = CurrencyTypeCode::银币, .IsPlus = true});
     }},
    {"FirstRecruitsMilestone", SubEventCode::里程碑_招募第一个武将,
     [](Play& play) { play.Enter().Send(OperationEventCode{138}, {{1, uint8_t{0}}, {2, false}}); }},
    {"CrystalOnTheThirdAdvert", SubEventCode::发现水晶,
     [](Play& play) {
         play.Enter();
         // The play stops after the third claim and does not wait for the crystal itself; the test
         // body does.
         for (int i = 0; i < 3; ++i) play.WatchAndClaim();
     }},
    {"CrystalUsedUpByTheNextClaim", SubEventCode::水晶枯竭,
     [](Play& play) {
         play.Enter();
         // One round more than in the row above: three claims bring the crystal, the fourth uses
         // it up.
         for (int i = 0; i < 4; ++i) play.WatchAndClaim();
     }},
    // Platform and prompts.
    {"BindBeforeACommunityActivity", SubEventCode::Tap_绑定,
     [](Play& play) { play.Enter().Send(活动_Tap_调用, {{1, int32_t{1}}, {2, std::string()}}); }},
    {"PlatformSignInForABoundAccount", SubEventCode::Tap_登录,
     [](Play& play) {
         // The binding is an HTTP request that needs the account's token, so the account signs in
         // first, and all of it is done before the character enters.
         const Sandbox::Credentials demo = play.sandbox.SignIn();
         const HttpResponse bound = play.http.Fetch(
             {.url = play.sandbox.WebAddress() + "/oauth/taptap/user/bind?code=abc&key=k&client_id=c&force=True",
              .headers = {{"Authorization", "Bearer " + demo.token}}});
         EXPECT_EQ(bound.body, "绑定成功");
         // The same call as in BindBeforeACommunityActivity. Only the binding made beforehand
         // turns the answer from Tap_绑定 into Tap_登录.
         play.Enter().Send(活动_Tap_调用, {{1, int32_t{1}}, {2, std::string()}});
     }},
    {"ActivitysPageInTheFeed", SubEventCode::Tap_打开场景入口,
     [](Play& play) { play.Enter().Send(活动_Tap_调用, {{1, int32_t{1}}, {2, std::string("union-1")}}); }},
    {"FeedClosesAfterAPost", SubEventCode::Tap_关闭动态,
     [](Play& play) { play.Enter().Send(TapMomentCallback, {{1, int32_t{10000}}, {2, std::string()}}); }},
    {"NoticePageFromTheClerk", SubEventCode::打开浏览器,
     [](Play& play) {
         play.Enter();
         play.Choose("荀主簿", "看看官方公告");
     }},
    {"GoodsShopFromTheClerk", SubEventCode::打开淘宝,
     [](Play& play) {
         play.Enter();
         play.Choose("荀主簿", "逛逛周边小店");
     }},
    {"DisconnectionForgottenOnReturn", SubEventCode::重置断开原因, [](Play& play) { play.Enter(); }},
};

class SandboxPushes : public testing::TestWithParam<Row> {
protected:
    // Declared first and so destroyed last: the connection and the HTTP client go before the
    // sandbox that they talk to.
    Sandbox sandbox;
    std::optional<BareClient> demo;
    std::unique_ptr<HttpClient> http = MakeHttpClient();
};

TEST_P(SandboxPushes, ArriveInPlay) {
    Play play{sandbox, demo, *http};
    GetParam().play(play);
    // Stops a row whose play never connected, before the empty optional is dereferenced.
    ASSERT_TRUE(demo);
    // This wait is the row's whole check: the push has to come, and its contents are not looked
    // at.
    demo->Await(GetParam().push);
}

// With the empty prefix the tests are called SandboxPushes.ArriveInPlay/ and the row's name.
INSTANTIATE_TEST_SUITE_P(, SandboxPushes, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

using SandboxAdverts = SandboxPushes;

// The alias gives these tests a suite name of their own on the same fixture. They have no row, so
// GetParam must not be called in them.
TEST_F(SandboxAdverts, OnlyTheNetworksWordOfAWatchedAdvertEarnsItsPrivilege) {
    Play play{sandbox, demo, *http};
    play.Enter();
    std::string slot = play.ShowAdvert();
    // Closed early: the network never calls, and after a while the advert is forgotten.
    play.Send(request::福利_聚合广告关闭{.UnitId = slot});
    // The toast comes only after this wait: closing alone does not end the advert, as the second
    // half shows, where a call after the closing still counts.
    sandbox.SkipTime(6s);
    EXPECT_EQ(demo->AwaitToast(), "广告没有看完，没有获得特权");
    EXPECT_EQ(play.Watched(slot, "late").body, R"({"isValid":false})");

    // Closed first and then called back, as a network may: it counts once, for the advert under way only.
    slot = play.ShowAdvert();
    play.Send(request::福利_聚合广告关闭{.UnitId = slot});
    // A wrong slot is refused without using up the watch or ending the advert: w1 is accepted
    // below with the right slot.
    EXPECT_EQ(play.Watched("another-slot", "w1").body, R"({"isValid":false})");
    // Written out by hand because Watched always sends the number of a player who exists.
    EXPECT_EQ(http->Fetch({.url = sandbox.WebAddress() +
                                  "/advert/reward?user_id=nobody&slot_id=" + PercentEncode(slot) + "&trans_id=w1"})
                  .body,
              R"({"isValid":false})");
    EXPECT_EQ(play.Watched(slot, "w1").body, R"({"isValid":true})");
    EXPECT_EQ(play.Watched(slot, "w1").body, R"({"isValid":false})");
    EXPECT_EQ(demo->AwaitToast(), "获得特权：" + play.EarnedName());
    // Goes past the wait that followed the closing, to show that it takes nothing back once the
    // watch has counted. Of the five calls in this test one was valid, so the progress stands at
    // 1.
    sandbox.SkipTime(6s);
    play.Send(request::福利_观看广告进度{});
    EXPECT_EQ(demo->Await(SubEventCode::福利_观看广告进度).Read<int32_t>(2), 1);
}

// The network may call again with any watch that it made, not only with the last one; and the client's word of a
// reward earns nothing beyond the privilege, which the toast points to.
TEST_F(SandboxAdverts, AWatchIsTakenOnceAndTheClientsWordOfARewardEarnsNothingMore) {
    Play play{sandbox, demo, *http};
    play.Enter();
    play.Send(request::福利_观看广告奖励{});
    EXPECT_EQ(demo->AwaitToast(), "没有待领取的广告奖励");
    std::string slot = play.ShowAdvert();
    EXPECT_EQ(play.Watched(slot, "w1").body, R"({"isValid":true})");
    EXPECT_EQ(demo->AwaitToast(), "获得特权：" + play.EarnedName());
    slot = play.ShowAdvert();
    EXPECT_EQ(play.Watched(slot, "w2").body, R"({"isValid":true})");
    // Only the beginning is compared, as EarnedName would claim the privilege, and it has to be
    // still waiting when the client asks for a reward next.
    EXPECT_THAT(demo->AwaitToast(), testing::StartsWith("获得特权："));
    play.Send(request::福利_观看广告奖励{});
    EXPECT_EQ(demo->AwaitToast(), "广告的奖励是特权，请到广告特权中领取");

    slot = play.ShowAdvert();
    // w1 was taken two adverts ago, with w2 in between, so remembering just the latest id would
    // let it through.
    EXPECT_EQ(play.Watched(slot, "w1").body, R"({"isValid":false})");
    // Never used before, yet refused for its length of 200 characters. Neither refusal ends the
    // advert, so w3 still counts for the same slot.
    EXPECT_EQ(play.Watched(slot, std::string(200, 'w')).body, R"({"isValid":false})");
    EXPECT_EQ(play.Watched(slot, "w3").body, R"({"isValid":true})");
}

}  // namespace
}  // namespace vesk::test
