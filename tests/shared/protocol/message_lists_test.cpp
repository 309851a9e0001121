/*
 * Reads lists that hold nulls and elements of another type through MessageContract::Read, and
 * holds the result against ListOf on the same table: what does not fit is dropped and the rest
 * keeps its order.
 */
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

namespace vesk {
namespace {

struct ListedRow {
    VESK_RECORD(ListedRow);
    VESK_FIELD(1, int32_t, Amount);
};

struct Lists {
    VESK_RECORD(Lists);
    VESK_FIELD(1, std::vector<ListedRow>, Rows);
    VESK_FIELD(2, std::vector<std::string>, Texts);
    VESK_FIELD(3, std::vector<IntItem>, Gains);
};

TEST(MessageLists, ANullOrMistypedElementIsSkippedLikeListOfSkipsIt) {
    const ParameterTable table{{1, List{ParameterTable{{1, 5}}, Value(), 7, ParameterTable{}}},
                               {2, List{"a", Value(), 3, ""}},
                               {3, List{IntItem{2, 150}, Value(), "x"}}};
    const Lists lists = MessageContract::Read<Lists>(table);

    // Four elements give two rows: the empty table stays as a row with Amount 0, while null and 7
    // drop out.
    EXPECT_EQ(lists.Rows, (std::vector<ListedRow>{{.Amount = 5}, {.Amount = 0}}));
    EXPECT_EQ(lists.Texts, table.ListOf<std::string>(2));
    EXPECT_EQ(lists.Texts, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(lists.Gains, table.ListOf<IntItem>(3));
    EXPECT_EQ(lists.Gains, (std::vector<IntItem>{{2, 150}}));
}

}  // namespace
}  // namespace vesk
