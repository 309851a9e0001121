#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/log/log.h"

namespace vesk::market {

/// The rows of a pushed list that a market screen reads: the first `most`. A server can push any number, and no real
/// stall, page or record list comes near the bound; a cut is logged once, with the count that came.
template <class Row>
std::span<const Row> Bounded(const std::vector<Row>& rows, size_t most, std::string_view list) {
    if (rows.size() > most) LogWarning("{0}: {1} rows came, the first {2} are shown", list, rows.size(), most);
    return std::span<const Row>(rows.data(), std::min(rows.size(), most));
}

}  // namespace vesk::market
