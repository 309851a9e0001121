/*
 * Times repeated work on a steady clock, and prints a cost beside its floor.
 */
#include "benchmarks/support/report.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <fmt/core.h>

namespace vesk::bench {

double MedianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // An even count gives the upper of the middle two: index 150 of 300. `runs` has to be at least
    // 1.
    return times[times.size() / 2];
}

void Report(std::string_view name, double ours, double floor, std::string_view unit) {
    fmt::print("{0} ours={1:.3f}{3} floor={2:.3f}{3} ratio={4:.2f}\n", name, ours, floor, unit, ours / floor);
}

}  // namespace vesk::bench
