#include "foundation/wire/value.h"

#include "foundation/text/enum.h"
#include "tests/support/log_capture.h"

namespace vesk {
namespace {

VESK_ENUM(Rank, uint8_t, Private = 1, Captain = 2);
VESK_ENUM(Order, int16_t, March = 300);

TEST(Value, KeepsExactTypes) {
    const ParameterTable table{{1, uint8_t{3}},
                               {2, int16_t{3}},
                               {3, 3},
                               {4, int64_t{3}},
                               {5, 1.5f},
                               {6, 1.5},
                               {7, "text"},
                               {8, true},
                               {9, nullptr},
                               {10, Rank::Captain},
                               {11, Order::March},
                               {12, std::vector<Rank>{Rank::Private}},
                               {13, ArrayOf({1, 2})},
                               {14, ValueMap{{"a", 1}}},
                               {15, List{Value(List{1})}},
                               {16, List{ParameterTable{{1, 2}}}}};
    EXPECT_EQ(table.ToString(),
              R"({1: 3u8, 2: 3i16, 3: 3, 4: 3i64, 5: 1.5f32, 6: 1.5f64, 7: "text", 8: true, 9: null, 10: 2u8, )"
              R"(11: 300i16, 12: [1u8], 13: i32[1, 2], 14: map{"a": 1}, 15: [[1]], 16: [{1: 2}]})");
    EXPECT_NE(table[1], table[2]);
    EXPECT_NE(Value(List{1, 2}), table[13]);
    EXPECT_NE(Value(""), Value());

    static_assert(!std::is_constructible_v<Value, size_t> && !std::is_constructible_v<Value, char> &&
                  !std::is_constructible_v<Value, const int*>);
}

TEST(Value, OutlivesWhatItWasCopiedOrMovedFrom) {
    Value first = List{"a long text that lies on the heap"};
    const Value copy = first;
    const Value moved = std::move(first);
    first = 1;
    EXPECT_EQ(copy, moved);
    EXPECT_EQ(copy.ListOf<std::string>().at(0), "a long text that lies on the heap");
}

TEST(ParameterTable, IsTheSameWhateverTheOrderOfBuilding) {
    ParameterTable table{{255, 1}, {Rank::Captain, "old"}, {7, 7}};
    table.Set(2, "new").Merge({{0, true}}).Remove(7);
    EXPECT_FALSE(table.Add(255, 2));
    EXPECT_EQ(table, (ParameterTable{{0, true}, {2, "new"}, {255, 1}}));
}

TEST(ParameterTable, ReadsNeverConvert) {
    const ParameterTable table{{1, uint8_t{200}}, {2, nullptr}, {5, 7}};
    test::LogCapture log;
    EXPECT_EQ(table.Get<int32_t>(5), 7);
    EXPECT_EQ(table.Get<Rank>(1), Rank{200});
    EXPECT_EQ(table.Get<std::string>(2), "");
    EXPECT_EQ(table.Get<std::string>(3), std::nullopt);
    EXPECT_EQ(table.Read<int16_t>(3, -1), -1);
    EXPECT_FALSE(log.Has("读取Dic失败"));

    EXPECT_EQ(table.Get<int64_t>(5), std::nullopt);
    EXPECT_TRUE(log.Has("读取Dic失败. key=5,ValueType=0,expected i64, found i32"));
    EXPECT_EQ(table.Get<bool>(1), std::nullopt);
    EXPECT_EQ(table.Get<Order>(1), std::nullopt);
    EXPECT_EQ(table.Get<int32_t>(2), std::nullopt);
}

TEST(ParameterTable, ReadsListsLenientlyOrExactly) {
    const ParameterTable row{{1, 2}};
    const ParameterTable table{{1, List{1, "two", 3, row}}, {2, ArrayOf({4, 5})}, {3, 6}, {4, List{List{row}, List{}}}};
    EXPECT_EQ(table.ListOf<int32_t>(1), (std::vector{1, 3}));
    EXPECT_EQ(table.Rows(1), std::vector{row});
    EXPECT_TRUE(table.Rows(3).empty());
    EXPECT_TRUE(table.Rows(9).empty());
    EXPECT_EQ(table.Get<std::vector<int32_t>>(1), std::nullopt);
    EXPECT_EQ(table.Get<std::vector<int32_t>>(2), (std::vector{4, 5}));
    EXPECT_EQ(table.Get<List>(2), (List{4, 5}));
    EXPECT_EQ(table.Get<List>(3), std::nullopt);
    EXPECT_EQ(table.ListOf<std::vector<ParameterTable>>(4), (std::vector<std::vector<ParameterTable>>{{row}, {}}));
}

}  // namespace
}  // namespace vesk
