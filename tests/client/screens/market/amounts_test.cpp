/*
 * Checks the market's plain helper functions for durations, amounts, prices and text fields, with
 * no screen or server involved. Amounts and prices are brought into range while still 64 bits
 * wide, and bazaar prices are computed in whole cents so that no float error reaches a total. Text
 * that is not a number gives an empty optional, which callers must tell apart from zero.
 */
#include "client/screens/market/amounts.h"

#include <gmock/gmock.h>

#include "engine/binding/bindable.h"

namespace vesk::market {
namespace {

// 60 is still written in minutes. Above that a started hour counts in full, so 61 minutes are
// already 2 hours.
TEST(MarketAmounts, TheTimeOfARowIsMinutesUpToAnHourThenHoursRoundedUp) {
    const std::vector<std::pair<int32_t, std::string>> cases{
        {0, "0分钟"}, {45, "45分钟"}, {60, "60分钟"}, {61, "2小时"}, {120, "2小时"}, {121, "3小时"}, {180, "3小时"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(MinutesText(minutes), text) << minutes;
}

// The upper limit is applied last, so it beats the minimum of 1 when nothing is on offer. The
// value 2^40 has 32 zero low bits: narrowing it before the comparison would turn it into 0 instead
// of 5.
TEST(MarketAmounts, AnAmountLiesBetweenOneAndWhatIsOnOfferAndTheCap) {
    struct Case {
        int64_t wanted;
        int32_t available, most, amount;
    };
    const std::vector<Case> cases{
        {1, 20, kNoCap, 1},     {0, 20, kNoCap, 1},    {-5, 20, kNoCap, 1},
        {25, 20, kNoCap, 20},   {20, 20, kNoCap, 20},  {3, 0, kNoCap, 0},  // nothing on offer gives nothing
        {1500, 2000, 999, 999}, {1500, 800, 999, 800}, {int64_t{1} << 40, 5, 999, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(ClampAmount(c.wanted, c.available, c.most), c.amount) << c.wanted;
}

TEST(MarketAmounts, ATradePriceStaysInTheServersRangeAndTheTopWins) {
    EXPECT_EQ(ClampPrice(800, 10, 500), 500);
    EXPECT_EQ(ClampPrice(3, 10, 500), 10);
    // The bottom of 600 lies above the top of 500; the top is applied last and decides.
    EXPECT_EQ(ClampPrice(3, 600, 500), 500);
    EXPECT_EQ(ClampPrice(int64_t{1} << 40, 4, 200000), 200000);
}

TEST(MarketAmounts, FieldsReadWholeNumbersAndIgnoreTheRest) {
    EXPECT_EQ(WholeNumber("12"), 12);
    EXPECT_EQ(WholeNumber(""), 1);
    EXPECT_EQ(WholeNumber("", 0), 0);
    EXPECT_EQ(WholeNumber("-3"), -3);
    EXPECT_EQ(WholeNumber("1.5"), std::nullopt);
    EXPECT_EQ(WholeNumber("abc"), std::nullopt);

    struct Screen : Bindable {
        Property<std::string> Amount{this, "Amount"};
    } screen;
    // The new value is returned, not written. An empty field is filled with the 1 it counts as,
    // which is why it reads 1 and not 2 afterwards.
    EXPECT_EQ(Stepped(screen.Amount, 1), 2);  // the empty field counts as 1
    EXPECT_EQ(*screen.Amount, "1");
    screen.Amount = "7";
    EXPECT_EQ(Stepped(screen.Amount, -1), 6);
    screen.Amount = "x";
    EXPECT_EQ(Stepped(screen.Amount, 1), std::nullopt);
    screen.Amount = "-9223372036854775808";
    // One less than the smallest 64-bit number would overflow, so there is no result.
    EXPECT_EQ(Stepped(screen.Amount, -1), std::nullopt);
}

TEST(MarketAmounts, TheGoodsListsRefuseOnlyTheDollarSign) {
    // The result is the character to insert; U'\0' means that it is refused.
    EXPECT_EQ(ValidateName("12", 2, U'$'), U'\0');
    EXPECT_EQ(ValidateName("12", 2, U'3'), U'3');
    EXPECT_EQ(ValidateName("", 0, U'元'), U'元');
}

TEST(MarketAmounts, BazaarPricesAreWholeCentsWrittenTheSameEverywhere) {
    // Digits past the second decimal are cut, not rounded: 12.345 gives 1234. The last text is a
    // valid number, but a hundred times it no longer fits in 64 bits.
    const std::vector<std::pair<std::string, std::optional<int64_t>>> texts{
        {"9.9", 990},          {"2.1", 210},          {"12.345", 1234},
        {"0.5", 50},           {"12.", 1200},         {".5", 50},
        {"0.001", 0},          {"-3", -300},          {" 7 ", 700},
        {"", std::nullopt},    {".", std::nullopt},   {"1,5", std::nullopt},
        {"nan", std::nullopt}, {"1e3", std::nullopt}, {"99999999999999999", std::nullopt},
    };
    for (const auto& [text, cents] : texts) EXPECT_EQ(CentsOfText(text), cents) << text;

    EXPECT_EQ(CentsOf(9.9f), 990);
    // Unlike text, a float is rounded to the nearest cent, because 2.1 may arrive slightly below
    // its value.
    EXPECT_EQ(CentsOf(2.09999f), 210);
    EXPECT_EQ(CentsOf(std::numeric_limits<float>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(CentsOf(std::numeric_limits<float>::infinity()), std::nullopt);

    for (const auto& [cents, text] :
         std::vector<std::pair<int64_t, std::string>>{{1234, "12.34"},
                                                      {50, "0.5"},
                                                      {100, "1"},
                                                      {5, "0.05"},
                                                      {1, "0.01"},
                                                      {-250, "-2.5"},
                                                      {20'000'000'000, "200000000"},
                                                      {INT64_MIN, "-92233720368547758.08"}}) {
        // Trailing zeros are dropped, so 50 cents read 0.5. The smallest 64-bit value is included
        // because its positive counterpart does not fit in the same type.
        EXPECT_EQ(YuanText(cents), text) << cents;
    }

    // Every price up to 100 yuan comes back as typed, through the text and through the wire's single.
    for (int64_t cents = 0; cents <= 10'000; ++cents) {
        ASSERT_EQ(CentsOfText(YuanText(cents)), cents);
        // Floats just below 100 lie less than 0.00001 apart, far under half a cent, so rounding
        // recovers the exact number of cents.
        ASSERT_EQ(CentsOf(YuanOf(cents)), cents);
    }
}

}  // namespace
}  // namespace vesk::market
