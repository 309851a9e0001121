#include "engine/core/statics.h"

#include <deque>

namespace vesk {
namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

OnReset::OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    // By index: a reset may touch a function's static for the first time, which adds another.
    for (size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace vesk
