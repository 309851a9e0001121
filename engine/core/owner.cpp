/*
 * Gives absent pointers and handles one common `std::logic_error`.
 */
#include "engine/core/owner.h"

#include <stdexcept>

namespace vesk {

void ThrowAbsent() {
    throw std::logic_error("the object is absent or destroyed");
}

}  // namespace vesk
