/*
 * Copies the pushed level, experience and description into the screen's properties.
 */
#include "client/screens/generals/immortal_soul.h"

namespace vesk {

void 视图_仙魂::On仙魂_基础信息(const push::仙魂_基础信息& push) {
    LogDebug("On仙魂_基础信息 收到了");
    Level = push.Level;
    Exp = push.Exp;
    ExpMax = push.ExpMax;
    // A zero maximum gives an empty bar instead of a division by zero.
    ExpBar = push.ExpMax == 0 ? 0.0f : static_cast<float>(push.Exp) / static_cast<float>(push.ExpMax);
    ExpText = Format("{0}/{1}", push.Exp, push.ExpMax);
    Desc = push.Desc;
    HuangJinAmount = push.HuangJinAmount;
}

}  // namespace vesk
