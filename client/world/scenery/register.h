#pragma once

namespace vesk {

/// Gives the map manager the drawn maps of the catalogue. One that can't be read is logged and left out.
void RegisterScenery();

}  // namespace vesk
