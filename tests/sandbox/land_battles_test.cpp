// Battles on the land, as the attacker, the defender and the defender's faction hear of them.

#include "foundation/files/files.h"
#include "foundation/text/json.h"
#include "shared/model/land.h"
#include "shared/protocol/network_data_contract.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using enum OperationEventCode;

// The request brings two pushes, the castle's and the full refresh of the queues. Both are taken
// here, so that a caller who later waits for a refresh gets its own and not this earlier one.
LandVector CastleOf(BareClient& client) {
    client.Send(SLG_城内信息);
    const LandVector castle = client.Await(SubEventCode::SLG_城内信息).Read<LandVector>(1);
    client.Await(SubEventCode::SLG_队列_全量刷新);
    return castle;
}

// Asks anew on each call, so two calls around a step show the tile before and after it. Field 1 of
// the answer is the tile itself, packed as a table.
LandInfo TileAt(BareClient& client, LandVector cell) {
    client.Send(SLG_地块详情, {{1, cell}});
    return NetworkDataContract::Deserialize<LandInfo>(client.Await(SubEventCode::SLG_地块详情).Read<ParameterTable>(1));
}

/// What the one whose castle is marched on, and a member of that one's faction, hear; and who gets a report.
struct AttackCase {
    const char* name;
    /// A march of `friend` (its action), or else robots sent by the game master.
    std::optional<uint8_t> action;
    // Whether the arrival starts a battle. Without one the march goes straight from its arrival to
    // its removal from the queues, and no report is looked for.
    bool fought;
};

TEST(SandboxLandBattles, AMarchOnAPlayersCastleFillsItsAttackedQueuesUntilItIsOver) {
    const AttackCase cases[] = {
        {"another player's attack", uint8_t{2}, true},
        {"another player's scouting", uint8_t{1}, false},
        {"the game master's robots", std::nullopt, true},
    };
    for (const AttackCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a sandbox of its own: the single queue row and the single report expected
        // below hold only if no earlier march has left any.
        Sandbox sandbox;
        BareClient demo(sandbox, "demo");
        BareClient mate(sandbox, "heroes");
        BareClient other(sandbox, "friend");
        sandbox.Call("join-faction", {{1, std::string("桃园结义")}}, Sandbox::kDemoCharacter);
        // The defender and one other character share a faction, so that the faction's queue has
        // somebody else to hear it. The marching side is not put in it.
        sandbox.Call("join-faction", {{1, std::string("桃园结义")}}, "燕归来");
        const LandVector castle = CastleOf(demo);

        // Used as it stands only for the robots, as the result of their raid is not read. A
        // player's march overwrites it with the seconds that its own call returns.
        int32_t seconds = 120;
        if (test.action) {
            seconds =
                sandbox.Call("land-march", {{1, *test.action}, {2, castle.X}, {3, castle.Y}}, Sandbox::kFriendCharacter)
                    .Read<int32_t>(1);
        } else {
            sandbox.Call("land-raid", {}, Sandbox::kDemoCharacter);
        }
        const ParameterTable added = demo.Await(SubEventCode::SLG_个人受攻击队列_增加);
        const ObjectId march = added.Read<ObjectId>(1);
        EXPECT_EQ(added.Read<LandVector>(6), castle);
        // The faction's push wraps the row in a table under field 1, while the personal one has
        // the row's fields at the top. The removals further down carry the bare id in field 1 for
        // both.
        EXPECT_EQ(mate.Await(SubEventCode::SLG_帮派受攻击队列_增加).Read<ParameterTable>(1).Read<ObjectId>(1), march);
        // It can be looked at, not ordered about.
        demo.Send(SLG_队列详情, {{1, march}});
        EXPECT_EQ(demo.Await(SubEventCode::SLG_队列详情).Read<ParameterTable>(1).Read<std::string>(20),
                  test.action ? Sandbox::kFriendCharacter : "黄巾贼");
        demo.Send(SLG_队列_点击菜单, {{1, march}, {2, uint8_t{8}}});
        EXPECT_EQ(demo.AwaitToast(), "只能调动自己的队伍");
        // Its row is in the full refresh too, as a window opened now would list it.
        demo.Send(SLG_城内信息);
        // One row, the march under way. This relies on CastleOf having taken the refresh from
        // before the march.
        EXPECT_EQ(demo.Await(SubEventCode::SLG_队列_全量刷新).Rows(2).size(), 1u);

        // One second more than the journey, so that the round which notices the arrival has run.
        sandbox.SkipTime(std::chrono::seconds(seconds + 1));
        if (test.fought) {
            // The battle begins where it arrives, and ends a few seconds later.
            EXPECT_EQ(demo.Await(SubEventCode::SLG_个人受攻击队列_更新).Read<uint8_t>(3), 1);
            EXPECT_EQ(mate.Await(SubEventCode::SLG_帮派受攻击队列_更新).Read<ParameterTable>(1).Read<uint8_t>(3), 1);
            sandbox.SkipTime(6s);
        }
        EXPECT_EQ(demo.Await(SubEventCode::SLG_个人受攻击队列_删除).Read<ObjectId>(1), march);
        EXPECT_EQ(mate.Await(SubEventCode::SLG_帮派受攻击队列_删除).Read<ObjectId>(1), march);
        // A scouting ends here: it has left both queues without the update to state 1 that a
        // battle brings.
        if (!test.fought) continue;
        demo.Await(SubEventCode::SLG_战报_增加);
        demo.Send(SLG_战报_列表, {{1, uint8_t{2}}});
        const auto reports = demo.Await(SubEventCode::SLG_战报_列表).Rows(2);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_THAT(reports[0].Read<std::string>(4), testing::StartsWith("防守"));
        // Only a player's attack has a client on the attacking side to hear of the report; the
        // robots have none.
        if (test.action) other.Await(SubEventCode::SLG_战报_增加);
    }
}

/// The replay of the newest report's battle, as the detail leads to it.
ParameterTable ReplayOfNewest(BareClient& client) {
    // Goes from the list to the first row's detail by the report's id in field 1, and from there
    // to the replay by the id in the detail's field 6. With no reports it gives an empty table,
    // which cannot equal the replay saved by the test below, as that one is checked to have
    // content.
    client.Send(SLG_战报_列表, {{1, uint8_t{2}}});
    const auto reports = client.Await(SubEventCode::SLG_战报_列表).Rows(2);
    if (reports.empty()) return {};
    client.Send(SLG_战报_详情, {{1, reports[0].Read<ObjectId>(1)}});
    client.Send(战斗_战斗录像, {{1, client.Await(SubEventCode::SLG_战报_详情).Read<ObjectId>(6)}});
    return client.Await(SubEventCode::战斗_战斗录像);
}

TEST(SandboxLandBattles, AnAttackReportsTheBattleThatWasFoughtAndTheCaptureAndReplayOutlastARestart) {
    // Declared ahead of both sandboxes, so the directory is still there when the last of them is
    // destroyed.
    const TemporaryDirectory data;
    LandVector target;
    ParameterTable replay;
    {
        Sandbox sandbox(data.Path());
        BareClient demo(sandbox, "demo");
        const ParameterTable near = sandbox.Call("land-near");
        target = LandVector(near.Read<int16_t>(1), near.Read<int16_t>(2));
        sandbox.Call("land-march", {{1, uint8_t{2}}, {2, target.X}, {3, target.Y}});
        sandbox.Call("land-finish");
        demo.Await(SubEventCode::SLG_战报_增加);
        demo.Send(SLG_战报_列表, {{1, uint8_t{2}}});
        const auto reports = demo.Await(SubEventCode::SLG_战报_列表).Rows(2);
        ASSERT_EQ(reports.size(), 1u);
        demo.Send(SLG_战报_详情, {{1, reports[0].Read<ObjectId>(1)}});
        const ParameterTable detail = demo.Await(SubEventCode::SLG_战报_详情);
        // Field 1 of the detail is the outcome, fields 2 and 3 are the attacker's and the
        // defender's figures, and field 6 leads to the replay.
        const auto attacker = NetworkDataContract::Deserialize<SLGBattleLogItemInfo>(detail.Read<ParameterTable>(2));
        const auto defender = NetworkDataContract::Deserialize<SLGBattleLogItemInfo>(detail.Read<ParameterTable>(3));
        // Each side lost what the other eliminated, and the rest are alive.
        EXPECT_EQ(attacker.SoldierTotalAmount, 100);
        // The two sides must mirror each other. If the attacker lost 30 of its 100, the defender
        // eliminated 30 and 70 attackers are alive.
        EXPECT_EQ(attacker.SoldierEliminateAmount, defender.SoldierLoseAmount);
        EXPECT_EQ(defender.SoldierEliminateAmount, attacker.SoldierLoseAmount);
        EXPECT_EQ(attacker.SoldierAliveAmount, attacker.SoldierTotalAmount - attacker.SoldierLoseAmount);
        EXPECT_GT(defender.AnimalAmount, 0);
        const bool won = detail.Read<ParameterTable>(1).Read<bool>(3);
        // Stops the test on a defeat, since the ownership checked below, before and after the
        // restart, comes only from a victory.
        ASSERT_TRUE(won) << "the first general and the hero beat the garrison";
        // Its replay is that battle.
        demo.Send(战斗_战斗录像, {{1, detail.Read<ObjectId>(6)}});
        replay = demo.Await(SubEventCode::战斗_战斗录像);
        EXPECT_FALSE(replay.Read<List>(2).empty());
        EXPECT_EQ(TileAt(demo, target).MasterName, Sandbox::kDemoCharacter);
    }
    // The generals that fought it have grown since.
    nlohmann::json saved = ParseJson(ReadFile(data / "sandbox.json").value());
    for (nlohmann::json& character : saved.at("characters")) {
        if (character.at("name") != Sandbox::kDemoCharacter) continue;
        for (nlohmann::json& general : character.at("features").at("generals").at("generals")) {
            // Twenty levels more would make a battle computed again from the present generals come
            // out differently. An equal replay therefore shows that the fought battle itself was
            // kept.
            general.at("level") = general.at("level").get<int>() + 20;
        }
    }
    WriteFileAtomically(data / "sandbox.json", saved.dump());
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    EXPECT_EQ(TileAt(demo, target).MasterName, Sandbox::kDemoCharacter);
    EXPECT_EQ(ReplayOfNewest(demo), replay) << "the battle as it was fought";
}

TEST(SandboxLandBattles, GatheredOreIsCreditedAndATileGathersOnlyWhileAMarchWorksIt) {
    Sandbox sandbox;
    BareClient demo(sandbox, "demo");
    demo.Send(SLG_搜索资源, {{1, uint8_t{5}}});
    std::optional<LandInfo> ore;
    for (const ParameterTable& row : demo.Await(SubEventCode::SLG_城外信息).Rows(2)) {
        const auto tile = NetworkDataContract::Deserialize<LandInfo>(row);
        // The first ore tile without a holder is kept. A held one would not do, because gathering
        // there is refused.
        if (tile.ResourceType == SLGResourceType::矿石 && tile.MasterId.IsEmpty() && !ore) ore = tile;
    }
    ASSERT_TRUE(ore);
    EXPECT_EQ(ore->BaseSpeed, 0);
    const int32_t seconds =
        sandbox.Call("land-march", {{1, uint8_t{0}}, {2, ore->Lv.X}, {3, ore->Lv.Y}}).Read<int32_t>(1);
    // Each leg's end is seen by the next second's round.
    sandbox.SkipTime(std::chrono::seconds(seconds + 1));
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_更新).Read<uint8_t>(3), 1);
    const LandInfo worked = TileAt(demo, ore->Lv);
    EXPECT_GT(worked.BaseSpeed, 0);
    // What it shows gathered in the gathering's twenty seconds is what the march takes.
    const int32_t taken = worked.BaseSpeed * 20 / 3600;
    sandbox.SkipTime(21s);
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_更新).Read<uint8_t>(3), 2);
    // The speed is back to 0 as soon as the march turns home, while the tile's remainder has
    // already gone down by what was taken.
    EXPECT_EQ(TileAt(demo, ore->Lv).BaseSpeed, 0);
    EXPECT_EQ(TileAt(demo, ore->Lv).TotalRemain, ore->TotalRemain - taken);
    sandbox.SkipTime(std::chrono::seconds(seconds + 1));
    demo.Await(SubEventCode::SLG_出征队列_删除);
    ParameterTable stock;
    // Balance pushes may lack field 11 or still tell the starting 4500, so they are passed over
    // until one shows more.
    do stock = demo.Await(SubEventCode::货币_更新);
    while (!stock.Contains(11) || stock.Read<int32_t>(11) <= 4500);
    EXPECT_EQ(stock.Read<int32_t>(11), 4500 + taken);
}

TEST(SandboxLandBattles, AnothersLandIsAttackedNotGathered) {
    Sandbox sandbox;
    BareClient demo(sandbox, "demo");
    // The argument is worked out before the request goes out, so the castle's own exchange is
    // finished by the time this region is asked for.
    demo.Send(SLG_城外信息, {{1, CastleOf(demo).Region}});
    std::optional<LandInfo> held;
    for (const ParameterTable& row : demo.Await(SubEventCode::SLG_城外信息).Rows(2)) {
        const auto tile = NetworkDataContract::Deserialize<LandInfo>(row);
        // Castles are left out because the refusal below is about held land. Unlike the ore
        // search, this keeps the last match; any held tile serves.
        if (tile.ResourceType != SLGResourceType::城堡 && !tile.MasterId.IsEmpty()) held = tile;
    }
    ASSERT_TRUE(held) << "residents hold land beside every castle";
    const List generals = sandbox.Call("general-ids").Read<List>(1);
    ASSERT_FALSE(generals.empty());
    // Action 0 is gathering. A general and 100 soldiers are sent along so that the owner is what
    // the march is refused for, not a missing general or too few men.
    demo.Send(SLG_出征, {{1, held->Lv},
                         {2, uint8_t{0}},
                         {3, ArrayOf<ObjectId>({generals[0].As<ObjectId>().value()})},
                         {4, int32_t{100}}});
    EXPECT_EQ(demo.AwaitToast(), "这块土地有主，需先攻占");
}

TEST(SandboxLandBattles, GoldIsTakenOnlyOnceThePriceIsAccepted) {
    Sandbox sandbox;
    BareClient demo(sandbox, "demo");
    const ParameterTable near = sandbox.Call("land-near");
    sandbox.Call("land-march", {{1, uint8_t{0}}, {2, near.Read<int16_t>(1)}, {3, near.Read<int16_t>(2)}});
    const ObjectId march = demo.Await(SubEventCode::SLG_出征队列_增加).Read<ObjectId>(1);

    demo.Send(SLG_队列_元宝加速, {{1, march}});
    EXPECT_THAT(demo.Await(EventCode::OpenConfirmPanelEvent).Read<std::string>(1),
                testing::StartsWith("花费1元宝让队伍立即抵达吗？"));
    demo.Send(OperationCode::ConfirmOperation, {{1, false}});
    demo.Send(SLG_队列_元宝加速, {{1, march}});
    demo.Await(EventCode::OpenConfirmPanelEvent);
    demo.Send(OperationCode::ConfirmOperation, {{1, true}});
    // Only the accepted one moved it on: to its gathering.
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_更新).Read<uint8_t>(3), 1);
    // The time now left is that of the new leg, the gathering's twenty seconds, and not the rest
    // of the journey.
    EXPECT_EQ(demo.Await(SubEventCode::SLG_队列加速).Read<int32_t>(2), 20);

    // The farm is already upgrading when the sandbox starts, so there is something to finish
    // without setting it up.
    demo.Send(SLG_建筑物加速完成, {{1, uint8_t{2}}});
    EXPECT_THAT(demo.Await(EventCode::OpenConfirmPanelEvent).Read<std::string>(1), testing::HasSubstr("元宝"));
    demo.Send(OperationCode::ConfirmOperation, {{1, true}});
    EXPECT_EQ(demo.Await(SubEventCode::SLG_建筑物更新).Read<uint8_t>(1), 0);  // the farm's upgrade is done
}

TEST(SandboxLandBattles, EachReportIsToldAsItComesAndTheOldestAsItGoes) {
    Sandbox sandbox;
    BareClient demo(sandbox, "demo");
    const ParameterTable near = sandbox.Call("land-near");
    // Thirty reports are kept; the thirty-first drops the first.
    for (int i = 0; i < 31; ++i) {
        sandbox.Call("land-march", {{1, uint8_t{1}}, {2, near.Read<int16_t>(1)}, {3, near.Read<int16_t>(2)}});
        // Finishing each scouting before the next one starts brings its report at once and has the
        // march over before another is sent.
        sandbox.Call("land-finish");
        demo.Await(SubEventCode::SLG_战报_增加);
    }
    // Of 31 reports 30 stay, so one removal is due, and the list below must have exactly 30 rows.
    demo.Await(SubEventCode::SLG_战报_删除);
    demo.Send(SLG_战报_列表, {{1, uint8_t{1}}});
    EXPECT_EQ(demo.Await(SubEventCode::SLG_战报_列表).Rows(2).size(), 30u);
}

// A scout tells what stands where it went: the land, who holds it, what it still yields and who would defend it.
TEST(SandboxLandBattles, AScoutTellsWhatStandsWhereItWent) {
    Sandbox sandbox;
    BareClient demo(sandbox, "demo");
    BareClient other(sandbox, "friend");
    const LandVector castle = CastleOf(other);
    const ParameterTable near = sandbox.Call("land-near");
    // Each case pairs a place with fragments its report must contain: first another player's
    // castle, then a free tile that can still be gathered from.
    const struct {
        LandVector at;
        std::vector<std::string> told;
    } cases[] = {
        {castle, {"城堡，柳如烟占领", "；守军", "士兵"}},
        {{near.Read<int16_t>(1), near.Read<int16_t>(2)}, {"无人占领", "还可采集", "；守军"}},
    };
    for (const auto& test : cases) {
        sandbox.Call("land-march", {{1, uint8_t{1}}, {2, test.at.X}, {3, test.at.Y}}, Sandbox::kDemoCharacter);
        sandbox.Call("land-finish", {}, Sandbox::kDemoCharacter);
        demo.Await(SubEventCode::SLG_战报_增加);
        demo.Send(SLG_战报_列表, {{1, uint8_t{1}}});
        // The newest report comes first. In the second case the castle's report is in the list
        // too, and row 0 must be the free tile's. An empty list makes at() throw, which fails the
        // test.
        const std::string told = demo.Await(SubEventCode::SLG_战报_列表).Rows(2).at(0).Read<std::string>(5);
        for (const std::string& part : test.told) EXPECT_THAT(told, testing::HasSubstr(part));
    }
}

}  // namespace
}  // namespace vesk::test
