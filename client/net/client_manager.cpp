#include "client/net/client_manager.h"

#include "engine/binding/sources.h"
#include "engine/scene/scene_object.h"

namespace vesk {

void ClientManager::OnCreated() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().MakePersistent();
}

void ClientManager::OnFirstActivated() {
    using enum vesk::ChannelType;
    Sources::Add("ClientManager", *this);
    IsTapTap = channel_ == TAPTAP;
    EnableTapLogin = channel_ != 摸摸鱼 && channel_ != 苹果版;
    ChannelType = channel_;
    IsIos = channel_ == 苹果版;
    LogDebug("IsTapTap={0},{1}", IsTapTap, ChannelType);
}

}  // namespace vesk
