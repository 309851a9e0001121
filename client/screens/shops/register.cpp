#include "client/screens/shops/register.h"

#include "client/screens/shops/daily_checkin.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterShops() {
    Screens::Add<视图_每日签到>({.layout = "client/screens/shops/DailyCheckin.qml", .node = nodes::每日签到});
}

}  // namespace vesk
