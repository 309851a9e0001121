#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "foundation/wire/value.h"

namespace vesk::sandbox {

/// A request whose keys, types or values no sound client would send.
struct Rejection : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads keys 1, 2, … as exactly the types asked for.
class ArgumentReader {
public:
    /// Rejects a table that has any key but the first `count`.
    ArgumentReader(const ParameterTable& table, size_t count);

    template <class T>
    T Next() {
        ++key_;
        return Read(std::type_identity<T>());
    }

private:
    template <class T>
    T Read(std::type_identity<T>) const {
        if (const Value* entry = table_.Find(key_)) {
            if (kIsNullable<T> && entry->IsNull()) return T{};
            if (std::optional<T> value = entry->As<T>()) return *std::move(value);
        }
        Reject(T{});
    }
    template <class T>
    std::optional<T> Read(std::type_identity<std::optional<T>>) const {
        return table_.Contains(key_) ? std::optional(Read(std::type_identity<T>())) : std::nullopt;
    }
    [[noreturn]] void Reject(const Value& expected) const;

    const ParameterTable& table_;
    uint8_t key_ = 0;
};

template <class Subject>
using Handler = std::function<void(Subject&, const ParameterTable&)>;

/// Makes a handler whose signature is the request's form: after the subject, one parameter a key. A `std::optional`
/// may be absent, and a `Value` may be of any type.
template <class Subject, class... Arguments>
Handler<Subject> WithTypedArguments(std::function<void(Subject&, Arguments...)> handler) {
    return [handler = std::move(handler)](Subject& subject, const ParameterTable& table) {
        [[maybe_unused]] ArgumentReader reader(table, sizeof...(Arguments));
        std::apply(handler, std::tuple<Subject&, std::remove_cvref_t<Arguments>...>{
                                subject, reader.Next<std::remove_cvref_t<Arguments>>()...});
    };
}

}  // namespace vesk::sandbox
