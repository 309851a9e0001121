#pragma once

#include "shared/protocol/message_contract.h"

namespace vesk::request {

/// A tester's request for generals.
struct AnimalTestAdd {
    VESK_MESSAGE(OperationCode, AnimalTestAdd);
    VESK_FIELD(1, int32_t, Amount);
};

}  // namespace vesk::request
