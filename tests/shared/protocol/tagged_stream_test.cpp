/*
 * Pins the tagged stream, in which entries follow one another as key, tag and value until the
 * bytes end. Values are written one at a time and compared with hex made by hand, and the same hex
 * is read into a table. Writing leaves out what is empty and throws on what does not fit; reading
 * passes over unknown tags but throws on broken or excessive input, keeping the entries before it.
 */
#include "shared/protocol/tagged_stream.h"

#include "shared/model/battles.h"
#include "shared/protocol/custom_types.h"
#include "tests/support/wire/hex.h"

namespace vesk {
namespace {

using test::Hex;

// The first two bytes are the length of the entries after them: 3 + 4 + 3 + 3 = 13, or 0D 00.
const std::string kBlankBattle = "0D 00, 02 02 00, 03 04 00 00, 04 00 00, 05 00 00";

class TaggedStream : public testing::Test {
protected:
    TaggedStream() { VeskProtocol::RegisterCustomTypes(); }

    static Bytes Written(const Value& value, uint8_t key = 1, bool include_type_info = true) {
        WireWriter out;
        VeskProtocol::Serialize(value, key, out, include_type_info);
        return out.Take();
    }
    static ParameterTable Read(const Bytes& bytes) {
        ParameterTable table;
        VeskProtocol::Deserialize(bytes, table);
        return table;
    }
};

TEST_F(TaggedStream, LaysOutEveryTag) {
    // Up to 0F an even tag is a single value and the next odd one its array, with an i16 count
    // before the elements. A text's length counts bytes, 3 for the one character here. The float
    // under 0A is little-endian, but the Vector's under 16 are big-endian.
    const std::pair<Value, std::string> cases[] = {
        {uint8_t{9}, "00 09"},
        {ArrayOf<uint8_t>({9, 8}), "01 02 00 09 08"},
        {true, "02 01"},
        {ArrayOf({true, false}), "03 02 00 01 00"},
        {int16_t{-2}, "04 FE FF"},
        {ArrayOf<int16_t>({1}), "05 01 00 01 00"},
        {300, "06 2C 01 00 00"},
        {ArrayOf({1, 2}), "07 02 00 01 00 00 00 02 00 00 00"},
        {int64_t{1}, "08 01 00 00 00 00 00 00 00"},
        {ArrayOf<int64_t>({1}), "09 01 00 01 00 00 00 00 00 00 00"},
        {1.0f, "0A 00 00 80 3F"},
        {ArrayOf({1.0f}), "0B 01 00 00 00 80 3F"},
        {1.0, "0C 00 00 00 00 00 00 F0 3F"},
        {ArrayOf({1.0}), "0D 01 00 00 00 00 00 00 00 F0 3F"},
        {"武", "0E 03 00 E6 AD A6"},
        {ArrayOf<std::string>({"", "ab"}), "0F 02 00 00 00 02 00 61 62"},
        {records::BattleState{}, "10 0E" + kBlankBattle},
        {ObjectId::FromNumber(1), "15 00 00 00 00 00 00 00 00 00 00 00 01"},
        {Vector{1, 2, 3}, "16 3F 80 00 00 40 00 00 00 40 40 00 00"},
        {BattleUnitId::B_F_1, "17 D3"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(Written(value), Hex("01" + hex)) << value;
        // The second entry is found only if the reader used up exactly the first one's bytes.
        EXPECT_EQ(Read(Hex("01" + hex + "02 00 07")), (ParameterTable{{1, value}, {2, uint8_t{7}}}));
    }
}

TEST_F(TaggedStream, WritesAMissingRecordOfAListWithLengthZero) {
    const Bytes bytes = Hex("01 11 0E 02 00, 00 00," + kBlankBattle);
    EXPECT_EQ(Written(TypedArray{&kValueType<records::BattleState>, {nullptr, records::BattleState{}}}), bytes);
    // Length zero comes back as a default record, not as null.
    EXPECT_EQ(Read(bytes)[1], (List{records::BattleState{}, records::BattleState{}}));
}

TEST_F(TaggedStream, LeavesOutWhatIsEmptyOrUnasked) {
    for (const Value& value : List{nullptr, "", ArrayOf(std::vector<int32_t>()), IntItem{}}) {
        EXPECT_EQ(Written(value), Bytes()) << value;
    }
    // Without type info the key goes as well as the tag, and just the number remains.
    EXPECT_EQ(Written(300, 0, false), Hex("2C 01 00 00"));
    EXPECT_EQ(Written(records::BattleState{}, 0, false), Hex(kBlankBattle));
    EXPECT_EQ(VeskProtocol::SerializeByte(200, 0), Hex("00 06 C8 00 00 00"));

    WireWriter out;
    for (const Value& value : List{1.0f, Vector{}, BattleUnitId::Nil, ArrayOf({1}), true}) {
        VeskProtocol::SerializeObject(value, 1, out);
    }
    EXPECT_EQ(out.Take(), Hex("01 02 01"));
}

TEST_F(TaggedStream, RefusesWhatDoesNotFit) {
    const std::string longest(INT16_MAX, 'a');
    EXPECT_EQ(Read(Written(longest))[1], longest);
    EXPECT_THROW(Written(longest + "a"), WireError);
    EXPECT_THROW(Written(ArrayOf(Bytes(INT16_MAX + 1))), WireError);
    // An IntItem has no tag here: alone it is left out, but inside an array it is an error.
    EXPECT_THROW(Written(ArrayOf({IntItem{}})), WireError);
}

TEST_F(TaggedStream, ReadsOddEntries) {
    // Tags 12 and FF are unknown and take no value bytes, so the next key follows at once. A
    // nonzero byte is true, a count of -1 an empty array, and a record of type 63 is null with no
    // length read.
    const std::pair<const char*, ParameterTable> cases[] = {
        {"01 12, 03 FF, 02 06 05 00 00 00", {{2, 5}}},           {"01 02 02", {{1, true}}},
        {"01 07 FF FF", {{1, ArrayOf(std::vector<int32_t>())}}}, {"01 0E 01 00 FF", {{1, "\uFFFD"}}},
        {"01 10 63, 02 00 07", {{1, nullptr}, {2, uint8_t{7}}}},
    };
    for (const auto& [hex, table] : cases) EXPECT_EQ(Read(Hex(hex)), table) << hex;
}

TEST_F(TaggedStream, KeepsTheEntriesBeforeAFault) {
    // Among these are a missing tag, values cut short, negative lengths, and key 01 a second time,
    // which must not overwrite the 7.
    for (const std::string fault : {"02", "02 06 01 00", "02 0E FF FF", "02 0E 02 00 61", "02 09 FF 7F 00",
                                    "02 10 0E FF FF", "02 11 63 FF 7F", "01 00 08"}) {
        // Passed in directly and not through Read, whose own table would be lost with the throw.
        ParameterTable table;
        EXPECT_THROW(VeskProtocol::Deserialize(Hex("01 00 07" + fault), table), WireError) << fault;
        EXPECT_EQ(table, (ParameterTable{{1, uint8_t{7}}})) << fault;
    }
}

TEST_F(TaggedStream, RefusesInputThatWouldExhaustStackOrMemory) {
    Bytes nested;
    for (int depth = 0; depth < 2000; ++depth) {
        WireWriter out;
        // Wraps what is there in one more record. Each layer adds 5 bytes, so 2000 layers make
        // 10000 and the i16 length still fits.
        out.WriteBytes(Hex("63 10 0E"));
        out.Write(static_cast<int16_t>(nested.size()));
        out.WriteBytes(nested);
        nested = out.Take();
    }
    EXPECT_THAT([&] { Read(nested); }, testing::ThrowsMessage<WireError>(testing::HasSubstr("too deeply")));

    const std::string padding(2 * 0x100, 'F');
    EXPECT_EQ(Read(Hex("01 11 63 00 01" + padding))[1].Elements().size(), 0x100u);
    // Elements of type 63 take no bytes of their own. One list of 256 passes with 256 bytes after
    // it, but two claim 512 elements in a message of 266 bytes, so the counts are limited in sum
    // and not list by list.
    EXPECT_THROW(Read(Hex("01 11 63 00 01, 02 11 63 00 01" + padding)), WireError);
}

}  // namespace
}  // namespace vesk
