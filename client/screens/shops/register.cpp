#include "client/screens/shops/register.h"

#include "client/screens/shops/daily_checkin.h"
#include "client/screens/shops/funds.h"
#include "client/screens/shops/ingot_log.h"
#include "client/screens/shops/recharge.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterShops() {
    Screens::Add<视图_每日签到>({.layout = "client/screens/shops/DailyCheckin.qml", .node = nodes::每日签到});
    // It alone starts a payment, so it listens from the world's start.
    Screens::Add<视图_充值>(
        {.layout = "client/screens/shops/Recharge.qml", .node = nodes::充值, .with = {Stage::World}});
    Screens::Add<视图_超级月卡>({.layout = "client/screens/shops/MonthCard.qml", .node = nodes::超级月卡});
    Screens::Add<视图_成长基金>({.layout = "client/screens/shops/GrowthFund.qml", .node = nodes::成长基金});
    Screens::Add<视图_福利基金>({.layout = "client/screens/shops/WelfareFund.qml", .node = nodes::福利基金});
    Screens::Add<视图_元宝变更记录>({.layout = "client/screens/shops/IngotLog.qml", .node = nodes::元宝变更记录});
}

}  // namespace vesk
