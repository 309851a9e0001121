// The strategic map, as a player hears of it.

#include "shared/model/land.h"

#include "foundation/files/files.h"
#include "foundation/text/format.h"
#include "foundation/text/json.h"
#include "shared/protocol/network_data_contract.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

/// The tiles of a region as the map shows them.
std::vector<LandInfo> Region(BareClient& client, LandRegion region) {
    client.Send(SLG_城外信息, {{1, region}});
    std::vector<LandInfo> tiles;
    for (const ParameterTable& row : client.Await(SubEventCode::SLG_城外信息).Rows(2)) {
        tiles.push_back(NetworkDataContract::Deserialize<LandInfo>(row));
    }
    return tiles;
}

/// Each tile of the region: where, what, and whose.
std::vector<std::string> Holders(BareClient& client, LandRegion region) {
    std::vector<std::string> lines;
    for (const LandInfo& tile : Region(client, region)) {
        lines.push_back(Format("{0},{1} {2} {3}/{4} {5}", tile.Lv.X, tile.Lv.Y, EnumName(tile.ResourceType),
                               tile.TotalRemain, tile.TotalCollected, tile.MasterName));
    }
    return lines;
}

LandInfo TileAt(BareClient& client, LandVector cell) {
    for (const LandInfo& tile : Region(client, cell.Region)) {
        if (tile.Lv == cell) return tile;
    }
    ADD_FAILURE() << "no tile at " << cell.X << "," << cell.Y;
    return {};
}

TEST(SandboxLand, TheCastleBringsItsStockAndQueuesAndAMarchRunsItsCourse) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    demo.Send(SLG_城内信息);
    const ParameterTable castle = demo.Await(SubEventCode::SLG_城内信息);
    EXPECT_EQ(castle.Rows(2).size(), 4u);
    EXPECT_TRUE(demo.Await(SubEventCode::SLG_队列_全量刷新).Rows(1).empty());
    // The balances came before the queues, after a round of them from the first purse of the new character.
    demo.Send(货币_更新);
    int32_t grain = 0;
    for (int i = 0; i < 30 && grain != 12000; ++i) grain = demo.Await(SubEventCode::货币_更新).Read<int32_t>(8);
    EXPECT_EQ(grain, 12000);

    // Out, gathering, home: each leg an update, then the row goes and the grain comes.
    const int32_t seconds =
        sandbox.Call("land-march", {{1, uint8_t{0}}, {2, int16_t{60}}, {3, int16_t{10}}}).Get<int32_t>(1).value_or(0);
    const ParameterTable added = demo.Await(SubEventCode::SLG_出征队列_增加);
    EXPECT_EQ(added.Read<int32_t>(4), seconds);
    sandbox.Call("skip-time", {{1, int64_t{seconds} * 1000 + 1000}});
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_更新).Read<uint8_t>(3), 1);  // 进行中
    sandbox.Call("skip-time", {{1, int64_t{21'000}}});
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_更新).Read<uint8_t>(3), 2);  // 返回
    sandbox.Call("skip-time", {{1, int64_t{seconds} * 1000 + 1000}});
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_删除).Read<ObjectId>(1), added.Read<ObjectId>(1));
}

TEST(SandboxLand, ARestartKeepsWhatATileHoldsAndWhoseTheTilesAre) {
    const TemporaryDirectory data;
    LandVector gathered;
    int32_t full = 0;
    // The game master's castle stands where the land bore ore; the residents settle around it as they did.
    LandRegion other;
    std::vector<std::string> neighbours;
    {
        Sandbox sandbox(data.Path());
        BareClient demo(sandbox, "demo");
        const ParameterTable near = sandbox.Call("land-near");
        gathered = LandVector(near.Read<int16_t>(1), near.Read<int16_t>(2));
        full = TileAt(demo, gathered).TotalRemain;
        sandbox.Call("land-march", {{1, uint8_t{0}}, {2, gathered.X}, {3, gathered.Y}});
        sandbox.Call("land-finish");
        const LandInfo tile = TileAt(demo, gathered);
        EXPECT_EQ(tile.MasterName, Sandbox::kDemoCharacter);
        EXPECT_EQ(tile.TotalCollected, 1000);
        EXPECT_EQ(tile.TotalRemain, full - 1000);

        BareClient admin(sandbox, "admin");
        const ParameterTable castle = sandbox.Call("land-castle", {}, "太史令");
        other = LandVector(castle.Read<int16_t>(1), castle.Read<int16_t>(2)).Region;
        neighbours = Holders(admin, other);
    }
    {
        // Seen by another, before the game master has come back.
        Sandbox sandbox(data.Path());
        BareClient demo(sandbox, "demo");
        EXPECT_EQ(Holders(demo, other), neighbours);
        const LandInfo tile = TileAt(demo, gathered);
        EXPECT_EQ(tile.TotalCollected, 1000);
        EXPECT_EQ(tile.TotalRemain, full - 1000);
    }
    // A save from before the land kept what was gathered: the tile is held, and full.
    nlohmann::json saved = ParseJson(ReadFile(data / "sandbox.json").value());
    for (nlohmann::json& character : saved.at("characters")) {
        if (!character.at("features").contains("land")) continue;
        for (nlohmann::json& held : character["features"]["land"]["held"]) held.erase("collected");
    }
    WriteFileAtomically(data / "sandbox.json", saved.dump());
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    const LandInfo tile = TileAt(demo, gathered);
    EXPECT_EQ(tile.MasterName, Sandbox::kDemoCharacter);
    EXPECT_EQ(tile.TotalCollected, 0);
    EXPECT_EQ(tile.TotalRemain, full);
}

TEST(SandboxLand, OnlyTheKingGivesPosts) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    demo.Send(攻城战_分配官职_人员列表, {{1, uint8_t{1}}});
    const auto candidates = demo.Await(SubEventCode::攻城战_分配官职_人员列表).Rows(1);
    ASSERT_FALSE(candidates.empty());
    const ObjectId chosen = candidates.front().Read<ObjectId>(1);
    demo.Send(攻城战_分配官职_确认分配, {{1, chosen}, {2, uint8_t{3}}});
    EXPECT_EQ(demo.AwaitToast(), "只有国王才能分配官职");

    sandbox.Call("crown");
    demo.Send(攻城战_分配官职_确认分配, {{1, chosen}, {2, uint8_t{1}}});  // the throne is no post to give
    EXPECT_EQ(demo.AwaitToast(), "没有这个官职");
    demo.Send(攻城战_分配官职_确认分配, {{1, chosen}, {2, uint8_t{3}}});
    EXPECT_EQ(demo.AwaitToast(), candidates.front().Read<std::string>(2) + "已被任命为大将军");
    bool held = false;
    for (const ParameterTable& post : demo.Await(SubEventCode::攻城战_王城信息).Rows(1)) {
        held |= post.Read<uint8_t>(7) == 3 && post.Read<ObjectId>(2) == chosen;
    }
    EXPECT_TRUE(held);
}

}  // namespace
}  // namespace vesk::test
