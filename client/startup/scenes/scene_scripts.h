#pragma once

#include "engine/scene/component.h"

// What each scene before the world does when it starts.

namespace vesk {

/// Whether start-up has passed the update. If not, the sign-in scene is loaded in place of the caller's.
bool RequirePatch();

/// The first scene, which leaves the rest to the update screen.
class Level0_IPL final : public Component {
public:
    /// For the platform's side of the app.
    static void callback(const std::string& resultStr) { LogDebug("result string = {0}", resultStr); }

private:
    void OnFirstActivated() override;
};

/// The sign-in scene: it opens the home screen and loads the server list.
class Level1_IPL final : public Singleton<Level1_IPL> {
private:
    void OnFirstActivated() override;
    Routine IPL();
};

/// The character-creation scene. It has no home screen, so it takes the new character into the world itself.
class Level2_IPL final : public Singleton<Level2_IPL> {
private:
    void OnFirstActivated() override;
};

/// Marks the object that stands for the client's updates during the whole run.
class ClientUpdateManager final : public Singleton<ClientUpdateManager> {
private:
    void OnCreated() override;
};

}  // namespace vesk
