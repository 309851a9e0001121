#include "foundation/wire/framing.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>

#include "foundation/text/format.h"
#include "foundation/wire/custom_type_registry.h"

namespace vesk {
namespace {

VESK_ENUM(MessageKind, uint8_t, Request = 1, Response = 2, Event = 3);

// A size is written seven bits a byte, lowest first; the top bit says that another byte follows.
constexpr int kSizeBits = 7;
constexpr uint8_t kMoreSizeBytes = 0x80;
constexpr int kMaxSizeBytes = 3;

void CheckMessageSize(size_t size) {
    if (size > kMaxMessageSize) throw WireError(Format("{0} bytes are too many for a message", size));
}

class Encoder {
public:
    Encoder(MessageKind kind, uint8_t code) {
        out_.Write(ToNumber(kind));
        out_.Write(code);
    }

    void WriteResult(int16_t return_code, std::string_view debug_message) {
        out_.Write(return_code);
        WriteText(debug_message);
    }

    Bytes Finish(const ParameterTable& parameters) {
        WriteTable(parameters);
        return out_.Take();
    }

private:
    static const CustomType& Registered(const ValueType& type) {
        const CustomType* custom = MessageCustomTypes().Find(type);
        if (!custom) throw WireError(Format("the custom type {0} is not registered", type.name));
        return *custom;
    }

    void WriteSize(size_t size) {
        for (; size >= kMoreSizeBytes; size >>= kSizeBits) out_.Write(static_cast<uint8_t>(size | kMoreSizeBytes));
        out_.Write(static_cast<uint8_t>(size));
    }

    void WriteText(std::string_view text) {
        WriteSize(text.size());
        out_.WriteText(text);
    }

    void WriteType(const ValueType& type) {
        out_.Write(ToNumber(type.kind));
        if (type.kind == ValueKind::Custom) out_.Write(Registered(type).code);
    }

    void WriteValue(const Value& value) {
        WriteType(value.Type());
        WriteBody(value);
    }

    void WriteBody(const Value& value) {
        // clang-format off
        switch (value.Kind()) {
            case ValueKind::Null: return;
            case ValueKind::Bool: return out_.Write(*value.If<bool>());
            case ValueKind::Byte: return out_.Write(*value.If<uint8_t>());
            case ValueKind::Short: return out_.Write(*value.If<int16_t>());
            case ValueKind::Int: return out_.Write(*value.If<int32_t>());
            case ValueKind::Long: return out_.Write(*value.If<int64_t>());
            case ValueKind::Float: return out_.Write(*value.If<float>());
            case ValueKind::Double: return out_.Write(*value.If<double>());
            case ValueKind::Text: return WriteText(*value.If<std::string>());
            case ValueKind::Custom: return WriteCustom(value);
            case ValueKind::Table: return WriteTable(*value.If<ParameterTable>());
            case ValueKind::Map: return WriteMap(*value.If<ValueMap>());
            case ValueKind::List: return WriteList(*value.If<List>());
            case ValueKind::Array: return WriteArray(*value.If<TypedArray>());
        }
        // clang-format on
    }

    void WriteCustom(const Value& value) {
        WireWriter writer(out_.Room());
        Registered(value.Type()).write(writer, value);
        const Bytes payload = writer.Take();
        WriteSize(payload.size());
        out_.WriteBytes(payload);
    }

    void WriteTable(const ParameterTable& table) {
        const WireNesting nesting(depth_);
        WriteSize(table.size());
        for (const auto& [key, value] : table) {
            out_.Write(key);
            WriteValue(value);
        }
    }

    void WriteMap(const ValueMap& map) {
        const WireNesting nesting(depth_);
        WriteSize(map.size());
        for (const auto& [key, value] : map) {
            WriteValue(key);
            WriteValue(value);
        }
    }

    void WriteList(const List& list) {
        const WireNesting nesting(depth_);
        WriteSize(list.size());
        for (const Value& element : list) WriteValue(element);
    }

    void WriteArray(const TypedArray& array) {
        const WireNesting nesting(depth_);
        if (array.element_type->kind == ValueKind::Null) throw WireError("an array can't be of nulls");
        WriteType(*array.element_type);
        WriteSize(array.elements.size());
        for (const Value& element : array.elements) {
            if (&element.Type() != array.element_type) throw WireError("an array holds an element of another type");
            WriteBody(element);
        }
    }

    /// A message that passes the limit is refused as soon as it does, not once it is whole.
    WireWriter out_{kMaxMessageSize};
    int depth_ = 0;
};

class Decoder {
public:
    /// `message` is all that `in` reads, to its end.
    Decoder(WireReader& in, std::span<const uint8_t> message) : in_(in), message_(message) {}

    WireMessage ReadMessage(MessageKind kind, uint8_t code) {
        switch (kind) {
            case MessageKind::Request:
                return OperationRequest{code, ReadParameters()};
            case MessageKind::Response:
                return OperationResponse{code, in_.Read<int16_t>(), in_.ReadText(ReadSize()), ReadParameters()};
            case MessageKind::Event:
                return EventData{code, ReadParameters()};
        }
        throw WireError("unknown kind of message");
    }

    /// What comes before a value's body.
    struct Header {
        ValueKind kind;
        const CustomType* custom = nullptr;
    };

    /// Continues where another decoder of the same bytes stood, as deep as it was.
    Decoder(WireReader& in, std::shared_ptr<const Bytes> owned, int depth)
        : in_(in), message_(*owned), owned_(std::move(owned)), depth_(depth) {}

    Value ReadValue() { return ReadBody(ReadHeader()); }

    /// Most values are numbers: those are read here, in line, and the rest apart.
    Value ReadBody(Header header) {
        // clang-format off
        switch (header.kind) {
            case ValueKind::Null: return {};
            case ValueKind::Bool: return in_.Read<bool>();
            case ValueKind::Byte: return in_.Read<uint8_t>();
            case ValueKind::Short: return in_.Read<int16_t>();
            case ValueKind::Int: return in_.Read<int32_t>();
            case ValueKind::Long: return in_.Read<int64_t>();
            case ValueKind::Float: return in_.Read<float>();
            case ValueKind::Double: return in_.Read<double>();
            default: return ReadLarger(header);
        }
        // clang-format on
    }

private:
    /// Nested containers could each claim all the bytes that are left, so room beyond this must be earned.
    static constexpr size_t kMaxReserved = 256;

    class Deferred;

    [[gnu::noinline]] Value ReadLarger(Header header) {
        // clang-format off
        switch (header.kind) {
            case ValueKind::Text: return in_.ReadText(ReadSize());
            case ValueKind::Custom: return ReadCustom(*header.custom);
            case ValueKind::Table: return ReadTable();
            case ValueKind::Map: return ReadMap();
            case ValueKind::List: return ReadElements(std::nullopt);
            case ValueKind::Array: return ReadArray();
            default: return {};
        }
        // clang-format on
    }

    ParameterTable ReadParameters() {
        ParameterTable parameters = ReadTable();
        if (in_.Remaining() != 0) throw WireError("bytes follow the message");
        return parameters;
    }

    /// A length or a count. Whatever is counted takes a byte at least, so neither can exceed the bytes left.
    size_t ReadSize() {
        size_t size = 0;
        for (int index = 0; index < kMaxSizeBytes; ++index) {
            const auto byte = in_.Read<uint8_t>();
            size |= static_cast<size_t>(byte & ~kMoreSizeBytes) << (index * kSizeBits);
            if (!(byte & kMoreSizeBytes)) {
                in_.Require(size);
                return size;
            }
        }
        ThrowLongSize();
    }
    [[noreturn, gnu::noinline]] static void ThrowLongSize() { throw WireError("a size is too long"); }

    Header ReadHeader() { return HeaderOf(in_.Read<uint8_t>()); }

    /// The header that begins with the tag `tag`.
    Header HeaderOf(uint8_t tag) {
        const auto kind = static_cast<ValueKind>(tag);
        if (kind != ValueKind::Custom && kind <= ValueKind::Array) return {kind};
        return CustomHeader(kind);
    }

    /// The header of a custom value, or of a tag that is no type.
    [[gnu::noinline]] Header CustomHeader(ValueKind kind) {
        if (kind > ValueKind::Array) throw WireError(Format("unknown type tag {0}", kind));
        const auto code = in_.Read<uint8_t>();
        const CustomType* custom = MessageCustomTypes().Find(code);
        if (!custom) throw WireError(Format("unknown custom type {0}", code));
        return {kind, custom};
    }

    Value ReadCustom(const CustomType& custom) {
        WireReader payload(in_.ReadBytes(ReadSize()));
        return custom.read(payload);
    }

    ParameterTable ReadTable() {
        ParameterTable table;
        ReadTableInto(table);
        return table;
    }

    /// Into an empty table, which keeps its room from one row to the next.
    void ReadTableInto(ParameterTable& table) {
        const WireNesting nesting(depth_);
        const size_t count = ReadSize();
        table.Reserve(std::min(count, kMaxReserved));
        while (table.size() < count) {
            const auto key = in_.Read<uint8_t>();
            if (!table.AddMade(key, [this] { return ReadValue(); })) {
                throw WireError(Format("the key {0} occurs twice", key));
            }
        }
    }

    /// A table's entries, for `reader`, from bytes that were walked over before: its keys are known to differ.
    void ReadRow(EntryReader& reader) {
        const WireNesting nesting(depth_);
        const size_t count = ReadSize();
        reader.Row();
        for (size_t index = 0; index < count; ++index) {
            const auto key = in_.Read<uint8_t>();
            reader.Entry(key, ReadValue());
        }
    }

    ValueMap ReadMap() {
        const WireNesting nesting(depth_);
        const size_t count = ReadSize();
        ValueMap map;
        while (map.size() < count) map.push_back({ReadValue(), ReadValue()});
        return map;
    }

    /// The elements of a list, or of an array of `element`s.
    Value ReadElements(std::optional<Header> element) {
        const ValueType* element_type = element ? &ElementType(*element) : nullptr;
        const WireNesting nesting(depth_);
        const size_t count = ReadSize();
        if (count > kMostBuiltAtOnce) return Defer(count, element, element_type);
        List elements;
        elements.reserve(std::min(count, kMaxReserved));
        while (elements.size() < count) elements.push_back(element ? ReadBody(*element) : ReadValue());
        if (!element_type) return elements;
        return TypedArray{element_type, std::move(elements)};
    }

    Value ReadArray() { return ReadElements(ReadHeader()); }

    Value Defer(size_t count, std::optional<Header> element, const ValueType* element_type);

    // Walking over a value checks all that reading it would, and builds nothing.

    /// The width of the body of a null or a number, by its tag; the tags of the others are greater.
    static constexpr std::array<uint8_t, 8> kWidths = {0, 1, 1, 2, 4, 8, 4, 8};

    void SkipValue() {
        const auto tag = in_.Read<uint8_t>();
        if (tag < kWidths.size()) return void(in_.ReadBytes(kWidths[tag]));
        SkipBody(HeaderOf(tag));
    }

    void SkipBody(Header header) {
        // clang-format off
        switch (header.kind) {
            case ValueKind::Null: case ValueKind::Bool: case ValueKind::Byte: case ValueKind::Short:
            case ValueKind::Int: case ValueKind::Long: case ValueKind::Float: case ValueKind::Double:
                return void(in_.ReadBytes(kWidths[ToNumber(header.kind)]));
            case ValueKind::Text: return void(in_.ReadBytes(ReadSize()));
            case ValueKind::Custom: return void(ReadCustom(*header.custom));
            case ValueKind::Table: return SkipTable();
            case ValueKind::Map: return SkipMap();
            case ValueKind::List: return SkipElements(std::nullopt);
            case ValueKind::Array: return SkipElements(ReadHeader());
        }
        // clang-format on
    }

    void SkipTable() {
        const WireNesting nesting(depth_);
        const size_t count = ReadSize();
        std::bitset<256> keys;
        for (size_t index = 0; index < count; ++index) {
            const auto key = in_.Read<uint8_t>();
            SkipValue();
            if (keys.test(key)) throw WireError(Format("the key {0} occurs twice", key));
            keys.set(key);
        }
    }

    void SkipMap() {
        const WireNesting nesting(depth_);
        const size_t count = ReadSize();
        for (size_t index = 0; index < 2 * count; ++index) SkipValue();
    }

    void SkipElements(std::optional<Header> element) {
        if (element) ElementType(*element);
        const WireNesting nesting(depth_);
        SkipEach(ReadSize(), element);
    }

    void SkipEach(size_t count, std::optional<Header> element) {
        if (!element) {
            for (size_t index = 0; index < count; ++index) SkipValue();
        } else if (ToNumber(element->kind) < kWidths.size()) {
            // An array of numbers, at once: the count is no more than the bytes left, and a width is at most 8.
            in_.ReadBytes(count * kWidths[ToNumber(element->kind)]);
        } else {
            for (size_t index = 0; index < count; ++index) SkipBody(*element);
        }
    }

    /// Of the next `count` elements of bytes walked over before, those at the start that are tables of numbers, the
    /// rows of most long lists, read in place: `take(const AlikeNumberRows&)` is given each run of them that are alike.
    /// It stops before the first element that is anything else, and returns how many it passed. `tagged` elements each
    /// begin with their tag, as in a list.
    template <class Take>
    size_t ReadNumberTables(size_t count, bool tagged, const Take& take) {
        const std::span<const uint8_t> rest = in_.Rest();
        const uint8_t* at = rest.data();
        const uint8_t* const end = at + rest.size();
        std::array<NumberEntry, kMoreSizeBytes> entries;
        // Where a row's bytes say what it holds, rather than its numbers.
        std::array<uint16_t, 2 + 2 * kMoreSizeBytes> marks;
        size_t passed = 0;
        while (passed < count) {
            size_t read = 0;
            const uint8_t* const next = NumberTableEnd(at, end, tagged, entries.data(), read);
            if (!next) break;
            const auto stride = static_cast<size_t>(next - at);
            size_t marked = 0;
            if (tagged) marks[marked++] = 0;
            marks[marked++] = tagged;
            for (const NumberEntry& entry : std::span(entries).first(read)) {
                const auto key_at = static_cast<uint16_t>(entry.bytes - 2 - at);
                marks[marked++] = key_at;
                marks[marked++] = static_cast<uint16_t>(key_at + 1);
            }
            const auto alike = [&](const uint8_t* row) {
                if (static_cast<size_t>(end - row) < stride) return false;
                for (const uint16_t mark : std::span(marks).first(marked)) {
                    if (row[mark] != at[mark]) return false;
                }
                return true;
            };
            size_t run = 1;
            while (passed + run < count && alike(at + run * stride)) ++run;
            take(AlikeNumberRows{std::span(entries).first(read), stride, run});
            at += run * stride;
            passed += run;
        }
        in_.ReadBytes(static_cast<size_t>(at - rest.data()));
        return passed;
    }

    /// Where the table of numbers at `at` ends, if one is there whole with fewer than 128 entries; its entries go to
    /// `entries`, and their count to `read`. Its keys were found to differ as the table was walked over.
    static const uint8_t* NumberTableEnd(const uint8_t* at, const uint8_t* end, bool tagged, NumberEntry* entries,
                                         size_t& read) {
        if (tagged && (at == end || *at++ != ToNumber(ValueKind::Table))) return nullptr;
        if (at == end || (*at & kMoreSizeBytes)) return nullptr;
        const size_t count = *at++;
        for (read = 0; read < count; ++read) {
            if (end - at < 2 || at[1] >= kWidths.size()) return nullptr;
            const size_t width = kWidths[at[1]];
            entries[read] = {at[0], static_cast<ValueKind>(at[1]), at + 2};
            at += 2;
            if (static_cast<size_t>(end - at) < width) return nullptr;
            at += width;
        }
        return at;
    }

    /// Where `in_` stands in the message.
    size_t Position() const { return message_.size() - in_.Remaining(); }

    static const ValueType& ElementType(Header header) {
        if (header.custom) return *header.custom->type;
        for (const ValueType* type :
             {&kValueType<bool>, &kValueType<uint8_t>, &kValueType<int16_t>, &kValueType<int32_t>, &kValueType<int64_t>,
              &kValueType<float>, &kValueType<double>, &kValueType<std::string>, &kValueType<ParameterTable>,
              &kValueType<ValueMap>, &kValueType<List>, &kValueType<TypedArray>}) {
            if (type->kind == header.kind) return *type;
        }
        throw WireError("an array can't be of nulls");
    }

    WireReader& in_;
    std::span<const uint8_t> message_;
    /// A copy of the message, made for the first list that is left for later.
    std::shared_ptr<const Bytes> owned_;
    int depth_ = 0;
};

/// The elements of a list that the decoder walked over, built from a copy of the message as they are asked for.
class Decoder::Deferred final : public DeferredElements {
public:
    Deferred(size_t count, const ValueType* element_type, std::shared_ptr<const Bytes> message, size_t first,
             std::optional<Header> element, int depth)
        : DeferredElements(count, element_type),
          message_(std::move(message)),
          first_(first),
          element_(element),
          depth_(depth) {}

private:
    void Build(size_t count, const std::function<void(Value&&)>& take) const override {
        WireReader in(std::span<const uint8_t>(*message_).subspan(first_));
        Decoder decoder(in, message_, depth_);
        for (size_t index = 0; index < count; ++index)
            take(element_ ? decoder.ReadBody(*element_) : decoder.ReadValue());
    }

    void ReadRows(size_t count, EntryReader& reader) const override {
        WireReader in(std::span<const uint8_t>(*message_).subspan(first_));
        Decoder decoder(in, message_, depth_);
        const bool tables = !element_ || element_->kind == ValueKind::Table;
        const auto row = [&](const AlikeNumberRows& rows) { reader.NumberRows(rows); };
        for (size_t index = 0; index < count; ++index) {
            if (tables) {
                index += decoder.ReadNumberTables(count - index, !element_, row);
                if (index == count) break;
            }
            const Header header = element_ ? *element_ : decoder.ReadHeader();
            if (header.kind != ValueKind::Table) {
                decoder.SkipBody(header);
                continue;
            }
            decoder.ReadRow(reader);
        }
    }

    std::shared_ptr<const Bytes> message_;
    size_t first_;
    std::optional<Header> element_;
    int depth_;
};

Value Decoder::Defer(size_t count, std::optional<Header> element, const ValueType* element_type) {
    const size_t first = Position();
    SkipEach(count, element);
    if (!owned_) owned_ = std::make_shared<const Bytes>(message_.begin(), message_.end());
    return Value::Deferred(std::make_shared<Deferred>(count, element_type, owned_, first, element, depth_),
                           element_type);
}

}  // namespace

Bytes EncodeMessage(const OperationRequest& request) {
    return Encoder(MessageKind::Request, request.Code).Finish(request.Parameters);
}

Bytes EncodeMessage(const OperationResponse& response) {
    Encoder encoder(MessageKind::Response, response.Code);
    encoder.WriteResult(response.ReturnCode, response.DebugMessage);
    return encoder.Finish(response.Parameters);
}

Bytes EncodeMessage(const EventData& event) {
    return Encoder(MessageKind::Event, event.Code).Finish(event.Parameters);
}

WireMessage DecodeMessage(std::span<const uint8_t> bytes) {
    WireReader in(bytes);
    const auto kind = static_cast<MessageKind>(in.Read<uint8_t>());
    const auto code = in.Read<uint8_t>();
    try {
        CheckMessageSize(bytes.size());
        return Decoder(in, bytes).ReadMessage(kind, code);
    } catch (const WireError& error) {
        throw WireError(Format("{0} {1}: {2}", kind, code, error.what()));
    }
}

}  // namespace vesk
