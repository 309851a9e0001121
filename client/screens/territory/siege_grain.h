#pragma once

#include "client/net/currency.h"
#include "client/net/game_utils.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/currency.h"
#include "shared/protocol/messages/siege.h"

namespace vesk {

/// The player's grain on the siege screens: from the grain push of the battle server, and from the balances that
/// either connection pushes.
class SiegeGrainPart final : public ScreenPart {
public:
    explicit SiegeGrainPart(ScreenBase& screen) : ScreenPart(screen) {}

    Property<std::string> Grain{this, "Grain"};

private:
    void Show(int64_t grain) { Grain = GameUtils::FormatMoney(grain).text; }

    PushHandler grain_{Screen(), [this](const push::货币_更新粮食& push) { Show(push.Grain); }, Via::Siege};
    PushHandler balances_{
        Screen(), [this](const push::货币_更新& push) { Show(BalanceOf(push, CurrencyTypeCode::粮食)); }, Via::Both};
};

}  // namespace vesk
