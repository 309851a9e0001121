/*
 * Checks a reading between the lenient and the exact one: ReadWhole gives a record or, if a
 * declared key holds another type, nothing.
 */
#include <gtest/gtest.h>

#include "shared/protocol/message_contract.h"

namespace vesk {
namespace {

struct Sample {
    VESK_RECORD(Sample);
    VESK_FIELD(1, bool, Flag);
    VESK_FIELD(2, std::optional<int16_t>, Round);
    VESK_FIELD(3, std::vector<int32_t>, Numbers);
    // This default tells a missing key, which keeps it, from a null, which empties the text.
    VESK_FIELD(4, std::string, Text, "default");
};

TEST(ReadWhole, TakesMissingKeysAndMistypedElementsButNoMistypedKey) {
    struct Case {
        const char* name;
        ParameterTable table;
        std::optional<Sample> expected;
    };
    // A nullopt stands for a refusal. An i32 of 7 for the i16 Round loses the good Flag with it,
    // whereas a mistyped element is dropped from its list and leaves 1 and 3.
    const Case cases[] = {
        {"all there",
         {{1, true}, {2, int16_t{7}}, {3, List{1, 2}}, {4, "文"}},
         Sample{.Flag = true, .Round = 7, .Numbers = {1, 2}, .Text = "文"}},
        {"nothing there", {}, Sample{}},
        {"a key that is not declared", {{9, "多余"}}, Sample{}},
        {"null for a list and a text", {{3, nullptr}, {4, nullptr}}, Sample{.Text = ""}},
        {"a mistyped element", {{3, List{1, "二", 3}}}, Sample{.Numbers = {1, 3}}},
        {"a number of another width", {{1, true}, {2, 7}}, std::nullopt},
        {"a text for a flag", {{1, "true"}}, std::nullopt},
        {"a number for a list", {{3, 5}}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageContract::ReadWhole<Sample>(c.table), c.expected) << c.name;
    }
}

TEST(ReadWhole, LeavesTheLenientReadAsItWas) {
    // The mistyped Flag costs Read that one field: it stays false, and Round still becomes 7.
    const ParameterTable table{{1, "true"}, {2, int16_t{7}}};
    EXPECT_EQ(MessageContract::Read<Sample>(table), (Sample{.Round = 7}));
}

}  // namespace
}  // namespace vesk
