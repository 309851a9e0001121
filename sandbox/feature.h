#pragma once

// All that a feature's file usually needs. docs/sandbox.md shows one.

#include "foundation/text/strings.h"
#include "sandbox/core/commands.h"
#include "sandbox/core/features.h"
#include "sandbox/core/player.h"
#include "sandbox/core/prompts.h"
#include "sandbox/core/requests.h"
#include "sandbox/core/rewards.h"
#include "sandbox/core/timers.h"
#include "shared/protocol/network_data_contract.h"

namespace vesk::sandbox {

using NetworkDataContract::Serialize;
using NetworkDataContract::SerializeList;

/// One table for each element, for a list in a push: `Rows(mails, [](const Mail& mail) { return ParameterTable{…}; })`.
List Rows(auto&& elements, auto make_row) {
    List rows;
    for (auto&& element : elements) rows.push_back(make_row(element));
    return rows;
}

}  // namespace vesk::sandbox
