#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/wire/value.h"
#include "shared/codes/event_codes.h"
#include "shared/codes/operation_codes.h"
#include "shared/model/record.h"

// Every push, request and response is declared once, in `shared/protocol/messages/`, as a record that carries its code.
// The client's handler takes the declared type and the sandbox builds it, so the two can't disagree on a key or a
// width.
//
//     namespace vesk::push {
//     struct 福利_签到_奖励列表 {
//         VESK_MESSAGE(SubEventCode, 福利_签到_奖励列表);
//         VESK_FIELD(1, std::vector<CheckinDay>, Days);  // a list of tables, each a record
//         VESK_FIELD(2, uint8_t, CheckinAmount);
//     };
//     }
//
// The struct's name is the code's member, so a misspelling does not compile. Where two codes of one kind share a
// name, `VESK_MESSAGE_AS(Name, code)` gives the code apart. Where one code has several forms, told apart by a key, the
// return code or the connection, each further form is `VESK_MESSAGE_FORM(Name, Message)` and takes the code of the
// message that it names. `scripts/message-rules`, which `./check` runs, fails on a name, or a code, that is declared
// twice among the pushes, the requests or the responses.
//
// A field may be anything that a Value holds, an enumeration, a record (a nested table), a `std::vector` of either (a
// list), an `ArrayList` (a typed array), a `std::map` (a map), a `std::optional` of any of them (the key may be
// absent), or a `Value` (any type, for a key that comes in several forms).
//
// A list of records from a server is read as far as its bound, `kMostOutsideRows`, and the rest is not built; the cut
// is logged once, with its count. A list whose bound is another says so where it is declared, with its reason:
//
//     /// More places than any stall has are not shown.
//     using TradeStallSlots = AtMost<TradeStallSlotRow, 100>;

#define VESK_MESSAGE(Kind, Name) VESK_MESSAGE_AS(Name, Kind::Name)

#define VESK_MESSAGE_AS(Name, code) \
    VESK_RECORD(Name);              \
    static constexpr auto kCode = code

/// A message whose keys begin with a record's, for two messages that share theirs.
#define VESK_DERIVED_MESSAGE_AS(Name, Base, code) \
    VESK_DERIVED_RECORD(Name, Base);              \
    static constexpr auto kCode = code

/// For a message whose keys are data rather than codes: its whole table is `Entries`, a map from each key (such as a
/// map's id) to a value of the type given.
#define VESK_KEYED_ENTRIES(Key, ...) \
    using EntryKey = Key;            \
    std::map<Key, __VA_ARGS__> Entries

/// Another form of the code of `Message`, which is declared before it.
#define VESK_MESSAGE_FORM(Name, Message) VESK_MESSAGE_AS(Name, Message::kCode)
#define VESK_DERIVED_MESSAGE_FORM(Name, Base, Message) VESK_DERIVED_MESSAGE_AS(Name, Base, Message::kCode)

namespace vesk {

/// A list that travels as a typed array, whose elements' type goes once.
template <class T>
struct ArrayList : std::vector<T> {
    using std::vector<T>::vector;
    ArrayList(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

/// A list that reads at most `Most` of what a server sent, where the shared bound does not fit it: more for a list that
/// rightly holds more, fewer for one of which no more are shown, and any for a list of texts, which it leaves whole.
template <class T, size_t Most>
struct AtMost : std::vector<T> {
    // A shorter list from the wire is built whole, and so would have its cut told by each of its readers.
    static_assert(Most > kMostBuiltAtOnce);
    using std::vector<T>::vector;
    AtMost(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
    static constexpr size_t kMost = Most;
};

template <class T>
concept DeclaredMessage = Record<T> && requires { T::kCode; };

template <class T>
concept DeclaredPush = DeclaredMessage<T> && (std::same_as<std::remove_cv_t<decltype(T::kCode)>, SubEventCode> ||
                                              std::same_as<std::remove_cv_t<decltype(T::kCode)>, EventCode>);

/// A request, or the response to an operation: both carry an operation's code.
template <class T>
concept DeclaredRequest =
    DeclaredMessage<T> && (std::same_as<std::remove_cv_t<decltype(T::kCode)>, OperationEventCode> ||
                           std::same_as<std::remove_cv_t<decltype(T::kCode)>, OperationCode>);

namespace MessageContract {
namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsArrayList : std::false_type {};
template <class T>
struct IsArrayList<ArrayList<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T, size_t Most>
struct IsVector<AtMost<T, Most>> : std::true_type {};

/// A record that travels as a table of its coded fields; one that is also a custom value travels as that value.
template <class T>
concept TableRecord = Record<T> && !CustomValue<T>;

/// Vectors that a Value holds as they are (a list of values, a map).
template <class T>
inline constexpr bool kIsHeldVector = std::same_as<T, List> || std::same_as<T, ValueMap>;

/// The most elements that a list field reads of what a server sent: its own bound, or the shared one for records.
template <class T>
constexpr size_t MostRead() {
    if constexpr (requires { T::kMost; }) {
        return T::kMost;
    } else if constexpr (Record<typename T::value_type>) {
        return kMostOutsideRows;
    } else {
        return SIZE_MAX;
    }
}

/// Names a list in the line that logs its cut: its message, if its record is one, and its field.
struct ListName {
    std::string (*message)() = nullptr;
    std::string_view field;
};

void LogCut(const ListName& list, size_t count, size_t most);

[[noreturn]] void ThrowWrong(TableKey key, std::string_view expected, const Value& found);
[[noreturn]] void ThrowUnexpected(TableKey key);
[[noreturn]] void ThrowMissing(TableKey key, std::string_view expected);

/// For diagnostics: what a field of this type wants.
template <class T>
std::string_view Expected() {
    if constexpr (IsOptional<T>::value) {
        return Expected<typename T::value_type>();
    } else if constexpr (TableRecord<T> || std::same_as<T, ParameterTable>) {
        return "table";
    } else if constexpr (IsMap<T>::value) {
        return "map";
    } else if constexpr ((IsVector<T>::value || IsArrayList<T>::value) && !kIsHeldVector<T>) {
        return "list";
    } else if constexpr (std::same_as<T, Value>) {
        return "any";
    } else {
        return Value(T{}).Type().name;
    }
}

/// For diagnostics: the default of a field of this type, as a value; null for a table, a map, a list or an optional.
template <class T>
Value Empty() {
    if constexpr (IsOptional<T>::value || TableRecord<T> || std::same_as<T, ParameterTable> || IsMap<T>::value ||
                  IsVector<T>::value || IsArrayList<T>::value || std::same_as<T, Value>) {
        return Value();
    } else {
        return Value(T{});
    }
}

/// Logs a key whose value is not of its field's type. Apart, and out of the way, so that reading a row stays short.
template <class Field>
[[gnu::cold, gnu::noinline]] void LogMistyped(TableKey key, const Value& found) {
    LogMistypedKey(key, Expected<Field>(), Empty<Field>(), found);
}

}  // namespace detail

template <Record R>
ParameterTable Write(const R& record);
template <Record R>
bool ReadInto(const ParameterTable& table, R& record);
template <Record R>
void ReadExactInto(const ParameterTable& table, R& record);

namespace detail {
template <class Records>
class RecordRows;
}  // namespace detail

/// A field as it travels.
template <class T>
Value ToValue(const T& field) {
    using namespace detail;
    if constexpr (detail::TableRecord<T>) {
        return Write(field);
    } else if constexpr (IsArrayList<T>::value) {
        return ArrayOf(static_cast<const std::vector<typename T::value_type>&>(field));
    } else if constexpr (IsMap<T>::value) {
        ValueMap map;
        for (const auto& [key, mapped] : field) map.emplace_back(ToValue(key), ToValue(mapped));
        return map;
    } else if constexpr (IsVector<T>::value && !kIsHeldVector<T>) {
        List elements;
        elements.reserve(field.size());
        for (const auto& element : field) elements.push_back(ToValue(element));
        return elements;
    } else {
        return Value(field);
    }
}

// Reading what a server sent: a value of another type is logged and leaves the field as it was. In a list, each element
// of another type, and each null, is skipped.

/// Sets `field` from `value` if it has the field's type; returns false (without logging) if it has not. A list that is
/// cut is logged, once, under the name `list`.
template <class T>
bool FromValue(const Value& value, T& field, const detail::ListName& list = {}) {
    using namespace detail;
    if constexpr (std::same_as<T, Value>) {
        field = value;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        if (!FromValue(value, inner, list)) return false;
        field = std::move(inner);
        return true;
    } else if constexpr (TableRecord<T>) {
        if (value.IsNull()) return field = T{}, true;
        const auto* table = value.If<ParameterTable>();
        if (!table) return false;
        T record{};
        ReadInto(*table, record);
        field = std::move(record);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (value.IsNull()) return field = T{}, true;
        const auto* map = value.If<ValueMap>();
        if (!map) return false;
        field.clear();
        for (const auto& [key, mapped] : *map) {
            typename T::key_type k{};
            typename T::mapped_type v{};
            if (FromValue(key, k) && FromValue(mapped, v)) field.insert_or_assign(std::move(k), std::move(v));
        }
        return true;
    } else if constexpr ((IsVector<T>::value || IsArrayList<T>::value) && !kIsHeldVector<T>) {
        if (value.IsNull()) return field = T{}, true;
        if (!value.IsSequence()) return false;
        constexpr size_t most = MostRead<T>();
        const size_t count = value.ElementCount();
        if (count > most && value.FirstToCut()) LogCut(list, count, most);
        field.clear();
        field.reserve(std::min(count, most));
        using Element = typename T::value_type;
        if constexpr (TableRecord<Element>) {
            // Each row is read from the table that it travels as, and the rest (a null among them) stand for nothing.
            RecordRows<T> rows(field);
            value.ForFirstRows(most, rows);
        } else {
            value.ForFirstElements(most, [&](const Value& element) {
                Element item{};
                // A null element stands for nothing, as in `ListOf`, even where a key that is null reads as empty.
                if (!element.IsNull() && FromValue(element, item)) field.push_back(std::move(item));
            });
        }
        return true;
    } else {
        if (kIsNullable<T> && value.IsNull()) return field = T{}, true;
        std::optional<T> exact = value.As<T>();
        if (!exact) return false;
        field = std::move(*exact);
        return true;
    }
}

namespace detail {

/// Reads the entry of the field of key `Code`, as `ReadInto` does.
template <Record R, int Code>
bool ReadField(const Value& entry, R& record) {
    bool read = true;
    ForEachField(record, [&]<int FieldCode, class Field>(FieldInfo<FieldCode> info, Field& field) {
        if constexpr (FieldCode == Code) {
            const auto message = [] {
                if constexpr (requires { R::kCode; }) {
                    return EnumName(R::kCode);
                } else {
                    return std::string();
                }
            };
            if (!FromValue(entry, field, {message, info.name})) {
                LogMistyped<Field>(static_cast<uint8_t>(Code), entry);
                read = false;
            }
        }
    });
    return read;
}

/// A record's fields by their keys, so that a row is read entry by entry: most rows carry a few of their fields.
template <Record R>
class FieldReaders {
public:
    static const FieldReaders& Of() {
        static const FieldReaders readers;
        return readers;
    }
    bool (*operator[](TableKey key) const)(const Value&, R&) { return by_key_[key]; }

    /// Where the numbers of rows that are alike go in their records, found once for them all.
    class NumberPlan {
    public:
        NumberPlan(const FieldReaders& readers, const AlikeNumberRows& rows) : readers_(readers), rows_(rows) {
            for (const NumberEntry& entry : rows.first) {
                const NumberSlot slot = readers.numbers_[entry.key];
                const bool straight = slot.kind == entry.kind && slot.kind != ValueKind::Null;
                steps_[planned_++] = {&entry, slot.offset, straight ? slot.width : uint8_t{0}};
            }
        }
        /// Reads the rows into `records`, one each, as `ReadInto` reads their values: a number of exactly its field's
        /// width, into a field of a number or an enumeration, straight from its bytes.
        void Read(R* records) const {
            const std::span<const Step> steps = std::span(steps_).first(planned_);
            const size_t stride = rows_.stride;
            for (size_t row = 0; row < rows_.count; ++row) {
                R& record = records[row];
                auto* const bytes = reinterpret_cast<std::byte*>(&record);
                for (const Step& step : steps) {
                    std::byte* const field = bytes + step.offset;
                    const uint8_t* const number = step.entry->bytes + row * stride;
                    // clang-format off
                    switch (step.width) {
                        case 0: readers_.ReadNumberValue(rows_.At(row, *step.entry), record); break;
                        case 1: std::memcpy(field, number, 1); break;
                        case 2: std::memcpy(field, number, 2); break;
                        case 4: std::memcpy(field, number, 4); break;
                        default: std::memcpy(field, number, 8); break;
                    }
                    // clang-format on
                }
            }
        }

    private:
        /// Where the number of an entry goes in each row's record; of width 0, it is read as a value.
        struct Step {
            const NumberEntry* entry;
            uint16_t offset;
            uint8_t width;
        };

        const FieldReaders& readers_;
        const AlikeNumberRows& rows_;
        std::array<Step, 128> steps_;
        size_t planned_ = 0;
    };

private:
    /// Apart, so that reading a number in place stays short.
    [[gnu::noinline]] bool ReadNumberValue(const NumberEntry& entry, R& record) const {
        const auto read = by_key_[entry.key];
        return !read || read(entry.ToValue(), record);
    }

    /// Where a field that takes a number as it travels lies in its record. Not for a bool, which is read from any
    /// byte.
    struct NumberSlot {
        ValueKind kind = ValueKind::Null;
        uint8_t width = 0;
        uint16_t offset = 0;
    };

    FieldReaders() {
        R probe{};
        ForEachField(probe, [&]<int Code, class Field>(FieldInfo<Code>, Field& field) {
            if constexpr (Code != kNoWireCode) {
                by_key_[static_cast<uint8_t>(Code)] = &ReadField<R, Code>;
                using Number = typename std::conditional_t<std::is_enum_v<Field>, std::underlying_type<Field>,
                                                           std::type_identity<Field>>::type;
                if constexpr (std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) {
                    const auto offset =
                        reinterpret_cast<const std::byte*>(&field) - reinterpret_cast<const std::byte*>(&probe);
                    static_assert(sizeof(R) <= UINT16_MAX);
                    numbers_[static_cast<uint8_t>(Code)] = {kValueType<Number>.kind, sizeof(Number),
                                                            static_cast<uint16_t>(offset)};
                }
            }
        });
    }

    std::array<bool (*)(const Value&, R&), 256> by_key_{};
    std::array<NumberSlot, 256> numbers_{};
};

/// Reads one entry of a table into `record`, as `ReadInto` does.
template <Record R>
bool ReadEntry(TableKey key, const Value& value, R& record, const FieldReaders<R>& readers) {
    if constexpr (requires { typename R::EntryKey; }) {
        // An entry of another type is skipped without a word, as an element of a list is.
        typename decltype(record.Entries)::mapped_type entry{};
        if (FromValue(value, entry)) {
            record.Entries.insert_or_assign(static_cast<typename R::EntryKey>(key), std::move(entry));
        }
    }
    const auto read = readers[key];
    return !read || read(value, record);
}

/// Reads the rows of a list into records, one for each table, as they come.
template <class Records>
class RecordRows final : public EntryReader {
public:
    explicit RecordRows(Records& records) : records_(records) {}
    void Row() override { record_ = &records_.emplace_back(); }
    void Entry(TableKey key, const Value& value) override { ReadEntry(key, value, *record_, readers_); }
    void NumberRows(const AlikeNumberRows& rows) override {
        if constexpr (requires { typename R::EntryKey; }) {
            EntryReader::NumberRows(rows);
        } else {
            const size_t made = records_.size();
            records_.resize(made + rows.count);
            const typename FieldReaders<R>::NumberPlan plan(readers_, rows);
            plan.Read(records_.data() + made);
        }
    }

private:
    using R = typename Records::value_type;
    Records& records_;
    R* record_ = nullptr;
    const FieldReaders<R>& readers_ = FieldReaders<R>::Of();
};

}  // namespace detail

/// The fields whose keys the table has. A missing key leaves its field's default; one of another type is logged and
/// leaves it too, and the rest are read all the same. False if there was one of another type.
template <Record R>
bool ReadInto(const ParameterTable& table, R& record) {
    bool whole = true;
    const auto& readers = detail::FieldReaders<R>::Of();
    for (const auto& [key, value] : table) whole = detail::ReadEntry(key, value, record, readers) && whole;
    return whole;
}

/// What a server sent, as the declared type.
template <Record R>
R Read(const ParameterTable& table) {
    R record{};
    ReadInto(table, record);
    return record;
}

/// For a message that changes nothing unless it can be read whole: none if a key that the table has is of another
/// type than its field (which is logged). A missing key still leaves its field's default.
template <Record R>
std::optional<R> ReadWhole(const ParameterTable& table) {
    R record{};
    if (!ReadInto(table, record)) return std::nullopt;
    return record;
}

// Reading what a client sent, in the sandbox: every key that is not optional must be there with exactly its type, and
// no other key may be. Anything else is a WireError that names the key.

template <class T>
void FromValueExact(TableKey key, const Value& value, T& field) {
    using namespace detail;
    if constexpr (std::same_as<T, Value>) {
        field = value;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        FromValueExact(key, value, inner);
        field = std::move(inner);
    } else if constexpr (TableRecord<T>) {
        const auto* table = value.If<ParameterTable>();
        if (!table) ThrowWrong(key, "table", value);
        ReadExactInto(*table, field);
    } else if constexpr (IsMap<T>::value) {
        const auto* map = value.If<ValueMap>();
        if (!map) ThrowWrong(key, "map", value);
        for (const auto& [k, v] : *map) {
            typename T::key_type typed_key{};
            typename T::mapped_type typed_value{};
            FromValueExact(key, k, typed_key);
            FromValueExact(key, v, typed_value);
            field.insert_or_assign(std::move(typed_key), std::move(typed_value));
        }
    } else if constexpr ((IsVector<T>::value || IsArrayList<T>::value) && !kIsHeldVector<T>) {
        if (!value.IsNull() && !value.IsSequence()) ThrowWrong(key, "list", value);
        for (const Value& element : value.Elements()) {
            typename T::value_type item{};
            FromValueExact(key, element, item);
            field.push_back(std::move(item));
        }
    } else {
        if (kIsNullable<T> && value.IsNull()) return void(field = T{});
        std::optional<T> exact = value.As<T>();
        if (!exact) ThrowWrong(key, Expected<T>(), value);
        field = std::move(*exact);
    }
}

template <Record R>
void ReadExactInto(const ParameterTable& table, R& record) {
    if constexpr (requires { typename R::EntryKey; }) {
        for (const auto& [key, value] : table) {
            typename decltype(record.Entries)::mapped_type entry{};
            FromValueExact(key, value, entry);
            record.Entries.insert_or_assign(static_cast<typename R::EntryKey>(key), std::move(entry));
        }
        return;
    }
    size_t known = 0;
    ForEachField(record, [&]<int Code, class Field>(FieldInfo<Code>, Field& field) {
        if constexpr (Code != kNoWireCode) {
            const auto key = static_cast<uint8_t>(Code);
            const Value* entry = table.Find(key);
            if (!entry) {
                if constexpr (!detail::IsOptional<Field>::value) detail::ThrowMissing(key, detail::Expected<Field>());
                return;
            }
            ++known;
            FromValueExact(key, *entry, field);
        }
    });
    if (known == table.size()) return;
    for (const auto& entry : table) {
        bool declared = false;
        ForEachField(record, [&]<int Code>(FieldInfo<Code>, const auto&) { declared |= Code == entry.key; });
        if (!declared) detail::ThrowUnexpected(entry.key);
    }
}

/// What a client sent, as the declared type, or else a WireError.
template <Record R>
R ReadExact(const ParameterTable& table) {
    R record{};
    ReadExactInto(table, record);
    return record;
}

/// One entry for each coded field; an empty optional is left out.
template <Record R>
ParameterTable Write(const R& record) {
    ParameterTable table;
    if constexpr (requires { typename R::EntryKey; }) {
        for (const auto& [key, entry] : record.Entries) table.Add(static_cast<uint8_t>(key), ToValue(entry));
    }
    ForEachField(record, [&]<int Code, class Field>(FieldInfo<Code>, const Field& field) {
        if constexpr (Code != kNoWireCode) {
            if constexpr (detail::IsOptional<Field>::value) {
                if (field) table.Add(static_cast<uint8_t>(Code), ToValue(*field));
            } else {
                table.Add(static_cast<uint8_t>(Code), ToValue(field));
            }
        }
    });
    return table;
}

}  // namespace MessageContract
}  // namespace vesk
