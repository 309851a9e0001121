#pragma once

namespace vesk {

/// The bag, the two item dialogs and the pop-up of obtained items.
void RegisterItems();

}  // namespace vesk
