#pragma once

namespace vesk {

/// The strategic land map: its home screen and the pop-ups that the server opens over it.
void RegisterTerritory();

}  // namespace vesk
