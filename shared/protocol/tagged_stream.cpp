/*
 * Writes values as entries of key, tag and payload, and reads such a run of bytes back into a
 * ParameterTable. The kForms table drives both directions for the built-in types, so a type's
 * writer and reader sit side by side, while records go through the registry that StreamCustomTypes
 * returns. Record classes must be registered before they are used: Serialize drops a single value
 * of an unknown class, and the reader turns one into null. Reading a record can lead back into
 * Deserialize, so the two sides recurse through the registered functions.
 */
#include "shared/protocol/tagged_stream.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "foundation/text/format.h"
#include "shared/protocol/custom_protocol.h"

namespace vesk::VeskProtocol {
namespace {

// The check comes before the cast: 32767 fits, but 32768 would wrap to -32768, which ReadLength
// refuses.
void WriteSize(WireWriter& out, size_t size) {
    if (size > std::numeric_limits<int16_t>::max()) throw WireError(Format("{0} is too long for a stream", size));
    out.Write(static_cast<int16_t>(size));
}

// A negative length has to stop here, since -1 turned into size_t would be the greatest size there
// is.
size_t ReadLength(WireReader& in) {
    const auto length = in.Read<int16_t>();
    if (length < 0) throw WireError("a length is negative");
    return length;
}

/// How the values of one type lie in a stream.
struct Form {
    // Types are compared by address, so this must point to the one shared ValueType object and not
    // to a copy.
    const ValueType* type;
    TypeInfo tag;
    // Empty for a type whose arrays have no tag of their own, such as ObjectId or Vector.
    std::optional<TypeInfo> array_tag;
    // The value must hold exactly this type, because the writers dereference the result of If
    // without a test.
    void (*write)(WireWriter& out, const Value& value);
    Value (*read)(WireReader& in);
};

template <WireNumber T>
constexpr Form NumberForm(TypeInfo tag, TypeInfo array_tag) {
    return {&kValueType<T>, tag, array_tag, [](WireWriter& out, const Value& value) { out.Write(*value.If<T>()); },
            [](WireReader& in) { return Value(in.Read<T>()); }};
}

// The reader is a template argument because a lambda that becomes a plain function pointer can't
// capture one.
template <class T, T (*Read)(WireReader&)>
constexpr Form FixedForm(TypeInfo tag) {
    return {&kValueType<T>, tag, std::nullopt,
            [](WireWriter& out, const Value& value) { CustomProtocol::Write(out, *value.If<T>()); },
            [](WireReader& in) { return Value(Read(in)); }};
}

// The size counts bytes, not characters: two Chinese characters in UTF-8 give 6. Empty text gets
// here only as an array element, since Serialize leaves it out before.
void WriteString(WireWriter& out, const Value& value) {
    const std::string& text = *value.If<std::string>();
    WriteSize(out, text.size());
    out.WriteText(text);
}

Value ReadString(WireReader& in) {
    return in.ReadText(ReadLength(in));
}

ObjectId ReadObjectId(WireReader& in) {
    return ObjectId(in.ReadBytes(ObjectId::kSize));
}

// Searched by type when writing and by tag when reading, so both must be unique; the order doesn't
// matter.
constexpr Form kForms[] = {
    NumberForm<uint8_t>(TypeInfo::Byte, TypeInfo::ByteArray),
    NumberForm<bool>(TypeInfo::Bool, TypeInfo::BoolArray),
    NumberForm<int16_t>(TypeInfo::Short, TypeInfo::ShortArray),
    NumberForm<int32_t>(TypeInfo::Int, TypeInfo::IntArray),
    NumberForm<int64_t>(TypeInfo::Long, TypeInfo::LongArray),
    NumberForm<float>(TypeInfo::Float, TypeInfo::FloatArray),
    NumberForm<double>(TypeInfo::Double, TypeInfo::DoubleArray),
    {&kValueType<std::string>, TypeInfo::String, TypeInfo::StringArray, WriteString, ReadString},
    FixedForm<ObjectId, ReadObjectId>(TypeInfo::ObjectId),
    FixedForm<Vector, CustomProtocol::ReadVector>(TypeInfo::Vector),
    FixedForm<BattleUnitId, CustomProtocol::ReadBattleUnitId>(TypeInfo::BattleUnitId),
};

const Form* FormOf(const ValueType& type) {
    const Form* form = std::ranges::find(kForms, &type, &Form::type);
    return form == std::end(kForms) ? nullptr : form;
}

// The reader expects a key and a tag before each value, so an entry written without either can't
// go to Deserialize as it is.
void WriteHeader(uint8_t key, WireWriter& out, TypeInfo tag, bool include_type_info) {
    if (key != 0) out.Write(key);
    if (include_type_info) out.Write(ToNumber(tag));
}

void WritePayload(WireWriter& out, const CustomType& custom, const Value& value) {
    // The size goes ahead of the payload but is known only once the payload is written, hence the
    // separate writer.
    WireWriter writer;
    custom.write(writer, value);
    const Bytes payload = writer.Take();
    WriteSize(out, payload.size());
    out.WriteBytes(payload);
}

void SerializeArray(const TypedArray& array, uint8_t key, WireWriter& out, bool include_type_info) {
    // After reading, an empty array can't be told from one that was never set.
    if (array.elements.empty()) return;
    const ValueType& type = *array.element_type;
    const Form* form = FormOf(type);
    const CustomType* custom = StreamCustomTypes().Find(type);
    // Tested before the header, so an unsupported class adds no bytes to the output.
    if (!custom && !(form && form->array_tag)) throw WireError(Format("a stream has no array of {0}", type.name));

    // A registered class takes precedence over a form here, the reverse of the order in Serialize.
    WriteHeader(key, out, custom ? TypeInfo::CustomArray : *form->array_tag, include_type_info);
    if (custom) out.Write(custom->code);
    WriteSize(out, array.elements.size());
    for (const Value& element : array.elements) {
        // A null text or record becomes a size of 0. It reads back as empty text, or as whatever
        // the record's reader makes of an empty payload.
        if (element.IsNull() && (custom || type.kind == ValueKind::Text)) {
            WriteSize(out, 0);
        } else if (&element.Type() != &type) {
            throw WireError("an array holds an element of another type");
        } else if (custom) {
            WritePayload(out, *custom, element);
        } else {
            form->write(out, element);
        }
    }
}

class StreamReader {
public:
    explicit StreamReader(std::span<const uint8_t> data) : in_(data), elements_allowed_(data.size()) {}

    void ReadInto(ParameterTable& table) {
        while (in_.Remaining() != 0) {
            const auto key = in_.Read<uint8_t>();
            std::optional<Value> value = ReadValue(static_cast<TypeInfo>(in_.Read<uint8_t>()));
            // A tag without a value uses up only its key and tag bytes, and nothing is added. A
            // key that comes twice is an error, not an overwrite.
            if (value && !table.Add(key, std::move(*value))) throw WireError(Format("the key {0} occurs twice", key));
        }
    }

private:
    /// Nothing for a tag that has no value.
    std::optional<Value> ReadValue(TypeInfo tag) {
        for (const Form& form : kForms) {
            if (tag == form.tag) return form.read(in_);
            // For a type without an array tag the optional is empty and equals no tag, so this
            // can't match by accident.
            if (tag == form.array_tag) return TypedArray{form.type, ReadElements([&] { return form.read(in_); })};
        }
        if (tag == TypeInfo::Custom) return ReadCustomObject(0);
        if (tag != TypeInfo::CustomArray) return std::nullopt;
        // The class code stands once, ahead of the count, and holds for all the elements. If it is
        // 0, each element brings its own.
        const auto code = in_.Read<uint8_t>();
        return Value(ReadElements([&] { return ReadCustomObject(code); }));
    }

    template <class ReadElement>
    List ReadElements(ReadElement read_element) {
        // A negative count is taken as 0, unlike a negative length, which throws.
        const size_t count = std::max<int16_t>(in_.Read<int16_t>(), 0);
        in_.Require(count);
        // Elements of an unregistered class take no bytes, so each of many arrays could claim the same ones.
        if (count > elements_allowed_) throw WireError("a stream has more elements than bytes");
        // The allowance is shared by all arrays of this stream: of 100 bytes, an array of 60
        // elements leaves 40 for the rest.
        elements_allowed_ -= count;

        List elements;
        elements.reserve(count);
        while (elements.size() < count) elements.push_back(read_element());
        return elements;
    }

    /// With code 0, the code comes from the stream.
    Value ReadCustomObject(uint8_t code) {
        const CustomType* custom = StreamCustomTypes().Find(code != 0 ? code : in_.Read<uint8_t>());
        if (!custom) return {};
        // The record gets a reader over its own bytes only, so it can't run into the next entry,
        // and what it leaves unread is skipped.
        WireReader payload(in_.ReadBytes(ReadLength(in_)));
        return custom->read(payload);
    }

    WireReader in_;
    size_t elements_allowed_;
};

}  // namespace

CustomTypeRegistry& StreamCustomTypes() {
    // Being constinit, the registry is ready before any dynamic initialiser runs, so static
    // registrations elsewhere may use it in any order.
    static constinit CustomTypeRegistry registry;
    return registry;
}

// The header goes out before the value, so a WireError for text that is too long leaves a key and
// tag in `out`; drop that output.
void Serialize(const Value& value, uint8_t key, WireWriter& out, bool include_type_info) {
    if (const std::string* text = value.If<std::string>(); text && text->empty()) return;
    if (const TypedArray* array = value.If<TypedArray>()) {
        SerializeArray(*array, key, out, include_type_info);
    } else if (const Form* form = FormOf(value.Type())) {
        WriteHeader(key, out, form->tag, include_type_info);
        form->write(out, value);
    } else if (const CustomType* custom = StreamCustomTypes().Find(value.Type())) {
        WriteHeader(key, out, TypeInfo::Custom, include_type_info);
        if (include_type_info) out.Write(custom->code);
        WritePayload(out, *custom, value);
    }
}

void SerializeObject(const Value& value, uint8_t key, WireWriter& out, bool include_type_info) {
    if (value.If<float>() || value.If<Vector>() || value.If<BattleUnitId>() || value.IsSequence()) return;
    Serialize(value, key, out, include_type_info);
}

// The key is written by hand because WriteHeader leaves out a 0, and 0 is then passed so that it
// isn't written twice. Value 7 under key 3 gives the bytes 3 and 6, then the four bytes of the
// number.
Bytes SerializeInt(int32_t value, uint8_t key) {
    WireWriter out;
    out.Write(key);
    Serialize(value, 0, out);
    return out.Take();
}

// Entries have no count or frame around them, so joined pieces form one stream, provided that
// their keys differ.
Bytes MergeByteArray(std::initializer_list<Bytes> arrays) {
    WireWriter out;
    for (const Bytes& array : arrays) out.WriteBytes(array);
    return out.Take();
}

void Deserialize(std::span<const uint8_t> data, ParameterTable& table) {
    // A record in the stream is read by way of its registered reader, which comes back here.
    thread_local int depth = 0;
    // Lives until the read ends, so nested calls on the same thread count on the same depth.
    const WireNesting nesting(depth);
    StreamReader(data).ReadInto(table);
}

}  // namespace vesk::VeskProtocol
