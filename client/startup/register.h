#pragma once

namespace vesk {

/// The scene that the game starts with.
inline constexpr const char* kLaunchScene = "Level0";
/// What the first frame shows.
inline constexpr const char* kTitleLayout = "client/startup/scenes/Title.qml";

/// Adds the game's scenes, and the screens on the road from the launch to the world.
void RegisterStartup();

}  // namespace vesk
