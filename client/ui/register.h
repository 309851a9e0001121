#pragma once

namespace vesk {

/// The common dialogs, the notices, the guide and the badges. It comes before every other folder's registration.
void RegisterUi();

}  // namespace vesk
