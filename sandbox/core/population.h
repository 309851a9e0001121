#pragma once

namespace vesk::sandbox {

/// Fills an empty sandbox with the demo accounts and the residents.
void Populate();

}  // namespace vesk::sandbox
