/*
 * Pins the exact bytes of the model types that have a custom code on the wire, and what the
 * decoder accepts in their place. Expected messages are put together by hand from hex, so encoder
 * and decoder are each held against fixed bytes and not merely against each other. The fixture
 * registers the types before a test runs. The last tests go below the message layer, to the time
 * conversion, the box layout and the record stream.
 */
#include "shared/protocol/custom_types.h"

#include <cstdlib>

#include "foundation/wire/framing.h"
#include "shared/model/avatars.h"
#include "shared/model/battles.h"
#include "shared/model/items.h"
#include "shared/protocol/fast_serializer.h"
#include "tests/support/wire/hex.h"

namespace vesk {
namespace {

using test::Hex;

/// The wire's epoch is fixed at its first use, so the whole program runs in one zone: UTC+8, with summer time.
[[maybe_unused]] const int kZoneIsSet = (setenv("TZ", "AAA-8BBB,M4.2.0,M9.2.0", 1), tzset(), 1);

const ObjectId kId(Hex("00 01 02 03 04 05 06 07 08 09 0A 0B"));
// The text form is pasted into the payloads below, so it has to stay plain hex.
const std::string kIdHex = kId.ToString();

class CustomTypes : public testing::Test {
protected:
    // Runs again for each test, as a fixture is built anew, so registering twice must do no harm.
    CustomTypes() { VeskProtocol::RegisterCustomTypes(); }

    /// An event whose only parameter is that payload.
    static Bytes Framed(uint8_t code, const std::string& payload_hex) {
        const Bytes payload = Hex(payload_hex);
        // The length goes into a single byte, which is enough here: the longest payload, the
        // PropEntity's, has 74 bytes.
        return VeskProtocol::MergeByteArray(
            {Hex("03 00 01 01 09"), {code, static_cast<uint8_t>(payload.size())}, payload});
    }
    static Bytes Encoded(const Value& value) { return EncodeMessage(EventData{0, {{1, value}}}); }
    static Value Decoded(const Bytes& bytes) { return std::get<EventData>(DecodeMessage(bytes)).Parameters[1]; }
};

TEST_F(CustomTypes, HaveTheirCodesAndBytes) {
    const PropEntity item{{kId},
                          {},
                          1001,
                          5,
                          true,
                          false,
                          true,
                          false,
                          DateTime(2024, 1, 1),
                          DateTime(1970, 1, 1, 8),
                          false,
                          PropOperationReason{300},
                          "x"};
    // Whole numbers are little-endian, 1001 being E9 03, but a Vector's floats are big-endian, 1
    // being 3F 80 00 00. An empty text leaves no entry, so the Chess starts at key 02. The
    // PropEntity's first member, kId, comes last, under 0D.
    const std::tuple<Value, uint8_t, std::string> cases[] = {
        {Vector{1, 2, 3}, 0, "3F 80 00 00 40 00 00 00 40 40 00 00"},
        {Vector{100.5, -20.25}, 0, "42 C9 00 00 C1 A2 00 00 00 00 00 00"},
        {BattleUnitId::R_B_3, 1, "7B"},
        {IntItem{5, -1}, 2, "05 FF FF FF FF"},
        {Chess{"", kId, {1, 2, 3}}, 7, "02 15" + kIdHex + "03 16 3F 80 00 00 40 00 00 00 40 40 00 00"},
        {ByteItem{7, 2}, 8, "07 02"},
        {kId, 9, kIdHex},
        {CreatureAttribute{100, 120, 30, 40, 15, 9, 7, 0}, 11,
         "01 06 64000000, 02 06 78000000, 03 06 1E000000, 04 06 28000000, 05 06 0F000000, 06 06 09000000,"
         "07 06 07000000, 08 06 00000000"},
        {item, 12,
         "01 15 000000000000000000000000, 02 04 E903, 03 06 05000000, 04 02 01, 05 02 00, 06 02 01, 07 02 00,"
         "08 06 00909165, 09 06 00000000, 0A 02 00, 0B 04 2C01, 0C 0E 0100 78, 0D 15" +
             kIdHex},
        {records::BattleState{.IsAlive = true, .Round = 2, .Timer = 30}, 14,
         "02 02 01, 03 04 02 00, 04 00 1E, 05 00 00"},
        {MmoClientItem{kId, MmoTypeCode::Npc, "A", 1001, "", true, false, 3, 2}, 15,
         "01 15" + kIdHex + "02 00 01, 03 0E 01 00 41, 04 04 E9 03, 06 02 01, 07 02 00, 08 00 03, 09 00 02"},
        {DateTime(2024, 1, 1), 16, "00 90 91 65"},
        {IntIntItem{3001, 20}, 17, "B9 0B 00 00 14 00 00 00"},
        {PropRequirementItem{1001, 5, 3}, 18, "E9 03 05 00 00 00 03 00 00 00"},
        {LandVector(12, 7), 19, "0C 00 07 00"},
        {LandRegion{12, 3}, 20, "0C 03"},
    };
    for (const auto& [value, code, payload] : cases) {
        EXPECT_EQ(Encoded(value), Framed(code, payload)) << value;
        EXPECT_EQ(Decoded(Framed(code, payload)), value);
        // Drops the last byte. Framed counts the length again, so the message is whole and just
        // the layout inside it is short.
        EXPECT_THROW(Decoded(Framed(code, payload.substr(0, payload.size() - 2))), WireError) << value;
    }
}

TEST_F(CustomTypes, IgnoreBytesAfterALayoutButForAnIdentifier) {
    EXPECT_EQ(Decoded(Framed(8, "07 02 FF")), (ByteItem{7, 2}));
    EXPECT_THROW(Decoded(Framed(9, kIdHex + "0C")), WireError);
}

TEST_F(CustomTypes, RefuseReservedCodesAndMistypedFields) {
    for (const uint8_t code : {3, 4, 5, 6, 10, 13}) EXPECT_THROW(Decoded(Framed(code, kIdHex + kIdHex)), WireError);
    // Key 01 is an i32 in this layout, tag 06; tag 04 brings an i16 of 100.
    EXPECT_THROW(Decoded(Framed(11, "01 04 64 00")), WireError);
}

TEST_F(CustomTypes, DateTimesCountWallClockSecondsFromTheZoneOf1970) {
    using namespace std::chrono_literals;
    // Midnight of 1 January 2024 at UTC+8 is 1704067200 - 28800 = 1704038400. July lies exactly
    // 182 days later, with no hour taken off for summer time. Parts of a second are cut towards
    // zero, so -1.999 s gives -1, and times outside the i32 range stop at its ends.
    const std::pair<DateTime, int32_t> cases[] = {
        {DateTime(2024, 1, 1) + 999ms, 1704038400}, {DateTime(2024, 7, 1), 1704038400 + 182 * 86400},
        {DateTime(1970, 1, 1, 8) - 1999ms, -1},     {DateTime(), INT32_MIN},
        {DateTime(2100, 1, 1), INT32_MAX},
    };
    for (const auto& [time, seconds] : cases) EXPECT_EQ(CustomProtocol::ToSeconds(time), seconds) << time;
    EXPECT_EQ(CustomProtocol::FromSeconds(1704038400 + 182 * 86400), DateTime(2024, 7, 1));
}

TEST_F(CustomTypes, ABoxStartsWithItsMinimum) {
    const BoundingBox box{.Max = {0, 0, 2}, .Min = {1, 0, 0}};
    // Min goes first although Max is declared first, and there is no key or tag.
    const Bytes bytes = Hex("3F800000 00000000 00000000, 00000000 00000000 40000000");
    WireWriter out;
    CustomProtocol::Write(out, box);
    EXPECT_EQ(out.Take(), bytes);
    WireReader in(bytes);
    EXPECT_EQ(CustomProtocol::ReadBoundingBox(in), box);
}

struct Squad {
    VESK_RECORD(Squad);
    // The stream ignores this 40 and counts members from 1, including the one below that has no
    // number.
    VESK_FIELD(40, std::vector<int16_t>, Numbers);
    VESK_MEMBER(std::vector<records::BattleState>, Battles);
};

TEST_F(CustomTypes, AStreamKeysFieldsByPositionAndCarriesLists) {
    const Squad squad{{7}, {{}}};
    const Bytes bytes = Hex("01 05 0100 0700, 02 11 0E 0100 0D00 020200 03040000 040000 050000");
    EXPECT_EQ(FastSerializer<Squad>::Serialize(squad), bytes);
    EXPECT_EQ(FastSerializer<Squad>::Deserialize(bytes), squad);
}

}  // namespace
}  // namespace vesk
