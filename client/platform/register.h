#pragma once

namespace vesk {

/// Adds the platform's managers to the first scene, and the services' stand-ins if the settings ask for them.
void RegisterPlatform();

}  // namespace vesk
