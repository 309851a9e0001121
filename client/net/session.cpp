/*
 * Sets up a session as three scene objects, one component on each, with the session manager
 * created first.
 */
#include "client/net/session.h"

#include "client/net/client_manager.h"
#include "client/net/game_manager.h"
#include "client/net/network_factory.h"
#include "engine/scene/scene_object.h"

namespace vesk {

void CreateSession(const LocalGameSettings& settings) {
    SceneObject::Create("GameManager").Add<GameManager>(settings);
    SceneObject::Create("NetworkFactory").Add<NetworkFactory>();
    // Of the settings, this one gets just the channel.
    SceneObject::Create("ClientManager").Add<ClientManager>(settings.ChannelType);
}

}  // namespace vesk
