#pragma once

#include <functional>
#include <string_view>

namespace vesk::bench {

/// The median wall time of `runs` calls of `work`, in milliseconds.
double MedianMilliseconds(int runs, const std::function<void()>& work);

/// Prints `NAME ours=X floor=Y ratio=R`. Both are costs in `unit`, measured in this run.
void Report(std::string_view name, double ours, double floor, std::string_view unit);

}  // namespace vesk::bench
