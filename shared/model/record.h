#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/wire/value.h"

// A record is a plain struct that declares each field once. Its parameter table, its stream form and its JSON all come
// from that declaration.
//
//     struct TitleEntity : EntityBase {
//         VESK_DERIVED_RECORD(TitleEntity, EntityBase);
//         VESK_FIELD(2, std::string, Title);                   // travels under key 2
//         VESK_FIELD(6, DateTime, CreatedAt, DateTime::Now());  // with a first value
//         bool Seen = false;                                   // never travels
//     };
//
// A record's text is a std::string, so absent text is empty text.

#define VESK_RECORD(Name) VESK_DERIVED_RECORD(Name, void)

#define VESK_DERIVED_RECORD(Name, Base)              \
    using RecordBase = Base;                         \
    enum { kFirstField = __COUNTER__ + 1 };          \
    static void VisitField(); /* hides the base's */ \
    bool operator==(const Name&) const = default

/// A field with a wire code. A code that is used twice does not compile.
#define VESK_FIELD(code, Type, Name, ...) \
    struct WireCode##code {};             \
    VESK_DECLARE_FIELD(code, Type, Name, __VA_ARGS__)

/// A field without one: a stream knows it by its position, JSON by its name, and a parameter table not at all.
#define VESK_MEMBER(Type, Name, ...) VESK_DECLARE_FIELD(::vesk::kNoWireCode, Type, Name, __VA_ARGS__)

#define VESK_DECLARE_FIELD(code, Type, Name, ...)                                                    \
    static void VisitField(::vesk::FieldIndex<__COUNTER__ - kFirstField>, auto& self, auto& visit) { \
        visit(::vesk::FieldInfo<code>{#Name}, self.Name);                                            \
    }                                                                                                \
    Type Name {                                                                                      \
        __VA_ARGS__                                                                                  \
    }

namespace vesk {

inline constexpr int kNoWireCode = -1;

template <int Index>
struct FieldIndex {};

template <int Code>
struct FieldInfo {
    const char* name;
};

template <class T>
concept Record = requires { typename T::RecordBase; };

/// Calls `visit(FieldInfo, field)` for the record's own fields in declared order, then for those of its base.
template <class Class = void, int Index = 0, Record R, class Visit>
void ForEachField(R& record, Visit&& visit) {
    using Owner = std::conditional_t<std::is_void_v<Class>, R, Class>;
    if constexpr (requires { Owner::VisitField(FieldIndex<Index>{}, record, visit); }) {
        Owner::VisitField(FieldIndex<Index>{}, record, visit);
        ForEachField<Owner, Index + 1>(record, visit);
    } else if constexpr (!std::is_void_v<typename Owner::RecordBase>) {
        ForEachField<typename Owner::RecordBase>(record, visit);
    }
}

/// For diagnostics: `Hp: 1, HpMax: 2`.
template <Record R>
std::string DescribeFields(const R& record) {
    std::string text;
    ForEachField(record, [&](auto info, const auto& field) {
        text.append(text.empty() ? "" : ", ").append(info.name).append(": ").append(Value(field).ToString());
    });
    return text;
}

}  // namespace vesk
