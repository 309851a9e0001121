#pragma once

#include "engine/binding/property.h"
#include "engine/scene/component.h"
#include "shared/codes/account_codes.h"

namespace vesk {

/// The binding source "ClientManager": what the build's channel lets layouts offer. It lasts for the whole run.
class ClientManager final : public Component {
public:
    static inline Handle<ClientManager> Instance;

    Property<bool> IsTapTap{this, "IsTapTap"};
    Property<bool> IsStandalone{this, "IsStandalone"};
    Property<bool> EnableTapLogin{this, "EnableTapLogin"};
    Property<vesk::ChannelType> ChannelType{this, "ChannelType"};
    Property<bool> IsIos{this, "IsIos"};

    explicit ClientManager(vesk::ChannelType channel) : channel_(channel) {}

private:
    void OnCreated() override;
    void OnFirstActivated() override;

    vesk::ChannelType channel_;
};

}  // namespace vesk
