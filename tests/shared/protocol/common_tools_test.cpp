/*
 * Checks the free helper functions that the game's rules share: HTTP calls, gemstone tables,
 * calendar weeks, spell book names and text clean-up. The HTTP test runs against a canned client
 * and needs no network, and the week test fixes the wall clock. The other tests pass plain values
 * and compare results, mainly at the ends of ranges.
 */
#include "shared/protocol/common_tools.h"

#include "foundation/http/http.h"
#include "foundation/time/wall_clock.h"

namespace vesk::CommonTools {
namespace {

/// Answers every request alike, at once.
struct CannedHttp : HttpClient {
    explicit CannedHttp(HttpResponse response) : response(std::move(response)) {}
    std::shared_ptr<const HttpTransfer> Start(HttpRequest request) override {
        sent = std::move(request);
        // The transfer is done from the start, so a caller that waits for it needs nothing from
        // Poll.
        return std::make_shared<HttpTransfer>(HttpTransfer{.done = true, .response = response});
    }
    void Poll() override {}

    HttpResponse response;
    HttpRequest sent;
};

TEST(CommonTools, GetAndPostReportThroughTheirContent) {
    const std::string errors = R"({"errors": [{"code": "first"}, {"code": "last"}]})";
    // Only a complete 200 succeeds. For other 2xx answers SendGet gives the last error code, the
    // raw body if the list is empty, or a general text if there is none; SendPost names the
    // status, or its number as with 299. A response with a transport error fails even with status
    // 200.
    const struct {
        HttpResponse response;
        bool ok;
        std::string after_get, after_post;
    } cases[] = {
        {{200, "body"}, true, "body", "body"},
        {{202, errors}, false, "last", "HTTP请求出错:Accepted"},
        {{202, R"({"errors": []})"}, false, R"({"errors": []})", "HTTP请求出错:Accepted"},
        {{299, "{}"}, false, "HTTP请求失败", "HTTP请求出错:299"},
        {{204, ""}, false, "HTTP请求失败", "HTTP请求出错:NoContent"},
        {{404, errors}, false, "", "HTTP请求出错:NotFound"},
        {{200, "bo", "cut off"}, false, "", "HTTP请求失败"},
        {{0, "", "no connection"}, false, "", "HTTP请求失败"},
    };
    for (const auto& [response, ok, after_get, after_post] : cases) {
        CannedHttp http(response);
        // Old text in content must be replaced on failure as well.
        std::string content = "stale";
        EXPECT_EQ(SendGet(http, "http://host/a", content, "token"), ok);
        EXPECT_EQ(content, after_get);
        EXPECT_THAT(http.sent.headers, testing::Contains(testing::Pair("Authorization", "Bearer token")));
        EXPECT_EQ(SendPost(http, "http://host/a", "{}", content), ok);
        EXPECT_EQ(content, after_post);
        EXPECT_EQ(std::tie(http.sent.method, http.sent.body), std::tuple(HttpMethod::Post, "{}"));
    }
}

TEST(CommonTools, GemstoneTablesEndWithTheirLevels) {
    using Part = EquipmentPartTypeCode;
    EXPECT_EQ(GetGemstoneByPart(Part::护腿), GemstoneTypeCode::蓝宝石);
    EXPECT_EQ(GetGemstoneByPart(Part::Nil), GemstoneTypeCode::红宝石);
    const std::tuple<Part, int, IntItem> gains[] = {{Part::武器, 1, {1, 100}},   {Part::项链, 9, {3, 2800}},
                                                    {Part::衣服, 6, {100, 700}}, {Part::靴子, 10, {20, 400}},
                                                    {Part::靴子, 11, {20, 0}},   {Part::护腿, INT32_MIN, {21, 0}},
                                                    {Part::Nil, 1, {0, 0}}};
    for (const auto& [part, level, gain] : gains) EXPECT_EQ(GetGemstoneGain(part, level), gain);
    // The amount doubles with the level, as 2^5 = 32 and 2^9 = 512. Levels outside 0 to 9 cost
    // nothing.
    const std::tuple<int, int, int64_t> costs[] = {
        {-1, 0, 0}, {0, 1, 1'000'000}, {5, 32, 10'000'000}, {9, 512, 50'000'000}, {10, 0, 0}};
    for (const auto& [level, amount, silver] : costs) {
        EXPECT_EQ(GetGemstoneAmountByLevel(level), amount);
        EXPECT_EQ(GetGemstoneSliverByLevel(level), silver);
    }
}

TEST(CommonTools, ArithmeticHoldsAtTheEnds) {
    // The remainder of -3 by 2 is -1 in C++, so a comparison with 1 would miss it.
    EXPECT_TRUE(IsOdd(-3));
    // INT32_MIN % -1 overflows in C++, so this divisor can't be left to the plain operator.
    EXPECT_TRUE(IsDivisble(INT32_MIN, -1));
    EXPECT_FALSE(IsDivisble(0, 5) || IsDivisble(7, 0) || IsDivisble(7, 2));
    // The dates count as days of their own year: 1 - 366 = -365.
    EXPECT_EQ(获取绝对天数差({2025, 1, 1}, {2024, 12, 31}), -365);
}

TEST(CommonTools, WeeksStartOnMonday) {
    // Week 1 is the one that holds January 1, however short: Sunday 2023-01-01 is week 1 and the
    // next day begins week 2. Its Monday may lie in the year before.
    const std::tuple<DateTime, int, DateTime> cases[] = {{{2023, 1, 1, 23}, 1, {2022, 12, 26}},
                                                         {{2023, 1, 2}, 2, {2023, 1, 2}},
                                                         {{2024, 1, 7}, 1, {2024, 1, 1}},
                                                         {{2024, 12, 31}, 53, {2024, 12, 30}}};
    for (const auto& [now, week, monday] : cases) {
        const ScopedWallClock clock(now);
        EXPECT_EQ(GetWeekOfYear(), week) << now;
        EXPECT_EQ(WeekStartTime(), monday);
        EXPECT_EQ(WeekEndTime(), monday + std::chrono::days(7));
    }
}

TEST(CommonTools, BooksAreNamedByLikeSkills) {
    // A letter is a skill, and a dash is one of level 0.
    const std::tuple<std::string_view, const char*, const char*> cases[] = {
        {"aaaaa", "5技能书", "2转5技能书"},   {"abaaa-", "4+1技能书", "2转4技能书"},
        {"babaa", "3+2技能书", "2转3技能书"}, {"abccc", "3+1+1技能书", "2转3技能书"},
        {"abbcc", "2+2技能书", "2转2技能书"}, {"abcdd", "武将技能书", "2转2技能书"},
        {"abcde", "武将技能书", ""},          {"aaaa-", "武将技能书", ""},
        {"aa--", "武将技能书", "1转技能书"}};
    for (const auto& [skills, general_book, player_book] : cases) {
        std::vector<ByteItem> spells;
        for (const uint8_t skill : skills) spells.push_back({skill, skill != '-'});
        EXPECT_EQ(GetAnimalSpellBookName(spells), general_book) << skills;
        EXPECT_EQ(GetPlayerSpellBookName(spells), player_book) << skills;
    }
}

TEST(CommonTools, StripsHtml) {
    EXPECT_EQ(RemoveHTMLTags("<p>甲<SCRIPT>\nx<y</script>乙&NBSP;|<style a>z</style>丙</p>"), "甲 乙 丙");
    // A run of blank lines shrinks to one line break, a single one stays as it is, and <> is no
    // tag.
    EXPECT_EQ(RemoveHTMLTags("a\n |\t\nb\r\n\r\n\r\nc\nd<>"), "a\r\nb\r\nc\nd<>");
}

TEST(CommonTools, CutsOutMarkedText) {
    // The link is the first marked text, found with regard to case and across lines. For the full
    // text, marked pieces are cut regardless of case but within a line, then the start mark is
    // removed literally. So S stays in "xSey", 12 stays although a pattern matched it, and #
    // vanishes at both ends.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
        {"<b>see</b> 【a b】and【c】", "【", "】", "see】and】", "ab"},
        {"x#a#b#y", "#", "#", "xy", "a"},
        {"xS1ey", "s", "e", "xSey", ""},
        {"s1\n2e", "s", "e", "1\n2e", "1\n2"},
        {"a12b;", "([0-9]+)", ";", "a12;", "b"},
        {"甲乙", "", "", "甲乙", ""},
    };
    for (const auto& [html, start, end, full, link] : cases) {
        const MarkedText text = MidStrEx_New(html, start, end);
        EXPECT_EQ(text.fullStr, full) << html;
        EXPECT_EQ(text.linkStr, link) << html;
    }
    EXPECT_THROW(MidStrEx_New("a", "(", ";"), std::invalid_argument);
}

}  // namespace
}  // namespace vesk::CommonTools
