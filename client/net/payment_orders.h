#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/statics.h"

namespace vesk {

/// The real-money orders that this client has placed and that the server has not answered yet. A payment order goes to
/// the payment app only as the answer to one of them, and each is answered once: a payment order that answers none is
/// no one's, and starts nothing.
class PaymentOrders {
public:
    /// Longer than any payment service's ids; a longer one is no payment order.
    static constexpr size_t kLongestPrepayId = 256;
    /// An order that has had no answer for this long, in real seconds, is taken to have been turned down.
    static constexpr double kAnswerSeconds = 60;

    /// Orders `amount` of the goods `sn`, for the recharge centre and the bazaar alike. Nothing waits for an answer to
    /// an order that could not be sent.
    static void Place(const std::string& sn, int32_t amount);
    /// The prepay id that the payment app should be given for a payment order (`集市_商品下单`, key 1), or none: it
    /// answers no order that is waiting, or its id is empty or too long. An order that it answers waits no more.
    static std::optional<std::string> Answer(const std::optional<std::string>& prepay_id);
    /// How many orders wait for their answer.
    static size_t Waiting();

private:
    /// When each order that waits was placed, oldest first.
    static inline Static<std::deque<double>> placed_;
};

}  // namespace vesk
