#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/immortal_soul.h"

namespace vesk {

/// The immortal soul page: its level and experience as the server tells them, and two requests. It holds no rule.
class 视图_仙魂 final : public BaseViewModel<视图_仙魂> {
public:
    Property<int32_t> Level{this, "Level"};
    Property<int64_t> Exp{this, "Exp"}, ExpMax{this, "ExpMax"};
    /// The bar's fill; above 1 when the server reports more than the maximum, and empty for a zero maximum.
    Property<float> ExpBar{this, "ExpBar"};
    Property<std::string> Desc{this, "Desc"};
    Property<int32_t> HuangJinAmount{this, "HuangJinAmount"};
    /// The experience against its maximum, for the bar's caption.
    Property<std::string> ExpText{this, "ExpText"};

    Action 重置仙将{this, "重置仙将", [] { NetworkFactory::Send(request::仙魂_重置仙将{}); }};
    Action 增加经验值{this, "增加经验值", [] { NetworkFactory::Send(request::仙魂_增加经验值{}); }};

private:
    void OnShowStart() override { NetworkFactory::Send(request::仙魂_页面打开{}); }
    void On仙魂_基础信息(const push::仙魂_基础信息& push);

    PushHandler info_{this, &视图_仙魂::On仙魂_基础信息};
};

}  // namespace vesk
