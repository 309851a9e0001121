#pragma once

#include <optional>
#include <string>

#include "client/net/network_factory.h"
#include "engine/core/statics.h"

namespace vesk {

/// The real-money order that this client placed last and that the server has not answered yet. A payment order goes to
/// the payment app only as the answer to it, and it is answered once: a payment order that answers none is no one's,
/// and starts nothing. The server's refusal of an order has no answer, so at most one order waits: a new one replaces
/// the one before, which a payment order pushed later must not pay for.
class PaymentOrders {
public:
    /// Longer than any payment service's ids; a longer one is no payment order.
    static constexpr size_t kLongestPrepayId = 256;
    /// An order that has had no answer for this long, in real seconds, is taken to have been turned down.
    static constexpr double kAnswerSeconds = 60;

    /// Sends a request that orders something for real money, so that its answer may be a payment order: the recharge
    /// centre's and the bazaar's `集市_商品下单`, or the month card's. Nothing waits for an order that could not be
    /// sent.
    template <DeclaredRequest Request>
    static void Place(const Request& request) {
        if (NetworkFactory::IsConnected()) Placed();
        NetworkFactory::Send(request);
    }
    /// The prepay id that the payment app should be given for a payment order (`集市_商品下单`, key 1), or none: it
    /// answers no order that is waiting, or its id is empty or too long. An order that it answers waits no more.
    static std::optional<std::string> Answer(const std::optional<std::string>& prepay_id);
    /// How many orders wait for their answer: 0 or 1.
    static size_t Waiting();

private:
    static void Placed();

    /// When the order that waits was placed.
    static inline Static<std::optional<double>> placed_;
};

}  // namespace vesk
