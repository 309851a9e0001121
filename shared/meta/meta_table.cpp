/*
 * Keeps the reset functions in a function-local static, built on first use, so that a table can
 * register even during static initialization.
 */
#include "shared/meta/meta_table.h"

namespace vesk {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void ResetMetaTables() {
    for (const auto reset : Resets()) reset();
}

void OnResetMetaTables(void (*reset)()) {
    Resets().push_back(reset);
}

}  // namespace vesk
