/*
 * Collects set-up functions in a multimap keyed by file name, which sorts them whatever order
 * static initialization took.
 */
#include "sandbox/core/features.h"

namespace vesk::sandbox {
namespace {

// A function's static exists from the first call on, even if that comes from another file's static
// initializer.
std::multimap<std::string_view, void (*)()>& FeaturesByFile() {
    static std::multimap<std::string_view, void (*)()> features;
    return features;
}

}  // namespace

Feature::Feature(void (*set_up)(), std::source_location where) {
    FeaturesByFile().emplace(where.file_name(), set_up);
}

void SetUpFeatures() {
    for (const auto& [file, set_up] : FeaturesByFile()) set_up();
}

}  // namespace vesk::sandbox
