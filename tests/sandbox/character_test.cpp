// The character screen's requests, as a client hears of them.

#include "shared/codes/character_codes.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

/// The hero's records as they come, up to the first whose key holds the value. Entering sends one too.
ParameterTable AwaitRecordWith(BareClient& client, TableKey key, const Value& value) {
    ParameterTable record;
    // Gives up after five pushes and returns the last record even if it does not match, so callers
    // compare the key again. The record starts empty, so a real value is looked for in at least
    // one push.
    for (int pushes = 0; pushes < 5 && record[key] != value; ++pushes) record = client.Await(SubEventCode::角色_详情);
    return record;
}

TEST(SandboxCharacter, ANameIsJudgedAndOutlastsTheRun) {
    // Declared outside the inner block so that the directory outlives the first sandbox; the
    // second one opens the same path and finds what was saved.
    const TemporaryDirectory data;
    {
        Sandbox sandbox(data.Path());
        BareClient client(sandbox, "demo");
        // In order: a name of spaces alone, one of thirteen characters (one over the limit), one
        // that another character bears, and the hero's present name.
        for (const auto& [name, refusal] : {std::pair{"  ", "名字不能为空"},
                                            {"一二三四五六七八九十百千万", "名字最多12个字"},
                                            {"柳如烟", "这个名字已经有人用了"},
                                            {"云中客", "新名字和现在的一样"}}) {
            client.Send(角色_改名, {{1, name}});
            EXPECT_EQ(client.AwaitToast(), refusal) << name;
        }
        client.Send(角色_改名, {{1, " 常山赵子龙 "}});
        EXPECT_EQ(client.AwaitToast(), "改名成功");
        // The spaces around the name are trimmed off. The record sent on entering may still hold
        // the old name, so records are skipped until the new one shows.
        EXPECT_EQ(AwaitRecordWith(client, 3, Value("常山赵子龙"))[3], Value("常山赵子龙"));
    }
    Sandbox sandbox(data.Path());
    BareClient client(sandbox, "demo");
    // No request is needed here, as entering sends the record.
    EXPECT_EQ(client.Await(SubEventCode::角色_详情)[3], Value("常山赵子龙"));
}

TEST(SandboxCharacter, ASkinIsPaidForBeforeItIsWorn) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    BareClient client(sandbox, "demo");
    client.Send(角色_皮肤列表);
    const auto skins = client.Await(SubEventCode::角色_皮肤列表).Rows(1);
    ASSERT_EQ(skins.size(), 1u) << "the skins of the hero's own class";
    const Value skin = skins[0][1];
    EXPECT_EQ(skins[0][5], Value(false));

    client.Send(角色_皮肤激活, {{1, skin}});
    EXPECT_EQ(client.AwaitToast(), "还没有买下这款皮肤");
    client.Send(角色_皮肤购买, {{1, skin}});
    EXPECT_THAT(client.AwaitToast(), testing::HasSubstr("买下了皮肤"));
    // The detail push tells under key 6 whether the skin is owned. In the list that is key 5, and
    // key 6 there tells whether it is worn.
    EXPECT_EQ(client.Await(SubEventCode::角色_皮肤详情)[6], Value(true));
    client.Send(角色_皮肤购买, {{1, skin}});
    EXPECT_EQ(client.AwaitToast(), "已经拥有这款皮肤");

    client.Send(角色_皮肤激活, {{1, skin}});
    const int16_t model = client.Await(SubEventCode::角色_皮肤更换成功).Read<int16_t>(1);
    // The model comes from the success push, and the hero's own record must then carry the same
    // one under key 35.
    EXPECT_EQ(AwaitRecordWith(client, 35, Value(model))[35], Value(model));
    // This list was not asked for again: it is pushed once the skin is worn.
    EXPECT_EQ(client.Await(SubEventCode::角色_皮肤列表).Rows(1)[0][6], Value(true));
    EXPECT_THAT(sandbox.Unanswered(), testing::IsEmpty());
}

TEST(SandboxCharacter, TheWornPartsAndTheUsableItemsAreListed) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    BareClient client(sandbox, "demo");
    client.Send(角色_装备_列表, {{1, 123}});
    const auto parts = client.Await(SubEventCode::角色_装备_列表).Rows(1);
    ASSERT_EQ(parts.size(), 5u);
    // Rows count from 0 and parts from 1, so row 4 is part 5.
    EXPECT_EQ(parts[4][1], Value(uint8_t{5}));
    EXPECT_EQ(parts[4][2], Value(uint8_t{30}));

    client.Send(道具_角色使用道具列表, {{1, int16_t{16}}});
    const auto pills = client.Await(SubEventCode::道具_角色使用道具列表).Rows(1);
    ASSERT_FALSE(pills.empty());
    client.Send(道具_菜单调用, {{1, pills[0][0]}, {2, uint8_t{1}}});
    // Key 0 of the listed row identifies the item in the request, and the update must name the
    // same one under key 1.
    EXPECT_EQ(client.Await(SubEventCode::道具_更新)[1], pills[0][0]);
    EXPECT_TRUE(client.Await(SubEventCode::角色_经验值).Contains(1));
    EXPECT_EQ(client.AwaitToast(), "获得1000点经验");

    client.Send(角色_神兵_卸下, {{1, uint8_t{1}}});
    EXPECT_EQ(client.AwaitToast(), "这个部位没有神兵");
    client.Send(角色_统计数据);
    const ParameterTable statistics = client.Await(SubEventCode::角色_统计数据);
    EXPECT_FALSE(statistics.Read<std::string>(10).empty());
    // The country whose badge the HUD shows.
    client.Send(角色_详情);
    // Whichever record comes first will do, since nothing in this test changes the country.
    const auto country = client.Await(SubEventCode::角色_详情).Read<CountryTypeCode>(24);
    // The statistics give the country as text and the record gives it as a code, so the code is
    // turned into its name to compare them.
    EXPECT_EQ(statistics.Read<std::string>(9), EnumName(country));
}

}  // namespace
}  // namespace vesk::test
