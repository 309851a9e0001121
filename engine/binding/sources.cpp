/*
 * Looks up bindable objects and conversion functions in two process-wide name tables, which are
 * emptied when the engine stops. Both hold their owners by handle, so neither keeps one alive; a
 * dead one's entry stays until its name is added again.
 */
#include "engine/binding/sources.h"

#include <unordered_map>

#include "engine/core/statics.h"

namespace vesk {
namespace {

struct Converter {
    Handle<const Owner> owner;
    std::function<BoundValue(const BoundValue&)> convert;
};

Static<std::unordered_map<std::string, Handle<Bindable>>> sources;
Static<std::unordered_map<std::string, Converter>> converters;

}  // namespace

void Sources::Add(const std::string& name, Bindable& source) {
    (*sources)[name] = source;
    // Raised after the table is written, so a listener that calls `Find` gets the new source.
    Changed.Raise(name);
}

Bindable* Sources::Find(const std::string& name) {
    const auto found = sources->find(name);
    return found == sources->end() ? nullptr : found->second.Get();
}

void Converters::Add(const std::string& name, const Owner* owner,
                     std::function<BoundValue(const BoundValue&)> convert) {
    (*converters)[name] = {owner, std::move(convert)};
}

BoundValue Converters::Convert(const std::string& name, const BoundValue& value) {
    const auto found = converters->find(name);
    return found != converters->end() && found->second.owner ? found->second.convert(value) : BoundValue();
}

}  // namespace vesk
