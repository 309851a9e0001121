// Reading a saved file of 100,000 records, as the sandbox reads a save that holds that many tiles, against a bare
// parse of the same text, which neither checks its depth nor would refuse one nested too deeply.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "benchmarks/support/report.h"
#include "foundation/text/json.h"

namespace vesk {
namespace {

constexpr int kRounds = 5;
constexpr int kRuns = 9;
constexpr int kRecords = 100'000;

std::string Save() {
    nlohmann::json tiles = nlohmann::json::array();
    for (int record = 0; record < kRecords; ++record) {
        tiles.push_back({{"x", record % 1000}, {"y", record / 1000}, {"kind", record % 3 == 0 ? "城池" : "关隘"}});
    }
    return nlohmann::json{{"characters", {{{"name", "曹操"}, {"tiles", tiles}}}}}.dump(1);
}

void Measure() {
    const std::string text = Save();
    // In turns, and the best of each, so that a busy moment of the machine counts against neither.
    double ours = INFINITY, floor = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        ours = std::min(ours, bench::MedianMilliseconds(kRuns, [&] {
                            if (ParseJson(text).is_discarded()) throw std::runtime_error("the save was refused");
                        }));
        floor = std::min(floor, bench::MedianMilliseconds(kRuns, [&] { (void)nlohmann::json::parse(text); }));
    }
    bench::Report("json", ours, floor, "ms");
}

}  // namespace
}  // namespace vesk

int main() {
    vesk::Measure();
}
