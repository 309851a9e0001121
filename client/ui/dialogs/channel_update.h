#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// The update dialog of channel builds.
class 视图_渠道版更新 final : public BaseViewModel<视图_渠道版更新> {
public:
    Property<std::string> Message{this, "Message"};
    Property<bool> ShowUpdateCommand{this, "ShowUpdateCommand"};
    Action UpgradeCommand{this, "UpgradeCommand", &视图_渠道版更新::Upgrade};
    Action Accept{this, "Accept", [this] { View->Hide(/*instant=*/true); }};

    /// No push is bound to it: the client-update screen serves that one.
    void On渠道版客户端_提示更新(const EventData& push);

private:
    void Upgrade();
    void UpdateApp();

    std::string url_;
    std::string app_id_;
};

}  // namespace vesk
