#pragma once

#include <string_view>

#include "client/services/service.h"

namespace vesk {

/// The bridge to the app's activity "com.brannox.game.alipay.AlipayActivity", which hands a payment order to the
/// payment app. What the player pays there never comes back through it: the server delivers what was paid for.
class PaymentBridge : public Service<PaymentBridge> {
public:
    /// False if the payment app is missing.
    virtual bool alipay(std::string_view /*prepay_id*/) { return false; }
};

}  // namespace vesk
