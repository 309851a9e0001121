// What the sandbox makes of a fighter's worn pieces, and that a change to them reaches the client's records.

#include "sandbox/features/strength.h"

#include <climits>

#include "shared/meta/rows/equipment.h"
#include "tests/support/sandbox/bare_client.h"
#include "tests/support/tables/tables.h"

namespace vesk::test {
namespace {

using sandbox::Outfit;
using sandbox::Reckon;

constexpr uint8_t k伤害 = 15, k暴击率 = 6, k伤害加成 = 1, k法防 = 17;

TEST(SandboxStrength, WornPiecesAddTheirGainsAndPercentagesRaiseTheSum) {
    const SampleTables tables;
    // `Hp` starts at 1, far below `HpMax`, so that the check of the two being equal proves that
    // `Reckon` fills it up.
    const CreatureAttribute base{
        .Hp = 1, .HpMax = 1000, .Mp = 1, .MpMax = 500, .Ap = 100, .Sp = 50, .Df = 40, .Mf = 30};
    const std::vector<IntItem> own{{k伤害加成, 50}};
    // `gains` is compared in order: the fighter's own come first, then what the pieces add. A kind
    // that is already there is summed into its entry, as where 50 becomes 150.
    struct Case {
        const char* what;
        Outfit outfit;
        int32_t ap, mf;
        std::vector<IntItem> gains;
    };
    // The place in `levels` picks the part: {5, 1} is a weapon of level 5 and a pendant of level
    // 1, giving 100 + 90 = 190 and 30 + 9 = 39. For 八卦羽扇 the plain sum is 100 + 60 = 160; the
    // expected 161 shows the percentage at work. With {2, 5} on a wearer of level 2 only the first
    // piece counts, 100 + 36 = 136.
    const Case cases[] = {
        {"nothing worn", {}, 100, 30, {{k伤害加成, 50}}},
        {"the character's 铁剑", {.levels = {1}}, 118, 30, {{k伤害加成, 50}, {k伤害, 18}}},
        {"a general's 铁剑", {.levels = {1}, .general = true}, 112, 30, {{k伤害加成, 50}, {k伤害, 12}}},
        {"百炼剑 and 桃木坠", {.levels = {5, 1}}, 190, 39, {{k伤害加成, 50}, {k伤害, 90}, {k法防, 9}}},
        {"青釭剑, its first gain at the top and the next at the bottom",
         {.weapons = {15011}},
         160,
         30,
         {{k伤害加成, 50}, {k伤害, 60}, {k暴击率, 100}}},
        {"八卦羽扇 raises the damage that it adds to by its percentage",
         {.artifacts = {20011}},
         161,
         30,
         {{k伤害加成, 150}, {k伤害, 60}}},
        {"a level-30 piece has its part's first two refines",
         {.levels = {30}},
         100 + EquipmentObject::Find(EquipmentPartTypeCode::武器, 30)->PlayerBaseGain.at(0).V + 30,
         30,
         {{k伤害加成, 50},
          {k伤害, EquipmentObject::Find(EquipmentPartTypeCode::武器, 30)->PlayerBaseGain.at(0).V + 30},
          {k暴击率, 300}}},
        {"青釭剑 recast and refined counts what it has become, not what it came with",
         {.weapons = {15011}, .weapon_gains = {sandbox::PieceGains{.own = {{k伤害, 20}}, .refines = {{k法防, 7}}}}},
         120,
         37,
         {{k伤害加成, 50}, {k伤害, 20}, {k法防, 7}}},
        {"an unknown item and a missing level count for nothing", {.levels = {99}, .weapons = {9999}}, 100, 30, own},
        {"a piece above its wearer's level, and a divine weapon that needs more, count for nothing",
         {.levels = {2, 5}, .weapons = {15013}, .level = 2},
         136,
         30,
         {{k伤害加成, 50}, {k伤害, 36}}},
    };
    // The power with nothing worn, which any outfit that adds gains must exceed.
    const int32_t bare = Reckon(base, own, {}).power;
    for (const Case& each : cases) {
        const sandbox::Strength strength = Reckon(base, own, each.outfit);
        EXPECT_EQ(strength.attributes.Ap, each.ap) << each.what;
        EXPECT_EQ(strength.attributes.Mf, each.mf) << each.what;
        EXPECT_EQ(strength.gains, each.gains) << each.what;
        EXPECT_EQ(strength.attributes.Hp, strength.attributes.HpMax) << each.what;
        // Cases that leave the gains as they were are passed over, since their power has no reason
        // to rise.
        if (each.gains != own) EXPECT_GT(strength.power, bare) << each.what;
    }
}

/// The hero's records as they come, up to the first that `pass` takes.
ParameterTable AwaitRecord(BareClient& client, SubEventCode code, auto pass) {
    // At most eight records are looked at, so a change that never shows ends in a failure and not
    // in an endless loop.
    for (int pushes = 0; pushes < 8; ++pushes)
        if (ParameterTable record = client.Await(code); pass(record)) return record;
    // This failure does not stop the test: the caller goes on with an empty table.
    ADD_FAILURE() << "no such record";
    return {};
}

class SandboxStrengthOnline : public testing::Test {
protected:
    // Follows the client's entry in order: the map is announced, the client reports it loaded and
    // itself ready, and the hero is then given to it. The tests start from there.
    SandboxStrengthOnline() {
        hero.emplace(sandbox, "demo");
        hero->Await(SubEventCode::加载地图);
        hero->Send(OperationEventCode::地图加载完成);
        hero->Send(OperationEventCode::客户端就绪);
        hero->Await(SubEventCode::Mmo_设置主控);
    }

    Sandbox sandbox;
    // Declared after the sandbox, so the client is destroyed before the server that it talks to.
    std::optional<BareClient> hero;
};

// Field 20 is compared as the character's own power and field 22 as the total with the general's.
// Only the character's piece is upgraded, so both must rise by the same amount and their
// difference must stay.
TEST_F(SandboxStrengthOnline, AnUpgradeRaisesTheCharactersDamageAndPowerAndTheTotalCountsTheGeneralWhoFights) {
    const ParameterTable before = hero->Await(SubEventCode::角色_详情);
    const auto damage = [](const ParameterTable& record) { return record.Read<CreatureAttribute>(13).Ap; };
    EXPECT_GT(before.Read<int32_t>(22), before.Read<int32_t>(20)) << "赵云 fights";

    hero->Send(OperationEventCode{113}, {{1, uint8_t{1}}});
    // Records may also come for other reasons, so the one wanted is known by its changed damage.
    const ParameterTable after = AwaitRecord(
        *hero, SubEventCode::角色_详情, [&](const ParameterTable& record) { return damage(record) != damage(before); });
    EXPECT_EQ(damage(after), damage(before) + 18) << "精制铁剑 gives 36 where 铁剑 gave 18";
    EXPECT_GT(after.Read<int32_t>(20), before.Read<int32_t>(20));
    EXPECT_EQ(after.Read<int32_t>(22) - after.Read<int32_t>(20), before.Read<int32_t>(22) - before.Read<int32_t>(20));
}

TEST_F(SandboxStrengthOnline, AGeneralsUpgradeReachesItsDetail) {
    hero->Send(OperationEventCode::武将_列表, {{1, int32_t{0}}});
    const ParameterTable first = hero->Await(SubEventCode::武将_列表).Rows(1)[0];
    const ObjectId id = first.Read<ObjectId>(0);
    hero->Send(OperationEventCode::武将_详情, {{1, id}});
    const int32_t power = hero->Await(SubEventCode::武将_详情).Read<int32_t>(23);

    hero->Send(OperationEventCode{130}, {{1, uint8_t{1}}});
    // The upgrade request names no general, so details of others may come as well; the id picks
    // the one whose power was read before.
    const ParameterTable detail = AwaitRecord(
        *hero, SubEventCode::武将_详情, [&](const ParameterTable& record) { return record.Read<ObjectId>(0) == id; });
    EXPECT_GT(detail.Read<int32_t>(23), power);
}

}  // namespace
}  // namespace vesk::test
