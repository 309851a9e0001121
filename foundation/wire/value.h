#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// What travels between client and server: values, and tables of them. Widths are exact and nothing converts:
//
//     ParameterTable table{{1, uint8_t{3}}, {2, "text"}, {3, List{1, 2}}, {4, Gender::女}};
//     table.Get<uint8_t>(1);     // 3
//     table.Get<int32_t>(1);     // nothing
//     table.ListOf<int32_t>(3);  // {1, 2}

/// Lets a class of namespace vesk be a Value. It needs `==` and `ToString()`, and a registered layout to travel.
#define VESK_CUSTOM_VALUE(Type) \
    template <>                 \
    inline constexpr std::string_view kCustomName<Type> = #Type

/// The same for a class that a sender may leave out by putting null in its place.
#define VESK_NULLABLE_CUSTOM_VALUE(Type)            \
    template <>                                     \
    inline constexpr bool kIsNullable<Type> = true; \
    VESK_CUSTOM_VALUE(Type)

namespace vesk {

/// Bytes that can't be decoded, a value that can't be encoded, or a value of the wrong type.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value;
class ParameterTable;
struct TypedArray;

/// An array of values of any types. Any std::vector of values becomes one.
/// `List{List{…}}` is a copy of the inner list; a list of one list is `List{Value(List{…})}`.
using List = std::vector<Value>;
/// A map with keys of any type, in its sender's order.
using ValueMap = std::vector<std::pair<Value, Value>>;

/// The most rows that a list takes of what came from outside, where it names no bound of its own: more than any list
/// of the game holds, and few enough to be made in one frame.
inline constexpr size_t kMostOutsideRows = 500;

/// A list or array of more elements that comes from the wire is walked over and checked as it is decoded, and its
/// elements are built only as they are asked for: most readers of a long list take only its first rows.
inline constexpr size_t kMostBuiltAtOnce = 64;

class DeferredElements;
class EntryReader;

/// The numbers are the tags on the wire.
enum class ValueKind : uint8_t {
    Null,
    Bool,
    Byte,
    Short,
    Int,
    Long,
    Float,
    Double,
    Text,
    Custom,
    Table,
    Map,
    List,
    Array
};

/// There is one of these for each type that a Value can hold, so that types compare by address.
struct ValueType {
    ValueKind kind = ValueKind::Null;
    std::string_view name;
    bool (*equal)(const Value&, const Value&) = nullptr;  ///< custom types only
    std::string (*text)(const Value&) = nullptr;          ///< custom types only
};

template <class T>
inline constexpr std::string_view kCustomName{};

template <class T>
concept CustomValue = !kCustomName<T>.empty();

/// Whether null may stand where a T is expected; it then reads as an empty T.
template <class T>
inline constexpr bool kIsNullable = std::same_as<T, std::string> || std::same_as<T, ParameterTable>;
template <class T>
inline constexpr bool kIsNullable<std::vector<T>> = true;

// clang-format off
template <class T> inline constexpr ValueType kValueType{ValueKind::Null, "null"};
template <> inline constexpr ValueType kValueType<bool>{ValueKind::Bool, "bool"};
template <> inline constexpr ValueType kValueType<uint8_t>{ValueKind::Byte, "u8"};
template <> inline constexpr ValueType kValueType<int16_t>{ValueKind::Short, "i16"};
template <> inline constexpr ValueType kValueType<int32_t>{ValueKind::Int, "i32"};
template <> inline constexpr ValueType kValueType<int64_t>{ValueKind::Long, "i64"};
template <> inline constexpr ValueType kValueType<float>{ValueKind::Float, "f32"};
template <> inline constexpr ValueType kValueType<double>{ValueKind::Double, "f64"};
template <> inline constexpr ValueType kValueType<std::string>{ValueKind::Text, "text"};
template <> inline constexpr ValueType kValueType<ParameterTable>{ValueKind::Table, "table"};
template <> inline constexpr ValueType kValueType<ValueMap>{ValueKind::Map, "map"};
template <> inline constexpr ValueType kValueType<List>{ValueKind::List, "list"};
template <> inline constexpr ValueType kValueType<TypedArray>{ValueKind::Array, "array"};
// clang-format on

/// A type that a Value holds as it is.
template <class T>
concept HeldType = CustomValue<T> || kValueType<T>.kind != ValueKind::Null;

template <class T>
concept VectorType = std::same_as<T, std::vector<typename T::value_type>>;

/// Immutable, and cheap to copy: small values lie inside it and copies share the large ones.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <HeldType T>
    Value(T value) : type_(&kValueType<T>) {
        if constexpr (kFitsInside<T>) {
            new (small_) T(value);
        } else {
            large_ = std::make_shared<T>(std::move(value));
        }
    }
    Value(const char* text);
    Value(std::string_view text);
    /// An enumeration is its number, at its width.
    template <class E>
        requires std::is_enum_v<E>
    Value(E member) : Value(static_cast<std::underlying_type_t<E>>(member)) {}
    template <class T>
        requires(!HeldType<std::vector<T>>)
    Value(const std::vector<T>& elements) : Value(List(elements.begin(), elements.end())) {}
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
    /// Something that holds a value, such as a bound property, stands for that value.
    template <class T>
        requires requires(const T& holder) { holder.Get(); }
    Value(const T& holder) : Value(holder.Get()) {}

    Value(const Value&) = default;
    Value& operator=(const Value&) = default;
    Value(Value&& other) noexcept { *this = std::move(other); }
    Value& operator=(Value&& other) noexcept;

    const ValueType& Type() const { return *type_; }
    ValueKind Kind() const { return type_->kind; }
    bool IsNull() const { return Kind() == ValueKind::Null; }

    /// A list, or a typed array of `element_type`, whose elements are built when they are first asked for.
    static Value Deferred(std::shared_ptr<const DeferredElements> elements, const ValueType* element_type);

    /// The held object if it is exactly a T. It lives as long as this value.
    template <HeldType T>
    const T* If() const {
        if (type_ != &kValueType<T>) return nullptr;
        if constexpr (std::same_as<T, List> || std::same_as<T, TypedArray>) {
            if (IsDeferred()) return WholeDeferred<T>();
        }
        if constexpr (kFitsInside<T>) return std::launder(reinterpret_cast<const T*>(small_));
        return static_cast<const T*>(large_.get());
    }

    /// The value if it is exactly a T. An enumeration takes any number of its width; a std::vector takes a list or
    /// typed array whose elements all match. Null matches nothing.
    template <class T>
    std::optional<T> As() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else if constexpr (std::is_enum_v<T>) {
            const auto* number = If<std::underlying_type_t<T>>();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (VectorType<T> && !std::same_as<T, ValueMap>) {
            T elements = ListOf<typename T::value_type>();
            if (!IsSequence() || elements.size() != Elements().size()) return std::nullopt;
            return elements;
        } else {
            const T* held = If<T>();
            return held ? std::optional(*held) : std::nullopt;
        }
    }

    /// Whether it is a list or a typed array.
    bool IsSequence() const { return Kind() == ValueKind::List || Kind() == ValueKind::Array; }
    /// The elements of a list or typed array; anything else has none.
    std::span<const Value> Elements() const;
    /// How many elements there are, without building those that the decoder left for later.
    size_t ElementCount() const;
    /// Calls `visit(const Value&)` for the first `count` elements (all, if there are fewer), in order. Of a list that
    /// the decoder left for later, each is built for the call and let go after it: no more are built than those.
    void ForFirstElements(size_t count, const std::function<void(const Value&)>& visit) const;
    /// Gives `reader` each table among the first `count` elements, in order, entry by entry, and passes over the
    /// others. Of a list that the decoder left for later, the entries are read from its bytes one after another, so
    /// that a long list makes no table for any of its rows.
    void ForFirstRows(size_t count, EntryReader& reader) const;
    /// True unless this is a list from the wire whose cut was told before: however many handlers read a long list,
    /// its cut is told once.
    bool FirstToCut() const;

    /// Those elements that are exactly a T.
    template <class T>
    std::vector<T> ListOf() const {
        std::vector<T> matching;
        matching.reserve(Elements().size());
        for (const Value& element : Elements()) {
            if (std::optional<T> match = element.As<T>()) matching.push_back(std::move(*match));
        }
        return matching;
    }

    /// For diagnostics. It shows widths: `[3u8, 3i16, 3, "3"]`.
    std::string ToString() const;

    friend bool operator==(const Value& a, const Value& b) { return a.Equals(b); }
    friend std::ostream& operator<<(std::ostream& out, const Value& value) { return value.Print(out); }
    std::ostream& Print(std::ostream& out) const;

private:
    static constexpr size_t kSmallSize = 16;
    template <class T>
    static constexpr bool kFitsInside = sizeof(T) <= kSmallSize && std::is_trivially_copyable_v<T>;

    bool Equals(const Value& other) const;
    /// A list or array whose `large_` is a DeferredElements, which `small_`, otherwise unused by them, marks.
    bool IsDeferred() const { return small_[0] != std::byte{0}; }
    template <class T>
    const T* WholeDeferred() const;

    const ValueType* type_ = &kValueType<std::nullptr_t>;
    alignas(int64_t) std::byte small_[kSmallSize]{};
    std::shared_ptr<const void> large_;
};

template <CustomValue T>
inline constexpr ValueType kValueType<T>{ValueKind::Custom, kCustomName<T>,
                                         [](const Value& a, const Value& b) { return *a.If<T>() == *b.If<T>(); },
                                         [](const Value& value) { return value.If<T>()->ToString(); }};

template <CustomValue T>
std::ostream& operator<<(std::ostream& out, const T& value) {
    return Value(value).Print(out);
}

/// An array whose elements all have one type, which travels once. Make one with ArrayOf.
struct TypedArray {
    const ValueType* element_type = &kValueType<uint8_t>;
    List elements;

    bool operator==(const TypedArray&) const = default;
};

/// The elements of a long list or array that a decoder walked over and checked but did not build: a message of many
/// rows costs only the rows that its reader takes. They are built for each reader of the first of them, and once
/// and kept for a reader of them all.
class DeferredElements {
public:
    DeferredElements(size_t count, const ValueType* element_type) : count_(count) {
        if (element_type) built_.element_type = element_type;
    }
    virtual ~DeferredElements() = default;
    DeferredElements(const DeferredElements&) = delete;
    DeferredElements& operator=(const DeferredElements&) = delete;

    size_t Count() const { return count_; }
    /// True the first time only.
    bool FirstToCut() const { return !cut_.exchange(true); }
    /// Builds the first `count` elements (no more than there are) in order, for `visit` to take.
    void ForFirst(size_t count, const std::function<void(const Value&)>& visit) const;
    /// Gives `reader` the tables among the first `count` elements in order, entry by entry.
    void ForFirstRows(size_t count, EntryReader& reader) const;
    const TypedArray& Whole() const;

protected:
    /// Builds the first `count` elements, in order, and gives each to `take`.
    virtual void Build(size_t count, const std::function<void(Value&&)>& take) const = 0;
    /// Gives `reader` each table among the first `count` elements, in order, entry by entry, as it reads them; the
    /// other elements it passes over.
    virtual void ReadRows(size_t count, EntryReader& reader) const = 0;

private:
    size_t count_;
    mutable std::atomic<bool> cut_ = false;
    mutable std::mutex building_;
    mutable std::atomic<bool> built_whole_ = false;
    mutable TypedArray built_;
};

template <class T>
const T* Value::WholeDeferred() const {
    const TypedArray& whole = static_cast<const DeferredElements*>(large_.get())->Whole();
    if constexpr (std::same_as<T, List>) {
        return &whole.elements;
    } else {
        return &whole;
    }
}

template <class T>
TypedArray ArrayOf(const std::vector<T>& elements) {
    return {&Value(T{}).Type(), List(elements.begin(), elements.end())};
}
template <class T>
TypedArray ArrayOf(std::initializer_list<T> elements) {
    return ArrayOf(std::vector<T>(elements));
}

/// A key or code. It is given, and compared, as a number or as a member of an enumeration.
template <std::integral Width>
class WireCode {
public:
    constexpr WireCode(Width number = 0) : number_(number) {}
    template <class E>
        requires std::is_enum_v<E>
    constexpr WireCode(E member) : number_(static_cast<Width>(member)) {}

    constexpr operator Width() const { return number_; }
    template <class E>
        requires std::is_enum_v<E>
    constexpr explicit operator E() const {
        return static_cast<E>(number_);
    }
    template <class E>
        requires std::is_enum_v<E>
    constexpr bool operator==(E member) const {
        return number_ == static_cast<std::underlying_type_t<E>>(member);
    }
    std::string ToString() const { return std::to_string(number_); }

private:
    Width number_;
};

using TableKey = WireCode<uint8_t>;

/// An entry of a table of numbers as it is read in place: its key, its kind (a number's, or null) and the bytes of its
/// number, in the order that the machine reads them.
struct NumberEntry {
    TableKey key;
    ValueKind kind = ValueKind::Null;
    const uint8_t* bytes = nullptr;

    /// The number if it is exactly a T, as `Value::As` gives it.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    std::optional<T> As() const {
        if constexpr (std::is_enum_v<T>) {
            const auto number = As<std::underlying_type_t<T>>();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else {
            if (kind != kValueType<T>.kind || kind == ValueKind::Null) return std::nullopt;
            if constexpr (std::same_as<T, bool>) return *bytes != 0;
            T number;
            std::memcpy(&number, bytes, sizeof number);
            return number;
        }
    }
    Value ToValue() const;
};

/// Tables of numbers that are alike, as a sender writes the rows of a list: each has the entries of the first, of the
/// same keys and kinds in the same order, and lies `stride` bytes after the one before, its numbers as far into it.
struct AlikeNumberRows {
    std::span<const NumberEntry> first;
    size_t stride = 0;
    size_t count = 0;

    /// The entry of row `row` that is `entry` of the first.
    NumberEntry At(size_t row, const NumberEntry& entry) const {
        return {entry.key, entry.kind, entry.bytes + row * stride};
    }
};

/// Takes the tables of a list one entry at a time, each table begun with `Row()`.
class EntryReader {
public:
    virtual void Row() = 0;
    /// `value` lives for the call alone.
    virtual void Entry(TableKey key, const Value& value) = 0;
    /// Tables whose entries are all numbers or nulls, the rows of most long lists, alike: by default, a `Row()` and an
    /// `Entry` for each entry of each.
    virtual void NumberRows(const AlikeNumberRows& rows);

protected:
    ~EntryReader() = default;
};

/// Logs a key whose value is not of the type that a reader wants, which keeps its default: `empty`, of that type, or
/// null for a table, a list or a record. `wanted` names the type.
void LogMistypedKey(TableKey key, std::string_view wanted, const Value& empty, const Value& found);

/// Values under one-byte keys, kept in key order: the body of every message, and each row of a list in it.
class ParameterTable {
public:
    struct Entry {
        Entry(TableKey key, Value value) : key(key), value(std::move(value)) {}
        /// With the value that `make()` gives, made where the entry lies.
        template <class Make>
        Entry(TableKey key, std::in_place_t, Make& make) : key(key), value(make()) {}
        bool operator==(const Entry&) const = default;

        uint8_t key;
        Value value;
    };

    ParameterTable() = default;
    ParameterTable(std::initializer_list<Entry> entries);

    /// Adds or replaces.
    ParameterTable& Set(TableKey key, Value value);
    /// False, and no change, if the key is taken.
    bool Add(TableKey key, Value value);
    /// The same with the value that `make()` gives, which is made in its place where its key follows every key here,
    /// as a sender writes them. `make` is called once either way.
    template <class Make>
    bool AddMade(TableKey key, Make make) {
        if (!entries_.empty() && entries_.back().key >= key) return Add(key, make());
        entries_.emplace_back(key, std::in_place, make);
        return true;
    }
    /// Sets every entry of `other`.
    ParameterTable& Merge(const ParameterTable& other);
    void Remove(TableKey key);
    void Reserve(size_t count) {
        if (count > entries_.capacity()) entries_.reserve(count);
    }
    /// Removes every entry, and keeps the room that they took.
    void Clear() { entries_.clear(); }

    const Value* Find(TableKey key) const {
        for (const Entry& entry : entries_) {
            if (entry.key == key) return &entry.value;
        }
        return nullptr;
    }
    bool Contains(TableKey key) const { return Find(key) != nullptr; }
    /// Null for an absent key.
    const Value& operator[](TableKey key) const;

    /// The entry if it is exactly a T (see Value::As). An absent key gives nothing; so does an entry of another type,
    /// which is logged. Null in place of a text, list, table or record reads as an empty one.
    template <class T>
    std::optional<T> Get(TableKey key) const {
        const Value* entry = Find(key);
        if (!entry) return std::nullopt;
        if (kIsNullable<T> && entry->IsNull()) return T{};
        std::optional<T> value = entry->As<T>();
        if (!value) LogMismatch(key, T{});
        return value;
    }

    /// Like Get, with a value for when there is none.
    template <class T>
    T Read(TableKey key, T fallback = {}) const {
        return Get<T>(key).value_or(std::move(fallback));
    }

    /// The elements of a list or typed array. An absent list is empty, and elements of other types are skipped.
    template <class T>
    std::vector<T> ListOf(TableKey key) const {
        const Value& entry = (*this)[key];
        if (!entry.IsNull() && !entry.IsSequence()) LogMismatch(key, List());
        return entry.ListOf<T>();
    }
    /// The tables of a list.
    std::vector<ParameterTable> Rows(TableKey key) const;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    /// For diagnostics: `{1: 3u8, 2: "text"}`.
    std::string ToString() const;
    bool operator==(const ParameterTable&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ParameterTable& table) { return Value(table).Print(out); }

private:
    void LogMismatch(TableKey key, const Value& expected) const;

    std::vector<Entry> entries_;
};

}  // namespace vesk
