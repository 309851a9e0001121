#pragma once

#include "engine/binding/bindable.h"

namespace vesk {

/// Bindable objects that are found by name. The last one added under a name wins; a dead one reads as absent.
class Sources {
public:
    /// With the name that has a new source.
    static inline constinit Signal<const std::string&> Changed;

    static void Add(const std::string& name, Bindable& source);
    static Bindable* Find(const std::string& name);
};

/// Value conversions that layouts find by name. Each leaves with its owner.
class Converters {
public:
    static void Add(const std::string& name, const Owner* owner, std::function<BoundValue(const BoundValue&)> convert);
    /// Nothing if there is no such converter.
    static BoundValue Convert(const std::string& name, const BoundValue& value);
};

}  // namespace vesk
