#include "client/net/currency.h"

namespace vesk {

int64_t BalanceOf(const push::货币_更新& push, CurrencyTypeCode currency) {
    switch (currency) {
        using enum CurrencyTypeCode;
        case 银币:
            return push.银币;
        case 玉石:
            return push.玉石;
        case 元宝:
            return push.元宝;
        case 体力:
            return push.体力;
        case 帮贡:
            return push.帮贡;
        case 帮战积分:
            return push.帮战积分;
        case 粮食:
            return push.粮食;
        case 师徒积分:
            return push.师徒积分;
        case 荣誉勋章:
            return push.荣誉勋章;
        case 虚拟元宝:
            return push.虚拟元宝;
        case 水晶:
            return push.水晶;
        case 广告积分:
            return push.广告积分;
        default:
            return 0;
    }
}

}  // namespace vesk
