/*
 * Implements the values that messages carry, the sorted tables that hold them, and sequences whose
 * elements are built on demand. A Value pairs a type pointer with a few small bytes and a shared
 * large part; comparing and printing switch on the kind that the type gives. For a deferred
 * sequence, the counting and visiting calls go to its DeferredElements, which either builds the
 * elements for one visit or, through Whole, builds them once and keeps them. Tables keep their
 * entries in ascending key order, and a failed typed read is reported through LogMistypedKey.
 */
#include "foundation/wire/value.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "foundation/log/log.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

// Both values must already be known to hold a T, since neither pointer is checked; Equals sees to
// that by comparing the types first.
template <class T>
bool SameHeld(const Value& a, const Value& b) {
    return *a.If<T>() == *b.If<T>();
}

template <class Range, class Describe>
std::string JoinEach(const Range& range, Describe describe) {
    std::vector<std::string> pieces;
    for (const auto& element : range) pieces.push_back(describe(element));
    return Join(pieces, ", ");
}

std::string ElementsText(const Value& sequence) {
    return "[" + JoinEach(sequence.Elements(), [](const Value& element) { return element.ToString(); }) + "]";
}

std::string MapText(const ValueMap& map) {
    return "map{" + JoinEach(map, [](const auto& pair) { return Format("{0}: {1}", pair.first, pair.second); }) + "}";
}

// An element that is not a table is skipped without a call to Row, so a table, a number and a
// table reach the reader as two rows.
void ReadTables(std::span<const Value> elements, EntryReader& reader) {
    for (const Value& element : elements) {
        const auto* table = element.If<ParameterTable>();
        if (!table) continue;
        reader.Row();
        for (const auto& [key, value] : *table) reader.Entry(key, value);
    }
}

/// How the log shows what a failed read leaves its caller with.
std::string DefaultText(const Value& empty) {
    if (empty.Kind() == ValueKind::Bool) return "False";
    if (empty.Kind() == ValueKind::Custom) return empty.Type().text(empty);
    // This leans on the order of ValueKind: whatever stands before Text, except null, shows as 0.
    // Null and text show as nothing.
    return empty.Kind() < ValueKind::Text && !empty.IsNull() ? "0" : "";
}

}  // namespace

// A null pointer becomes the null value, because building a std::string from it would be
// undefined.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value& Value::operator=(Value&& other) noexcept {
    // The source is left as the null value. Moving a value onto itself also works: the exchange
    // puts the old type back, and memmove allows the two ranges to be the same.
    type_ = std::exchange(other.type_, &kValueType<std::nullptr_t>);
    std::memmove(small_, other.small_, kSmallSize);
    large_ = std::move(other.large_);
    return *this;
}

// With an element type the value is a typed array, without one a plain list. Either way large_
// points to the DeferredElements, so code that casts it back must first ask IsSequence and
// IsDeferred.
Value Value::Deferred(std::shared_ptr<const DeferredElements> elements, const ValueType* element_type) {
    Value value;
    value.type_ = element_type ? &kValueType<TypedArray> : &kValueType<List>;
    value.small_[0] = std::byte{1};
    value.large_ = std::move(elements);
    return value;
}

// A deferred sequence gives its count without a call to Elements. A value that is no sequence has
// 0 elements.
size_t Value::ElementCount() const {
    if (IsSequence() && IsDeferred()) return static_cast<const DeferredElements*>(large_.get())->Count();
    return Elements().size();
}

void Value::ForFirstElements(size_t count, const std::function<void(const Value&)>& visit) const {
    if (IsSequence() && IsDeferred()) return static_cast<const DeferredElements*>(large_.get())->ForFirst(count, visit);
    const std::span<const Value> elements = Elements();
    for (const Value& element : elements.first(std::min(count, elements.size()))) visit(element);
}

Value NumberEntry::ToValue() const {
    // clang-format off
    switch (kind) {
        case ValueKind::Bool: return *As<bool>();
        case ValueKind::Byte: return *As<uint8_t>();
        case ValueKind::Short: return *As<int16_t>();
        case ValueKind::Int: return *As<int32_t>();
        case ValueKind::Long: return *As<int64_t>();
        case ValueKind::Float: return *As<float>();
        case ValueKind::Double: return *As<double>();
        // A kind that is not a plain number or a bool becomes the null value.
        default: return {};
    }
    // clang-format on
}

// Spells out a batch of rows with the same keys as single calls: the keys come from the first row,
// the values from At. Two rows of three entries make two calls of Row and six of Entry.
void EntryReader::NumberRows(const AlikeNumberRows& rows) {
    for (size_t row = 0; row < rows.count; ++row) {
        Row();
        for (const NumberEntry& entry : rows.first) Entry(entry.key, rows.At(row, entry).ToValue());
    }
}

void Value::ForFirstRows(size_t count, EntryReader& reader) const {
    if (IsSequence() && IsDeferred())
        return static_cast<const DeferredElements*>(large_.get())->ForFirstRows(count, reader);
    // For a value that is no sequence the span is empty, so the reader is never called. Asking for
    // 10 rows of 3 reads 3.
    const std::span<const Value> elements = Elements();
    ReadTables(elements.first(std::min(count, elements.size())), reader);
}

bool Value::FirstToCut() const {
    return !IsSequence() || !IsDeferred() || static_cast<const DeferredElements*>(large_.get())->FirstToCut();
}

void DeferredElements::ForFirst(size_t count, const std::function<void(const Value&)>& visit) const {
    // The limit is needed because taking more elements from a span than it has is undefined.
    count = std::min(count, count_);
    if (built_whole_) {
        for (const Value& element : std::span<const Value>(built_.elements).first(count)) visit(element);
    } else {
        // Each is let go once it is read: the rows of a long list are never all held at once.
        Build(count, [&](Value&& element) { visit(element); });
    }
}

void DeferredElements::ForFirstRows(size_t count, EntryReader& reader) const {
    count = std::min(count, count_);
    if (built_whole_) {
        ReadTables(std::span<const Value>(built_.elements).first(count), reader);
    } else {
        ReadRows(count, reader);
    }
}

const TypedArray& DeferredElements::Whole() const {
    // The first test spares the lock once the array is finished. The second is needed because
    // another thread may have finished it while this one waited.
    if (built_whole_) return built_;
    const std::scoped_lock lock(building_);
    if (!built_whole_) {
        built_.elements.reserve(count_);
        Build(count_, [&](Value&& element) { built_.elements.push_back(std::move(element)); });
        // Set last, since ForFirst, ForFirstRows and the test above read the array without the
        // lock once they see this flag.
        built_whole_ = true;
    }
    return built_;
}

// Whatever is no sequence gives an empty span, so callers can loop without asking for the kind.
// The span only points at the elements and must not outlive what holds them.
std::span<const Value> Value::Elements() const {
    if (const List* list = If<List>()) return *list;
    if (const TypedArray* array = If<TypedArray>()) return array->elements;
    return {};
}

bool Value::Equals(const Value& other) const {
    // Values of different types are never equal, even when the numbers agree: an int32_t 5 differs
    // from an int64_t 5. The check also makes the typed reads below valid.
    if (type_ != other.type_) return false;
    // clang-format off
    switch (Kind()) {
        case ValueKind::Null: return true;
        case ValueKind::Bool: return SameHeld<bool>(*this, other);
        case ValueKind::Byte: return SameHeld<uint8_t>(*this, other);
        case ValueKind::Short: return SameHeld<int16_t>(*this, other);
        case ValueKind::Int: return SameHeld<int32_t>(*this, other);
        case ValueKind::Long: return SameHeld<int64_t>(*this, other);
        case ValueKind::Float: return SameHeld<float>(*this, other);
        case ValueKind::Double: return SameHeld<double>(*this, other);
        case ValueKind::Text: return SameHeld<std::string>(*this, other);
        case ValueKind::Custom: return type_->equal(*this, other);
        case ValueKind::Table: return SameHeld<ParameterTable>(*this, other);
        case ValueKind::Map: return SameHeld<ValueMap>(*this, other);
        case ValueKind::List: return SameHeld<List>(*this, other);
        case ValueKind::Array: return SameHeld<TypedArray>(*this, other);
    }
    // clang-format on
    return false;
}

// The suffix tells number types apart: 5 is an int32_t, 5u8 a byte and 5i64 an int64_t. Elements
// and entries are printed through their own ToString, so nested values work the same way.
std::string Value::ToString() const {
    // clang-format off
    switch (Kind()) {
        case ValueKind::Null: return "null";
        case ValueKind::Bool: return *If<bool>() ? "true" : "false";
        case ValueKind::Byte: return Format("{0}u8", *If<uint8_t>());
        case ValueKind::Short: return Format("{0}i16", *If<int16_t>());
        case ValueKind::Int: return ToText(*If<int32_t>());
        case ValueKind::Long: return Format("{0}i64", *If<int64_t>());
        case ValueKind::Float: return Format("{0}f32", *If<float>());
        case ValueKind::Double: return Format("{0}f64", *If<double>());
        case ValueKind::Text: return Format("\"{0}\"", *If<std::string>());
        case ValueKind::Custom: return Format("{0}({1})", type_->name, type_->text(*this));
        case ValueKind::Table: return If<ParameterTable>()->ToString();
        case ValueKind::Map: return MapText(*If<ValueMap>());
        case ValueKind::List: return ElementsText(*this);
        case ValueKind::Array: return std::string(If<TypedArray>()->element_type->name) + ElementsText(*this);
    }
    // clang-format on
    return {};
}

std::ostream& Value::Print(std::ostream& out) const {
    return out << ToString();
}

ParameterTable::ParameterTable(std::initializer_list<Entry> entries) {
    Reserve(entries.size());
    // Set rather than Add, so the last of several entries with the same key wins.
    for (const auto& [key, value] : entries) Set(key, value);
}

// The old entry must go first, because Add refuses a key that is present. The value is taken by
// copy or move before that, so it may come from this same table.
ParameterTable& ParameterTable::Set(TableKey key, Value value) {
    Remove(key);
    Add(key, std::move(value));
    return *this;
}

bool ParameterTable::Add(TableKey key, Value value) {
    // Searches from the back, so adding keys in ascending order costs one comparison each. With
    // keys 1, 3 and 5, a new 4 stops at 5 and goes in before it; a new 3 stops at the old 3 and is
    // refused, leaving the table unchanged.
    auto place = entries_.end();
    while (place != entries_.begin() && std::prev(place)->key >= key) --place;
    if (place != entries_.end() && place->key == key) return false;
    entries_.emplace(place, key, std::move(value));
    return true;
}

ParameterTable& ParameterTable::Merge(const ParameterTable& other) {
    // Set erases and inserts entries, which would break the loop below if it ran over this very
    // table. For shared keys the value from the other table wins.
    if (&other == this) return *this;
    for (const auto& [key, value] : other) Set(key, value);
    return *this;
}

void ParameterTable::Remove(TableKey key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

const Value& ParameterTable::operator[](TableKey key) const {
    // One shared null stands for each missing key, so the result can't tell a missing entry from
    // one that holds null; Find can. A reference to a real entry lasts only until the table
    // changes.
    static const Value null;
    const Value* entry = Find(key);
    return entry ? *entry : null;
}

std::vector<ParameterTable> ParameterTable::Rows(TableKey key) const {
    return ListOf<ParameterTable>(key);
}

std::string ParameterTable::ToString() const {
    return "{" + JoinEach(entries_, [](const Entry& entry) { return Format("{0}: {1}", entry.key, entry.value); }) +
           "}";
}

void ParameterTable::LogMismatch(TableKey key, const Value& expected) const {
    // A missing key is reported as found null, by way of the operator above.
    LogMistypedKey(key, expected.Type().name, expected, (*this)[key]);
}

// The field after ValueType shows the default the caller is left with, such as False for a bool;
// the wanted and found type names come last.
void LogMistypedKey(TableKey key, std::string_view wanted, const Value& empty, const Value& found) {
    LogWarning("读取Dic失败. key={0},ValueType={1},{2}", key, DefaultText(empty),
               Format("expected {0}, found {1}", wanted, found.Type().name));
}

}  // namespace vesk
