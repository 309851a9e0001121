/*
 * Turns declared structs into parameter tables and back, and fixes how strict each way of reading
 * is. Read takes a server's table and keeps the default where a key is missing or mistyped,
 * logging the latter; ReadExact takes a client's and throws WireError; ReadWhole gives nothing for
 * a mistyped key. Some tests read a table both as it was built and as DecodeMessage brings it,
 * since long lists are left undecoded there and must still give the same rows. A LogCapture has to
 * stand before the read whose lines it counts.
 */
#include "shared/protocol/message_contract.h"

#include <gmock/gmock.h>

#include "foundation/wire/framing.h"
#include "shared/codes/activity_codes.h"
#include "shared/model/avatars.h"
#include "shared/model/object_id.h"
#include "shared/model/value_types.h"
#include "tests/support/log_capture.h"

namespace vesk {

struct TestRow {
    VESK_RECORD(TestRow);
    VESK_FIELD(1, uint8_t, Day);
    VESK_FIELD(2, std::string, Name);
};

namespace push {

// Any member of the code's enumeration will do for a test.
struct 福利_签到_奖励列表 {
    // The struct's name must also be an enumerator of the given enumeration; that one becomes
    // kCode, and the enumeration decides whether the type is a push or a request.
    VESK_MESSAGE(SubEventCode, 福利_签到_奖励列表);
    VESK_FIELD(1, std::vector<TestRow>, Rows);
    // The 7 is what the field keeps when its key is missing or mistyped.
    VESK_FIELD(2, int32_t, Amount, 7);
    VESK_FIELD(3, std::optional<ObjectId>, Owner);
    VESK_FIELD(4, std::vector<int16_t>, Ids);
    VESK_FIELD(5, TestRow, Best);
    // Goes out as a typed array, where a std::vector goes out as a plain List; reading takes
    // either form.
    VESK_FIELD(6, ArrayList<int32_t>, Packed);
    // Keeps a value of whatever type came, a text in one test and a float in another.
    VESK_FIELD(7, Value, Either);
    VESK_FIELD(8, DailyCheckinStatus, Status);
};

}  // namespace push

namespace request {

struct 福利_签到_签到 {
    VESK_MESSAGE(OperationEventCode, 福利_签到_签到);
    VESK_FIELD(1, uint8_t, Day);
    // The one key of this request that ReadExact lets a client leave out.
    VESK_FIELD(2, std::optional<std::string>, Note);
    VESK_FIELD(3, std::vector<TestRow>, Rows);
};

}  // namespace request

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

using ManyRows = AtMost<ListedRow, 1000>;

// Rows has the default bound of kMostOutsideRows, which is 500; Many raises it to 1000 through
// AtMost; a list of plain numbers is not bounded.
struct Bounds {
    VESK_RECORD(Bounds);
    VESK_FIELD(1, std::vector<ListedRow>, Rows);
    VESK_FIELD(2, ManyRows, Many);
    VESK_FIELD(3, std::vector<int16_t>, Ids);
};

// A record that is also a custom value travels as that value, not as a table of its (uncoded) members.
struct Carrier {
    VESK_RECORD(Carrier);
    VESK_FIELD(1, CreatureAttribute, Attribute);
    VESK_FIELD(2, std::vector<MmoClientItem>, Avatars);
};

// One field of each kind of default.
struct Kinds {
    VESK_RECORD(Kinds);
    VESK_FIELD(1, int32_t, Number);
    VESK_FIELD(2, bool, Flag);
    VESK_FIELD(3, ObjectId, Id);
    VESK_FIELD(4, std::string, Text);
    VESK_FIELD(5, TestRow, Row);
    VESK_FIELD(6, std::vector<int16_t>, Ids);
    VESK_FIELD(7, std::optional<uint8_t>, Maybe);
};

/// A row of every width of number, a flag, a status and an optional.
struct Numbers {
    VESK_RECORD(Numbers);
    VESK_FIELD(1, uint8_t, Byte);
    VESK_FIELD(2, int16_t, Short);
    VESK_FIELD(3, int32_t, Int);
    VESK_FIELD(4, int64_t, Long);
    VESK_FIELD(5, float, Float);
    VESK_FIELD(6, double, Double);
    VESK_FIELD(7, bool, Flag);
    VESK_FIELD(8, DailyCheckinStatus, Status);
    VESK_FIELD(9, std::optional<int32_t>, Maybe);
};

struct NumberRows {
    VESK_RECORD(NumberRows);
    VESK_FIELD(1, std::vector<Numbers>, Rows);
};

// Keys 1 and 2 come from TestRow, so its own fields go on from 3 to keep the keys apart.
struct DerivedRow : TestRow {
    VESK_DERIVED_RECORD(DerivedRow, TestRow);
    VESK_FIELD(3, int32_t, Amount);
};

/// Keyed by data: a number, and the ids under it.
struct Keyed {
    // The keys are data here, so there is no set of declared keys to hold a table against, just
    // the two types.
    VESK_RECORD(Keyed);
    VESK_KEYED_ENTRIES(uint8_t, std::vector<int16_t>);
};

namespace {

using MessageContract::Read;
using MessageContract::ReadExact;
using MessageContract::Write;
using test::LogCapture;
using testing::ElementsAre;
using testing::HasSubstr;

using Push = push::福利_签到_奖励列表;
using Request = request::福利_签到_签到;

const ObjectId kOwner = ObjectId::FromNumber(9);

TEST(MessageContract, DeclaresItsCodeByItsName) {
    static_assert(DeclaredPush<Push> && !DeclaredRequest<Push>);
    static_assert(DeclaredRequest<Request> && !DeclaredPush<Request>);
    EXPECT_EQ(Push::kCode, SubEventCode::福利_签到_奖励列表);
    EXPECT_EQ(Request::kCode, OperationEventCode::福利_签到_签到);
}

TEST(MessageContract, WritesEachKeyAtItsWidthAndLeavesOutAnEmptyOptional) {
    const Push push{.Rows = {{.Day = 1, .Name = "甲"}},
                    .Amount = 3,
                    .Ids = {4, 5},
                    .Best = {.Day = 2},
                    .Packed = {6},
                    .Either = "文",
                    .Status = DailyCheckinStatus::可签到};
    // Key 3 is absent because Owner is unset, while Best's empty Name is still written as an empty
    // text.
    EXPECT_EQ(Write(push), (ParameterTable{{1, List{ParameterTable{{1, uint8_t{1}}, {2, "甲"}}}},
                                           {2, 3},
                                           {4, List{int16_t{4}, int16_t{5}}},
                                           {5, ParameterTable{{1, uint8_t{2}}, {2, ""}}},
                                           {6, ArrayOf({6})},
                                           {7, "文"},
                                           {8, DailyCheckinStatus::可签到}}));
    EXPECT_EQ(Write(Push{.Owner = kOwner}).Find(3)->As<ObjectId>(), kOwner);
}

TEST(MessageContract, ReadsWhatItWrote) {
    const Push push{.Rows = {{.Day = 1, .Name = "甲"}, {.Day = 2}},
                    .Amount = -1,
                    .Owner = kOwner,
                    .Ids = {4},
                    .Best = {.Name = "乙"},
                    .Packed = {6, 7},
                    .Either = 1.5f,
                    .Status = DailyCheckinStatus::已签到};
    EXPECT_EQ(Read<Push>(Write(push)), push);
    const Request request{.Day = 3, .Note = "x", .Rows = {{.Day = 4}}};
    EXPECT_EQ(ReadExact<Request>(Write(request)), request);
}

TEST(MessageContract, AServerGetsTheDefaultForAMissingOrMistypedKeyAndTheRestAllTheSame) {
    LogCapture log;
    // Key 2 is an i16 where an i32 is declared: numbers are not widened, so Amount stays 7. In key
    // 4 the plain 2 is an i32 among i16s and drops out, leaving 1 and 3.
    const Push push =
        Read<Push>(ParameterTable{{2, int16_t{3}}, {3, "not an id"}, {4, List{int16_t{1}, 2, int16_t{3}}}});
    EXPECT_EQ(push.Amount, 7) << "the field's own first value";
    EXPECT_FALSE(push.Owner);
    EXPECT_THAT(push.Ids, ElementsAre(1, 3)) << "a mistyped element is skipped";
    EXPECT_TRUE(push.Rows.empty());
    EXPECT_TRUE(log.Has("读取Dic失败. key=2"));
    EXPECT_TRUE(log.Has("key=3"));
    // A skipped element is passed over in silence, unlike keys 2 and 3, which are mistyped as a
    // whole.
    EXPECT_FALSE(log.Has("key=4"));
}

// The text that the reader of parameter tables writes: the key, the default that the field keeps, and what went wrong.
TEST(MessageContract, ARecordReadsItsBasesFieldsByTheirKeysAndPassesOverKeysOfNeither) {
    LogCapture log;
    const auto row = Read<DerivedRow>(ParameterTable{{1, uint8_t{4}}, {2, "甲"}, {3, int32_t{9}}, {200, "more"}});
    EXPECT_EQ(row.Day + row.Amount, 4 + 9);
    EXPECT_EQ(row.Name, "甲");
    EXPECT_TRUE(log.Lines().empty());
    // Key 1 belongs to the base and came as a text, which is enough to withhold the whole row
    // although key 3 is good.
    EXPECT_FALSE(MessageContract::ReadWhole<DerivedRow>(ParameterTable{{3, int32_t{9}}, {1, "4"}}));
}

TEST(MessageContract, AMistypedKeyIsLoggedWithTheDefaultThatItsFieldKeeps) {
    LogCapture log;
    // Each key carries a type that its field does not take, so the seven fields log one line each,
    // in key order.
    Read<Kinds>(ParameterTable{{1, "1"}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
    // ValueType shows the default and not a type: 0, False, 24 zeros for the identifier, and
    // nothing for a text, record, list or unset optional. For the optional, the expected type is
    // its inner one, u8.
    EXPECT_THAT(log.Lines(),
                ElementsAre("读取Dic失败. key=1,ValueType=0,expected i32, found text",
                            "读取Dic失败. key=2,ValueType=False,expected bool, found i32",
                            "读取Dic失败. key=3,ValueType=000000000000000000000000,expected ObjectId, found i32",
                            "读取Dic失败. key=4,ValueType=,expected text, found i32",
                            "读取Dic失败. key=5,ValueType=,expected table, found i32",
                            "读取Dic失败. key=6,ValueType=,expected list, found i32",
                            "读取Dic失败. key=7,ValueType=,expected u8, found i32"));
}

TEST(MessageContract, AServersRowsAreReadLikeItsTable) {
    LogCapture log;
    // Of the four elements under key 1 the text and the null are dropped, so two rows remain. The
    // first keeps Day = 1 although its Name came as a number.
    const Push push = Read<Push>(ParameterTable{
        {1, List{ParameterTable{{1, uint8_t{1}}, {2, 5}}, "no row", ParameterTable{{1, uint8_t{2}}}, Value()}},
        {5, Value()},
        {6, List{1, 2}},
        {8, uint8_t{1}}});
    EXPECT_EQ(push.Rows, (std::vector<TestRow>{{.Day = 1}, {.Day = 2}}))
        << "a null row, or one that is no table, is skipped";
    EXPECT_TRUE(log.Has("读取Dic失败. key=2")) << "a row's mistyped key is logged and left alone";
    // Null under key 5 leaves the record at its default.
    EXPECT_EQ(push.Best, TestRow{});
    EXPECT_THAT(push.Packed, ElementsAre(1, 2)) << "a plain list will do for a typed array";
    EXPECT_EQ(push.Status, DailyCheckinStatus::可签到);
}

TEST(MessageContract, ANullOrMistypedElementIsSkippedAsListOfSkipsIt) {
    // Neither null nor 7 is a table, but an empty table is a row with its fields at their
    // defaults, so four elements give the Amounts 5 and 0.
    const ParameterTable table{{1, List{ParameterTable{{1, 5}}, Value(), 7, ParameterTable{}}},
                               {2, List{"a", Value(), 3, ""}},
                               {3, List{IntItem{2, 150}, Value(), "x"}}};
    const Lists lists = Read<Lists>(table);

    EXPECT_EQ(lists.Rows, (std::vector<ListedRow>{{.Amount = 5}, {.Amount = 0}}));
    // ListOf on the raw table has to skip the same elements, so both ways of reading a list agree.
    EXPECT_EQ(lists.Texts, table.ListOf<std::string>(2));
    EXPECT_EQ(lists.Texts, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(lists.Gains, table.ListOf<IntItem>(3));
    EXPECT_EQ(lists.Gains, (std::vector<IntItem>{{2, 150}}));
}

TEST(MessageContract, AServersListOfRecordsIsReadAsFarAsItsBound) {
    // Each row's Amount is its index, which shows whether a cut kept the front of the list and its
    // order.
    const auto rows = [](int32_t count) {
        List rows;
        for (int32_t row = 0; row < count; ++row) rows.emplace_back(ParameterTable{{1, row}});
        return rows;
    };
    // 600 exceeds the 500 of Rows and 1200 the 1000 of Many. The 700 numbers exceed 500 as well,
    // yet must all arrive.
    const ParameterTable sent{{1, rows(600)}, {2, rows(1200)}, {3, List(700, int16_t{4})}};
    // As a message brings it, with its long lists left for later, and as it was made.
    const Bytes bytes = EncodeMessage(EventData{0, sent});
    for (const ParameterTable& table : {sent, std::get<EventData>(DecodeMessage(bytes)).Parameters}) {
        LogCapture log;
        const Bounds bounds = Read<Bounds>(table);
        // Asserted and not just expected, since the loop below indexes up to 499 and would run
        // past a shorter list.
        ASSERT_EQ(bounds.Rows.size(), kMostOutsideRows);
        for (int32_t row = 0; row < 500; ++row) ASSERT_EQ(bounds.Rows[row].Amount, row) << "in the sender's order";
        ASSERT_EQ(bounds.Many.size(), 1000u);
        EXPECT_EQ(bounds.Many.back().Amount, 999);
        EXPECT_EQ(bounds.Ids.size(), 700u) << "a list of numbers costs little, and is not cut";
        // One line for Rows, one for Many and none for Ids.
        EXPECT_EQ(log.Count("rows came"), 2u);
        EXPECT_TRUE(log.Has("Rows: 600 rows came, of which the first 500 are kept"));
        EXPECT_TRUE(log.Has("Many: 1200 rows came, of which the first 1000 are kept"));
        EXPECT_EQ(ReadExact<Bounds>(table).Rows.size(), 600u) << "the sandbox reads what a client sent whole";
    }
    // However many handlers read one push, each of its lists is cut and told once.
    const ParameterTable pushed = std::get<EventData>(DecodeMessage(bytes)).Parameters;
    LogCapture log;
    for (int reader = 0; reader < 3; ++reader) EXPECT_EQ(Read<Bounds>(pushed).Rows.size(), kMostOutsideRows);
    // Three reads of two overlong lists would give six lines if each read told of them again.
    EXPECT_EQ(log.Count("rows came"), 2u);
}

TEST(MessageContract, EachTableOfALongListFromTheWireGivesItsOwnRowInOrder) {
    // Long enough to be left for later by the decoder: rows of differing keys among elements that are no rows.
    List mixed;
    std::vector<ListedRow> rows;
    // Five kinds of element take turns, 60 of each. Three kinds give a row, so 180 rows are
    // expected; the nulls and the nested lists give none.
    for (int32_t row = 0; row < 300; ++row) {
        switch (row % 5) {
            case 0:
                mixed.emplace_back(ParameterTable{{1, row}, {2, "more"}});
                rows.push_back({.Amount = row});
                break;
            case 1:  // without the key that the row before had
                // Row 6 follows row 5, whose Amount is 5: it must come out as 0 and not inherit
                // that.
                mixed.emplace_back(ParameterTable{{2, row}});
                rows.emplace_back();
                break;
            case 2:
                mixed.emplace_back(Value());
                break;
            case 3:
                // A table inside a nested list is no row of the outer list, so its -1 must not
                // turn up.
                mixed.emplace_back(List{ParameterTable{{1, -1}}});
                break;
            case 4:
                mixed.emplace_back(ParameterTable{{1, "mistyped"}});
                rows.emplace_back();
                break;
        }
    }
    TypedArray tables{&kValueType<ParameterTable>, {}};
    for (int32_t row = 0; row < 200; ++row) tables.elements.emplace_back(ParameterTable{{1, row}});
    const ParameterTable sent{{1, mixed}, {2, tables}};
    const ParameterTable pushed = std::get<EventData>(DecodeMessage(EncodeMessage(EventData{0, sent}))).Parameters;

    LogCapture log;
    const Bounds read = Read<Bounds>(pushed);
    EXPECT_EQ(read.Rows, rows);
    // Counted before the reads below, which meet the same mistyped keys again.
    EXPECT_EQ(log.Count("读取Dic失败. key=1"), 60u) << "each mistyped key once";
    ASSERT_EQ(read.Many.size(), 200u);
    for (int32_t row = 0; row < 200; ++row) ASSERT_EQ(read.Many[row].Amount, row) << "an array of tables as a list";
    EXPECT_EQ(Read<Bounds>(sent), read) << "as it was made";
    // Asking for the elements builds the whole list, so the next read starts from built tables and
    // must agree with the one made before.
    EXPECT_EQ(pushed[1].Elements().size(), 300u);
    EXPECT_EQ(Read<Bounds>(pushed), read) << "once built whole";
}

TEST(MessageContract, ARowOfNumbersFromTheWireIsReadAsItsTableWouldBe) {
    // Each row of a long list of numbers is read from the message's bytes in place: so must each of these be.
    const ParameterTable whole{
        {1, uint8_t{200}}, {2, int16_t{-300}}, {3, -70000}, {4, int64_t{1} << 40}, {5, 1.5f}, {6, -0.25},
        {7, true},         {8, uint8_t{1}},    {9, 12}};
    const ParameterTable cases[] = {
        whole,
        {{9, 12}, {7, true}, {3, -70000}, {1, uint8_t{200}}},         // keys falling
        {{1, 5}, {2, uint8_t{3}}, {4, 2.0}, {5, 2.0}, {8, 7}},        // each of another width
        {{1, nullptr}, {3, nullptr}, {7, uint8_t{1}}, {9, nullptr}},  // null, and a byte for a flag
        {{2, int16_t{9}}, {20, int16_t{4}}, {30, "text"}},            // keys of no field
        {},
    };
    // Three alike after one another, as a server writes them, and then the next case.
    List sent;
    // Case row / 3 % 6 is taken: rows 0 to 2 are whole, 6 to 8 have the wrong widths, 9 to 11 the
    // nulls, 12 to 14 the undeclared keys, and from row 18 on it starts over.
    for (int row = 0; row < 100; ++row) sent.emplace_back(cases[row / 3 % std::size(cases)]);
    const ParameterTable message{{1, sent}};
    const ParameterTable pushed = std::get<EventData>(DecodeMessage(EncodeMessage(EventData{0, message}))).Parameters;

    // Each read gets its own capture, gone when the lambda returns, so the lines of one read do
    // not mix with the other's.
    const auto read_logged = [](const ParameterTable& table) {
        const LogCapture log;
        const NumberRows rows = Read<NumberRows>(table);
        return std::pair(rows, log.Lines());
    };
    const auto [built, built_log] = read_logged(message);
    const auto [read, read_log] = read_logged(pushed);
    ASSERT_EQ(read.Rows.size(), 100u);
    EXPECT_EQ(read, built);
    // Some values need their full width: -70000 does not fit an i16, nor 1 << 40 an i32, so a read
    // at a smaller width would show.
    EXPECT_EQ(read.Rows[0], (Numbers{.Byte = 200,
                                     .Short = -300,
                                     .Int = -70000,
                                     .Long = int64_t{1} << 40,
                                     .Float = 1.5f,
                                     .Double = -0.25,
                                     .Flag = true,
                                     .Status = DailyCheckinStatus{1},
                                     .Maybe = 12}));
    EXPECT_EQ(read.Rows[2], read.Rows[0]);
    EXPECT_EQ(read.Rows[8], Numbers{}) << "a number of another width is not its field's";
    EXPECT_EQ(read.Rows[9], Numbers{.Maybe = std::nullopt});
    EXPECT_EQ(read.Rows[14], Numbers{.Short = 9});
    // The same lines in the same order, whichever form the rows were read from.
    EXPECT_EQ(read_log, built_log) << "each mistyped key told as it is";
    EXPECT_THAT(read_log, testing::Contains(HasSubstr("读取Dic失败. key=2,ValueType=0,expected i16, found u8")));
}

TEST(MessageContract, AClientMustSendEveryKeyExactlyAndNothingElse) {
    // Errors come in key order: with key 2 mistyped and key 3 absent, key 2 is named. A fault
    // inside a row is told with the row's key, as 1 and 9 here, not just as a fault of list 3.
    const struct {
        ParameterTable table;
        const char* error;
    } cases[] = {
        {{}, "key=1: expected u8, found nothing"},
        {{{1, 3}}, "key=1: expected u8, found i32"},
        {{{1, uint8_t{3}}, {2, 5}}, "key=2: expected text, found i32"},
        {{{1, uint8_t{3}}}, "key=3: expected list, found nothing"},
        {{{1, uint8_t{3}}, {3, List{}}, {4, uint8_t{0}}}, "key=4: not declared"},
        {{{1, uint8_t{3}}, {3, List{ParameterTable{{1, 3}}}}}, "key=1: expected u8, found i32"},
        {{{1, uint8_t{3}}, {3, List{ParameterTable{{1, uint8_t{3}}, {2, ""}, {9, true}}}}}, "key=9: not declared"},
        {{{1, uint8_t{3}}, {3, 4}}, "key=3: expected list, found i32"},
    };
    for (const auto& [table, error] : cases) {
        // The inner catch checks the text and throws on, so that EXPECT_THROW still sees the
        // WireError.
        EXPECT_THROW(
            try { ReadExact<Request>(table); } catch (const WireError& thrown) {
                EXPECT_THAT(thrown.what(), HasSubstr(error)) << table;
                throw;
            },
            WireError)
            << table;
    }
    EXPECT_EQ(ReadExact<Request>({{1, uint8_t{3}}, {3, Value()}}), (Request{.Day = 3}))
        << "an optional may be absent, and null is an empty list";
}

TEST(MessageContract, CarriesCustomValueRecordsAsValues) {
    const Carrier sent{.Attribute = {.Hp = 7, .HpMax = 9}, .Avatars = {{.Name = "甲"}, {.Name = "乙"}}};
    const ParameterTable table = Write(sent);
    // Get and ListOf find the custom values themselves under the keys; tables of their members
    // would not match.
    EXPECT_EQ(table.Get<CreatureAttribute>(1), sent.Attribute);
    ASSERT_EQ(table.ListOf<MmoClientItem>(2).size(), 2u);

    const auto lenient = Read<Carrier>(table);
    EXPECT_EQ(lenient.Attribute, sent.Attribute);
    ASSERT_EQ(lenient.Avatars.size(), 2u);
    EXPECT_EQ(lenient.Avatars[1].Name, "乙");
    EXPECT_EQ(ReadExact<Carrier>(table).Avatars, sent.Avatars);

    LogCapture log;
    EXPECT_EQ(Read<Carrier>(ParameterTable{{1, ParameterTable{{1, 7}}}}).Attribute, CreatureAttribute{})
        << "a table in place of the value is of another type";
}

TEST(MessageContract, AKeyedMessageIsItsEntriesUnderTheirOwnKeys) {
    Keyed keyed;
    // 18 has no ids, but the key itself is data, so it is written with an empty list and comes
    // back.
    keyed.Entries = {{2, {7}}, {18, {}}};
    const ParameterTable written = Write(keyed);
    EXPECT_EQ(written, (ParameterTable{{2, List{int16_t{7}}}, {18, List{}}}));
    EXPECT_EQ(Read<Keyed>(written).Entries, keyed.Entries);
    // A server's entry of another type is passed over; a client's is refused.
    EXPECT_EQ(Read<Keyed>({{2, List{int16_t{7}}}, {3, 4}}).Entries,
              (std::map<uint8_t, std::vector<int16_t>>{{2, {7}}}));
    EXPECT_THROW(ReadExact<Keyed>({{2, List{int16_t{7}}}, {3, 4}}), WireError);
}

}  // namespace
}  // namespace vesk
