/*
 * Checks the conversions between typed text, whole fen held as 64-bit integers, and the float yuan
 * of the wire. Text is cut to the fen, floats are rounded to it, and input that is no usable
 * number gives nullopt, not zero.
 */
#include "client/screens/market/bazaar_prices.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vesk::test {
namespace {

TEST(BazaarPrices, TextIsCutToWholeFenWithoutGoingThroughAFloat) {
    // 167772.17 is 16,777,217 fen, one more than 2^24 and the first whole number a float cannot
    // hold. Signs and zero pass through here; replacing them is left to AtLeastOneFen.
    const struct {
        const char* text;
        std::optional<int64_t> cents;
    } cases[] = {
        {"0.5", 50},
        {"12.", 1200},
        {"9.9", 990},
        {"2.1", 210},
        {"12.345", 1234},
        {"0.01", 1},
        {"0.009", 0},
        {".5", 50},
        {" 3.20 ", 320},
        {"-2", -200},
        {"+4.5", 450},
        {"100.00", 10000},
        {"167772.17", 16777217},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, cents] : cases) EXPECT_EQ(CentsOfText(text), cents) << text;
}

TEST(BazaarPrices, EveryPriceUpToAHundredYuanSurvivesTheWireAndTheField) {
    int lost = 0;
    for (int64_t cents = 1; cents <= 10000; ++cents) {
        // Both ways back must return the same fen. Losses are counted, so a broken conversion
        // gives one failure, not thousands.
        const float wire = WireYuan(cents);
        if (CentsOfYuan(wire) != cents || CentsOfText(YuanText(cents)) != cents) ++lost;
    }
    EXPECT_EQ(lost, 0);
}

TEST(BazaarPrices, FloatsFromTheServerAreRoundedAndNonNumbersRefused) {
    // 9.9f lies just under 9.9, so cutting its exact value would give 989 fen.
    EXPECT_EQ(CentsOfYuan(9.9f), 990);
    EXPECT_EQ(CentsOfYuan(2.1f), 210);
    EXPECT_EQ(CentsOfYuan(0.5f), 50);
    EXPECT_EQ(CentsOfYuan(std::numeric_limits<float>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(CentsOfYuan(std::numeric_limits<float>::infinity()), std::nullopt);
    EXPECT_EQ(CentsOfYuan(1e30f), std::nullopt);
}

TEST(BazaarPrices, TextIsWrittenTheSameWayWhateverTheLocale) {
    EXPECT_EQ(YuanText(1234), "12.34");
    EXPECT_EQ(YuanText(100), "1");
    EXPECT_EQ(YuanText(50), "0.5");
    EXPECT_EQ(YuanText(1205), "12.05");
    EXPECT_EQ(YuanText(0), "0");
    EXPECT_EQ(YuanText(-250), "-2.5");
    // Only zero and negatives become 100 fen; a price of 1 fen stays.
    EXPECT_EQ(AtLeastOneFen(0), 100);
    EXPECT_EQ(AtLeastOneFen(-5), 100);
    EXPECT_EQ(AtLeastOneFen(1), 1);
}

}  // namespace
}  // namespace vesk::test
