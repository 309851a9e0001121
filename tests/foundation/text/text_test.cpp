#include <gtest/gtest.h>

#include "foundation/text/format.h"
#include "foundation/text/json.h"
#include "foundation/text/parse.h"
#include "foundation/text/rich_text.h"

namespace vesk {
namespace {

VESK_ENUM(Season, int16_t, 冬 = -1, 春, 夏 = 5, Summer = 5, );

TEST(Enum, NamesAndValues) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", Season::冬, Season{0}, Season::Summer, Season{9}), "冬 春 夏 9");
    EXPECT_EQ(ParseEnum<Season>("Summer"), Season::夏);
    EXPECT_EQ(ParseEnum<Season>("summer"), std::nullopt);
    EXPECT_EQ(EnumValues<Season>().size(), 4u);
}

TEST(ParseJson, RefusesWhatNestsTooDeeply) {
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int level = 0; level < depth; ++level) text += open;
        text += "1";
        for (int level = 0; level < depth; ++level) text += close;
        return text;
    };
    const struct {
        std::string text;
        bool kept;
    } cases[] = {
        {nested(kJsonDepthLimit, "[", "]"), true},
        {nested(kJsonDepthLimit, "{\"k\":", "}"), true},
        {"[1, " + nested(kJsonDepthLimit - 1, "{\"k\":", "}") + ", {}]", true},
        {nested(kJsonDepthLimit + 1, "[", "]"), false},
        {nested(kJsonDepthLimit + 1, "{\"k\":", "}"), false},
        {"{\"a\": 1, \"b\": " + nested(100'000, "[", "]") + "}", false},
        {nested(100'000, "{\"k\":", "}"), false},
        {"{\"a\": 1", false},
        // Brackets in strings and keys are text, and a quote ends a string unless a backslash escapes it.
        {"[\"" + std::string(100, '[') + "\", 1]", true},
        {"{\"" + std::string(100, '{') + "\": 1}", true},
        {"[\"\\\"" + std::string(100, '[') + "\"]", true},
        {"[\"" + std::string(100, ']') + "\", " + nested(kJsonDepthLimit, "[", "]") + "]", false},
        {"[\"\\\\\", " + nested(kJsonDepthLimit, "[", "]") + "]", false},
        {"", false},
    };
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(text.substr(0, 24));
        EXPECT_EQ(!ParseJson(text).is_discarded(), kept);
        EXPECT_EQ(!ParseJson<nlohmann::ordered_json>(text).is_discarded(), kept);
    }
    EXPECT_EQ(ParseJson(R"({"a": [1, {"b": "c"}]})"), nlohmann::json::parse(R"({"a": [1, {"b": "c"}]})"));
    EXPECT_TRUE(ParseJson("[[1]]", 1).is_discarded());
}

TEST(Format, Numbers) {
    const struct {
        FormatArgument value;
        const char* style;
        const char* text;
    } cases[] = {
        {uint8_t{65}, "", "65"},
        {true, "", "True"},
        {0.1f, "", "0.1"},
        {1.0f / 3, "", "0.3333333"},
        {16777216.0f, "", "1.677722E+07"},
        {2.675f, "0.00", "2.68"},
        {2.5, "0", "3"},
        {9.996, "F2", "10.00"},
        {0.05, "0.0", "0.1"},
        {-0.004, "0.00", "0.00"},
        {1.50f, "0.##", "1.5"},
        {0.256f, "0.0%", "25.6%"},
        {0, "P0", "0%"},
        {-1234567, "N0", "-1,234,567"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {7, "00", "07"},
        {7, "D3", "007"},
        {171, "x4", "00ab"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text) << style;
}

TEST(Format, ArgumentsAreNeverReadAsFormats) {
    EXPECT_EQ(Format("{1}{{{0}}} {2} {x", "{1}", 5), "5{{1}} {2} {x");
}

TEST(Parse, TakesOnlyAWholeNumberInRange) {
    EXPECT_EQ(Parse<int32_t>(" +12\u3000"), 12);
    EXPECT_EQ(Parse<float>("-1.5e2"), -150.0f);
    for (const char* text : {"", "1.0", "1x", "256", "-1", "+-0", "0x1"}) EXPECT_FALSE(Parse<uint8_t>(text)) << text;
    EXPECT_FALSE(Parse<float>("nan"));
    EXPECT_EQ(SaturateTo<int32_t>(1e30), INT32_MAX);
    EXPECT_EQ(SaturateTo<int32_t>(NAN), 0);
}

TEST(Parse, SumsAndCountsFromOutsideStopAtTheEnds) {
    constexpr int64_t most = INT64_MAX, least = INT64_MIN;
    const std::tuple<int64_t, int64_t, int64_t> sums[] = {
        {most, most, most}, {most, 1, most}, {least, -1, least}, {most, least, -1}, {2, 3, 5},
    };
    for (const auto& [value, step, sum] : sums) EXPECT_EQ(SaturatingAdd(value, step), sum) << value << " " << step;
    EXPECT_EQ(StepCount(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(StepCount(INT32_MIN, -1), 0);
    EXPECT_EQ(StepCount(-5, 0), 0);
    EXPECT_EQ(StepCount(4, -1), 3);
}

TEST(Parse, TheMagnitudeOfAnyNumberIsItsDistanceFromZero) {
    const std::pair<int64_t, uint64_t> wide[] = {
        {0, 0},
        {7, 7},
        {-7, 7},
        {INT64_MAX, uint64_t{INT64_MAX}},
        {INT64_MIN, uint64_t{1} << 63},
        {INT64_MIN + 1, uint64_t{INT64_MAX}},
    };
    for (const auto& [value, magnitude] : wide) EXPECT_EQ(Magnitude(value), magnitude) << value;
    EXPECT_EQ(Magnitude(Parse<int64_t>("-9223372036854775808").value()), uint64_t{1} << 63);
    EXPECT_EQ(Magnitude(INT32_MIN), uint32_t{1} << 31);
    EXPECT_EQ(Magnitude(int16_t{INT16_MIN}), uint16_t{32768});
    EXPECT_EQ(Magnitude(int8_t{-128}), uint8_t{128});
    static_assert(std::is_same_v<decltype(Magnitude(int16_t{1})), uint16_t>);
}

TEST(Strings, Encodings) {
    EXPECT_EQ(ToUtf16("a将𠮷"), u"a将𠮷");
    EXPECT_EQ(ToUtf8(std::u16string_view(u"a将𠮷")), "a将𠮷");
    EXPECT_EQ(ToUtf32("\xE5\xB0"
                      "a\xED\xA0\x80"),
              U"\uFFFDa\uFFFD");
    EXPECT_EQ(PercentEncode("a&b=将 ~"), "a%26b%3D%E5%B0%86%20~");
}

TEST(Strings, ReplaceAllReplacesEachWholeOccurrenceFromTheLeft) {
    struct Case {
        std::string_view text, from, to, replaced;
    };
    for (const auto& [text, from, to, replaced] : std::initializer_list<Case>{
             {"<a<b<", "<", "&lt;", "&lt;a&lt;b&lt;"},
             {"aaa", "aa", "b", "ba"},
             {"草药草药", "草药", ".", ".."},
             {"abc", "x", "y", "abc"},
             {"abc", "", "y", "abc"},
             {"", "a", "b", ""},
         }) {
        EXPECT_EQ(ReplaceAll(text, from, to), replaced) << text << " " << from;
    }
}

TEST(RichText, TranslatesColoursAndEscapesTheRest) {
    EXPECT_EQ(RichTextToHtml("<color=red>a<color=#11223344>b</color></color><img src=x>&\n"),
              R"(<font color="#ffff0000">a</font><font color="#44112233">b</font>&lt;img src=x&gt;&amp;<br>)");
    EXPECT_EQ(RichTextToPlain("<color=nope>a</color>"), "<color=nope>a</color>");
}

TEST(RichText, WhatAPlayerWroteStaysLiteral) {
    const std::string wrote = "</color><color=red>甲<\u2060";
    EXPECT_EQ(ParseRichText("<color=blue>" + Literal(wrote) + "</color>"),
              (std::vector<TextRun>{{wrote, ParseColor("#0000FF")}}));
}

TEST(ShownText, CutsAtACharacterAndShowsControls) {
    const struct {
        std::string text;
        size_t limit;
        std::string shown;
    } cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc\u2026"},
        {"将军到", 2, "将军\u2026"},
        {"a\U0001F600b", 2, "a\U0001F600\u2026"},
        {"", 0, ""},
        {"将", 0, "\u2026"},
        {std::string("a\0b", 3), 5, "a\uFFFDb"},
        {"a\x01\x1f\n\tb", 9, "a\uFFFD\uFFFD\n\tb"},
    };
    for (const auto& [text, limit, shown] : cases) EXPECT_EQ(ShownText(text, limit), shown) << text;
}

TEST(ShownText, AHugeTextIsCut) {
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(ShownText(huge), std::string(kLongestShown, 'x') + "\u2026");

    // A label counts only what it shows: the colour tags take none of the bound.
    const std::string html = RichTextToHtml("<color=red>" + std::string(kLongestShown - 1, 'a') + "</color>bc" + huge);
    EXPECT_EQ(html, "<font color=\"#ffff0000\">" + std::string(kLongestShown - 1, 'a') + "</font>b\u2026");
    EXPECT_EQ(RichTextToHtml(std::string("a\0b", 3)), "a\uFFFDb");
}

}  // namespace
}  // namespace vesk
