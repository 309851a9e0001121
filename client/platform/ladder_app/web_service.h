#pragma once

#include <functional>
#include <string>

#include "engine/routines/routine.h"

// The makers' web service of the ladder mini-app: which advert slot to load, and what a watched advert was worth.

namespace vesk {

/// The answer is the body on status 200; otherwise a short text of what went wrong.
using LadderAnswer = std::function<void(bool ok, const std::string& answer)>;

/// A plain JSON GET of the service.
Routine SendGet(std::string url, LadderAnswer answered);

/// The address of the slot request after `last_slot`, empty for none.
std::string SlotAddress(const std::string& last_slot);
/// The address of the value request for the advert that `rid` filled.
std::string ValueAddress(const std::string& rid);

}  // namespace vesk
