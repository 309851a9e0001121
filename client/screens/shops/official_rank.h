#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/rewards.h"

namespace vesk {

/// The player's official position and the progress towards the next: the cheque pack shows it above its list, the
/// official positions screen on its own. The server sends it whenever either asks.
class OfficialRankPanel final : public ScreenPart {
public:
    /// `also_named` is a second name that a screen shows, given the position's name.
    explicit OfficialRankPanel(ScreenBase& screen, Property<std::string>* also_named = nullptr)
        : ScreenPart(screen), also_named_(also_named) {}

    Property<uint8_t> VipLevel{this, "VipLevel"};
    Property<std::string> VipName{this, "VipName"};
    Property<std::string> VipDesc{this, "VipDesc"};
    Property<std::string> VipBarText{this, "VipBarText"};
    /// From 0 to 1; empty while nothing is needed.
    Property<float> VipBar{this, "VipBar"};

    void On官职信息(const push::官职信息& push);

private:
    Property<std::string>* also_named_;
    PushHandler rank_{Screen(), [this](const push::官职信息& push) { On官职信息(push); }};
};

/// Official positions: the player's, and a look at the next one.
class 视图_官职系统 final : public BaseViewModel<视图_官职系统> {
public:
    /// The push names no second title, so the position's own name stands in.
    Property<std::string> VirtualVipName{this, "VirtualVipName"};
    OfficialRankPanel Rank{*this, &VirtualVipName};
    Action 查看下一级{this, "查看下一级", [] { NetworkFactory::Send(request::官职_查看下一级{}); }};

private:
    void OnShowStart() override { NetworkFactory::Send(request::VIP_当前官职信息{}); }
};

/// The gift code: the server judges the code as it was typed, and answers with a prompt.
class 视图_礼包码 final : public BaseViewModel<视图_礼包码> {
public:
    Property<std::string> RefCode{this, "RefCode"};
    Command SubmitCommand{this, "SubmitCommand"};

private:
    void OnStart() override {
        SubmitCommand = [this] { NetworkFactory::Send(request::礼包码_兑换{.Code = RefCode}); };
    }
};

}  // namespace vesk
