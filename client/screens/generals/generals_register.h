#pragma once

namespace vesk {

/// The generals screen and its dialogs.
void RegisterGeneralsScreen();

}  // namespace vesk
