#include "foundation/wire/framing.h"

#include "foundation/wire/custom_type_registry.h"
#include "tests/support/wire/hex.h"

namespace vesk {

template <int Kind>
struct Token {
    uint8_t number = 0;
    std::string ToString() const { return std::to_string(number); }
    bool operator==(const Token&) const = default;

    static void Write(WireWriter& out, const Token& token) { out.Write(token.number); }
    static Token Read(WireReader& in) { return {in.Read<uint8_t>()}; }
};
using Seal = Token<0>;
using Unregistered = Token<1>;
VESK_CUSTOM_VALUE(Seal);
VESK_CUSTOM_VALUE(Unregistered);

/// Writes 64 KiB, and counts how often it is asked to.
struct Bulky {
    static constexpr size_t kSize = 64 << 10;
    static inline int writes = 0;
    std::string ToString() const { return "bulky"; }
    bool operator==(const Bulky&) const = default;

    static void Write(WireWriter& out, const Bulky&) {
        ++writes;
        out.WriteText(std::string(kSize, 'b'));
    }
    static Bulky Read(WireReader& in) {
        in.ReadBytes(kSize);
        return {};
    }
};
VESK_CUSTOM_VALUE(Bulky);

namespace {

using test::Hex;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Framing : public testing::Test {
protected:
    Framing() { MessageCustomTypes().Register<Seal, Seal::Write, Seal::Read>(0x70); }

    template <class Message>
    static void ExpectBytes(const Message& message, const std::string& hex) {
        EXPECT_EQ(EncodeMessage(message), Hex(hex)) << message;
        EXPECT_EQ(std::get<Message>(DecodeMessage(Hex(hex))), message);
    }
};

TEST_F(Framing, LaysOutTheThreeMessages) {
    ExpectBytes(OperationRequest{1, {{255, int16_t{3106}}, {1, uint8_t{7}}}}, "01 01 02, 01 02 07, FF 03 22 0C");
    ExpectBytes(OperationResponse{9, -2, "no", {}}, "02 09 FE FF 02 6E 6F 00");
    ExpectBytes(EventData{34, {{1, "武"}}}, "03 22 01, 01 08 03 E6 AD A6");
}

TEST_F(Framing, LaysOutEveryKindOfValue) {
    const std::pair<Value, std::string> cases[] = {
        {nullptr, "00"},
        {true, "01 01"},
        {300, "04 2C 01 00 00"},
        {int64_t{-2}, "05 FE FF FF FF FF FF FF FF"},
        {1.0f, "06 00 00 80 3F"},
        {1.0, "07 00 00 00 00 00 00 F0 3F"},
        {"", "08 00"},
        {std::string(200, 'w'), "08 C8 01" + std::string(400, '7')},
        {Seal{5}, "09 70 01 05"},
        {ParameterTable{{4, false}}, "0A 01 04 01 00"},
        {ValueMap{{"a", uint8_t{1}}}, "0B 01 08 01 61 02 01"},
        {List{nullptr, uint8_t{1}, List{}}, "0C 03 00 02 01 0C 00"},
        {ArrayOf<int16_t>({1, 2}), "0D 03 02 01 00 02 00"},
        {ArrayOf({Seal{5}, Seal{6}}), "0D 09 70 02 01 05 01 06"},
        {ArrayOf(std::vector<Seal>()), "0D 09 70 00"},
    };
    for (const auto& [value, hex] : cases) ExpectBytes(EventData{0, {{1, value}}}, "03 00 01 01" + hex);
}

TEST_F(Framing, TakesKeysInAnyOrderAndMendsText) {
    EXPECT_EQ(std::get<EventData>(DecodeMessage(Hex("03 00 02, 09 00, 01 08 02 61 FF"))).Parameters,
              (ParameterTable{{1, "a\uFFFD"}, {9, nullptr}}));
}

TEST_F(Framing, RefusesMalformedMessagesAndNamesTheirCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"04 07 00", "unknown kind"},
        {"03 07 00 00", "bytes follow"},
        {"03 07 01 01 0E", "unknown type tag 14"},
        {"03 07 01 01 09 71 00", "unknown custom type 113"},
        {"03 07 01 01 09 70 00", "1 bytes are needed"},
        {"03 07 02 01 00 01 00", "occurs twice"},
        {"03 07 01 01 0C FF FF 7F 00", "2097151 bytes are needed"},
        {"03 07 01 01 08 80 80 80 00", "too long"},
        {"03 07 01 01 0D 00 01 00", "nulls"},
    };
    for (const auto& [hex, reason] : cases) {
        EXPECT_THAT([&] { DecodeMessage(Hex(hex)); },
                    ThrowsMessage<WireError>(testing::AllOf(HasSubstr(" 7: "), HasSubstr(reason))));
    }
}

TEST_F(Framing, RefusesEveryTruncation) {
    const Bytes whole = EncodeMessage(OperationResponse{1, 2, "x", {{1, List{1.5, "text", ArrayOf({Seal{1}})}}}});
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(DecodeMessage(std::span(whole).first(size)), WireError) << size;
    }
}

TEST_F(Framing, LimitsDepthAndSizeBothWays) {
    Value nested;
    std::string lists;
    for (int depth = 1; depth < WireNesting::kMaxDepth; ++depth) {
        nested = List(1, nested);
        lists += "0C 01";
    }
    ExpectBytes(EventData{0, {{1, nested}}}, "03 00 01 01" + lists + "00");
    EXPECT_THROW(EncodeMessage(EventData{0, {{1, List(1, nested)}}}), WireError);
    EXPECT_THROW(DecodeMessage(Hex("03 00 01 01 0C 01" + lists + "00")), WireError);

    EXPECT_THROW(EncodeMessage(EventData{0, {{1, std::string(kMaxMessageSize, 'a')}}}), WireError);
    Bytes large = Hex("03 00 01 01 08 80 80 40");
    large.resize(large.size() + kMaxMessageSize, 'a');
    EXPECT_THAT([&] { DecodeMessage(large); }, ThrowsMessage<WireError>(HasSubstr("too many")));
}

/// A list long enough that its elements are built only when they are asked for.
List LongList(size_t count, const Value& element, const Value& last = nullptr) {
    List elements(count, element);
    elements.push_back(last);
    return elements;
}

TEST_F(Framing, BuildsALongListAsItIsRead) {
    const Value row = ParameterTable{{1, Seal{3}}, {2, "武"}, {3, ValueMap{{1, List{2}}}}};
    const Value rows = LongList(400, row, LongList(300, ArrayOf<int16_t>({1, 2})));
    const Value array = ArrayOf(std::vector<std::string>(300, "a"));
    const EventData event{0, {{1, rows}, {2, array}}};
    const auto decode = [&] { return std::get<EventData>(DecodeMessage(EncodeMessage(event))).Parameters; };

    const ParameterTable read = decode();
    const auto first = [](const Value& list, size_t count) {
        List elements;
        list.ForFirstElements(count, [&](const Value& element) { elements.push_back(element); });
        return elements;
    };
    EXPECT_EQ(read[1].ElementCount(), 401u);
    EXPECT_EQ(first(read[1], 2), List(2, row));
    EXPECT_EQ(first(read[1], 1000), *rows.If<List>()) << "all of them, and no more";
    EXPECT_EQ(read, event.Parameters);
    EXPECT_EQ(first(read[1], 1).front(), row) << "once built whole, as it was kept";
    EXPECT_EQ(decode()[2].ListOf<std::string>(), std::vector<std::string>(300, "a"));
}

TEST_F(Framing, RefusesAMalformedElementOfALongList) {
    Value nested;
    for (int depth = 1; depth < WireNesting::kMaxDepth - 1; ++depth) nested = List(1, nested);
    const Bytes deepest = EncodeMessage(EventData{0, {{1, LongList(300, nullptr, nested)}}});
    EXPECT_NO_THROW(DecodeMessage(deepest));
    // One level deeper than the encoder writes: the long list is the one element of a list.
    Bytes deep = deepest;
    const auto list_tag = static_cast<uint8_t>(ValueKind::List);
    const size_t at = 4;  // after the kind, the code, the table's size and the key
    ASSERT_EQ(deep[at], list_tag);
    deep.insert(deep.begin() + at, {list_tag, 1});
    EXPECT_THAT([&] { DecodeMessage(deep); }, ThrowsMessage<WireError>(HasSubstr("too deeply")));

    // After numbers, and after tables of numbers, the rows of most long lists.
    for (const Value& element : {Value(uint8_t{1}), Value(ParameterTable{{1, int16_t{2}}, {3, 1.5}, {4, true}})}) {
        const Bytes list = EncodeMessage(EventData{7, {{1, LongList(300, element, nullptr)}}});
        const std::pair<const char*, const char*> cases[] = {
            {"0E", "unknown type tag 14"},
            {"09 71 00", "unknown custom type 113"},
            {"09 70 00", "1 bytes are needed"},
            {"0A 02 01 00 01 00", "occurs twice"},
            {"0D 00 01 00", "nulls"},
            {"0C 02 00", "2 bytes are needed"},
            {"0A 03 02 00 01 00 02 00", "occurs twice"},
            {"0A 01 01 04 00", "4 bytes are needed"},
        };
        for (const auto& [hex, reason] : cases) {
            Bytes bytes = list;
            bytes.pop_back();  // the last element, a null
            const Bytes last = Hex(hex);
            bytes.insert(bytes.end(), last.begin(), last.end());
            EXPECT_THAT([&] { DecodeMessage(bytes); },
                        ThrowsMessage<WireError>(testing::AllOf(HasSubstr(" 7: "), HasSubstr(reason))))
                << hex;
        }
        for (size_t size = 0; size < list.size(); ++size) {
            EXPECT_THROW(DecodeMessage(std::span(list).first(size)), WireError) << size;
        }
        // Keys that fall are no fault.
        Bytes bytes = list;
        bytes.pop_back();
        const Bytes falling = Hex("0A 02 02 00 01 00");
        bytes.insert(bytes.end(), falling.begin(), falling.end());
        EXPECT_EQ(std::get<EventData>(DecodeMessage(bytes)).Parameters[1].Elements().back(),
                  Value(ParameterTable{{1, nullptr}, {2, nullptr}}));
    }
}

TEST_F(Framing, StopsWritingAMessageOnceItPassesTheLimit) {
    MessageCustomTypes().Register<Bulky, Bulky::Write, Bulky::Read>(0x71);
    Bulky::writes = 0;
    const List bulk(1000, Bulky{});  // 64 MiB if it were written whole
    EXPECT_THAT([&] { EncodeMessage(OperationRequest{1, {{1, bulk}}}); },
                ThrowsMessage<WireError>(HasSubstr("can't be written")));
    EXPECT_LE(Bulky::writes, kMaxMessageSize / Bulky::kSize + 1);

    // Up to the limit, a message is whole.
    const size_t header = 2 + 1 + 1 + 1 + 3, room = kMaxMessageSize - header;
    EXPECT_EQ(EncodeMessage(EventData{0, {{1, std::string(room, 'a')}}}).size(), kMaxMessageSize);
    EXPECT_THROW(EncodeMessage(EventData{0, {{1, std::string(room + 1, 'a')}}}), WireError);
}

TEST_F(Framing, RefusesToEncodeWhatCouldNotBeReadBack) {
    // The code is taken, so this registration is ignored.
    MessageCustomTypes().Register<Unregistered, Unregistered::Write, Unregistered::Read>(0x70);
    EXPECT_THROW(EncodeMessage(EventData{0, {{1, Unregistered{}}}}), WireError);
    EXPECT_THROW(EncodeMessage(EventData{0, {{1, TypedArray{&kValueType<int32_t>, {1, "two"}}}}}), WireError);
}

}  // namespace
}  // namespace vesk
