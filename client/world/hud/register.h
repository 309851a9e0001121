#pragma once

namespace vesk {

/// Adds what stands over the world to the table of screens.
void RegisterHud();

}  // namespace vesk
