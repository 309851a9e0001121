/*
 * Makes random values for a type that is known only by its name at run time. A table maps each
 * name to a function that calls `Make` for the C++ type, and `Make` chooses its branch at compile
 * time, calling itself for the fields of compound types. The randomness comes from the source
 * passed along, so adding or reordering a draw changes what a given seed yields afterwards.
 */
#include "tests/support/client/value_source.h"

#include <limits>

#include "shared/model/avatars.h"
#include "shared/model/battles.h"
#include "shared/model/items.h"

namespace vesk::test {
namespace {

template <class T>
T Make(ValueSource& source) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::same_as<T, bool>) {
        return source.Below(2) == 0;
    } else if constexpr (std::is_enum_v<T>) {
        // May give a number that no enumerator has.
        return T{Make<std::underlying_type_t<T>>(source)};
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Small numbers are 0 to 4. One in four of the extreme draws is small too.
        if (!source.extreme || source.Below(4) == 0) return static_cast<T>(source.Below(5));
        // True for floating-point types only; integers go straight on to the ends of their range.
        if (Limits::has_quiet_NaN && source.Below(2) == 0)
            return source.OneOf(std::array{Limits::infinity(), Limits::quiet_NaN()});
        // For an unsigned type -1 wraps to the maximum: a `uint8_t` draws from 0, 255 and 255.
        return source.OneOf(std::array{Limits::lowest(), Limits::max(), T(-1)});
    } else if constexpr (std::same_as<T, std::string>) {
        if (!source.extreme) return source.OneOf(std::array{"1", "洛阳", "黄芪:2"});
        return source.OneOf(std::array<T, 5>{"", "{0}%n<color=#></color><", "../../x|:", "\xFF\xE4\xB8", T(3000, '9')});
    } else if constexpr (std::same_as<T, ObjectId>) {
        // Only two numbers besides the empty id, so that separate draws often name the same
        // object.
        return source.Below(4) == 0 ? ObjectId() : ObjectId::FromNumber(1 + source.Below(2));
    } else if constexpr (std::same_as<T, DateTime>) {
        return source.extreme ? source.OneOf(std::array{DateTime(), DateTime(9999, 1, 1)}) : DateTime(2030, 1, 1);
    } else if constexpr (std::same_as<T, BattleUnitId>) {
        if (source.extreme) return BattleUnitId::FromByte(Make<uint8_t>(source));
        return source.OneOf(std::array{BattleUnitId::R_F_1, BattleUnitId::B_B_5});
    } else if constexpr (std::same_as<T, Vector>) {
        return {Make<float>(source), Make<float>(source), Make<float>(source)};
    } else if constexpr (std::same_as<T, LandVector>) {
        return {Make<int16_t>(source), Make<int16_t>(source)};
    } else if constexpr (std::same_as<T, LandRegion>) {
        return {Make<uint8_t>(source), Make<uint8_t>(source)};
    } else if constexpr (std::same_as<T, PropRequirementItem>) {
        return {Make<int16_t>(source), Make<int32_t>(source), Make<int32_t>(source)};
    } else if constexpr (Record<T>) {
        T record;
        ForEachField(record, [&]<class Field>(auto, Field& field) { field = Make<Field>(source); });
        return record;
    } else if constexpr (VectorType<T>) {
        // None to two copies of a single element.
        return T(source.Below(3), Make<typename T::value_type>(source));
    } else {
        // What remains are the item types, a pair of `Id` and `V`.
        return {Make<decltype(T::Id)>(source), Make<decltype(T::V)>(source)};
    }
}

using Makers = std::map<std::string_view, Value (*)(ValueSource&)>;

template <class... Types>
Makers MakersOf() {
    return {{kValueType<Types>.name, [](ValueSource& source) { return Value(Make<Types>(source)); }}...};
}

const Makers kMakers =
    MakersOf<bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string, DateTime, ObjectId, Vector,
             LandVector, LandRegion, BattleUnitId, IntItem, ByteItem, IntIntItem, PropRequirementItem,
             CreatureAttribute, MmoClientItem, PropEntity, records::BattleState, Chess>();

}  // namespace

const std::vector<std::string_view>& ValueSource::TypeNames() {
    // Built on the first call. The names come in the map's sorted order, not in that of the type
    // list.
    static const std::vector<std::string_view> kNames = [] {
        std::vector<std::string_view> names;
        for (const auto& [name, make] : kMakers) names.push_back(name);
        return names;
    }();
    return kNames;
}

Value ValueSource::Draw(std::string_view type_name) {
    const auto maker = kMakers.find(type_name);
    return maker == kMakers.end() ? Value() : maker->second(*this);
}

}  // namespace vesk::test
