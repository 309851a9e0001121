/*
 * Keeps one placing time as the whole record of real-money orders. Placing overwrites it;
 * answering and counting first drop it when it is too old, so expiry needs no timer.
 */
#include "client/net/payment_orders.h"

#include "engine/core/clock.h"

namespace vesk {
namespace {

void ForgetUnanswered(std::optional<double>& placed) {
    // An order placed at second 100 still waits at 160 and is dropped at the first look after
    // that.
    if (placed && Clock::RealTime() - *placed > PaymentOrders::kAnswerSeconds) {
        LogWarning("a payment order had no answer within {0} s, so none is waited for", PaymentOrders::kAnswerSeconds);
        placed.reset();
    }
}

}  // namespace

void PaymentOrders::Placed() {
    // A refused order has no answer, so an older one that still waits is taken to have been turned down.
    if ((*placed_).has_value()) LogDebug("a new payment order replaces the one that waited");
    *placed_ = Clock::RealTime();
}

std::optional<std::string> PaymentOrders::Answer(const std::optional<std::string>& prepay_id) {
    ForgetUnanswered(placed_);
    if (!(*placed_).has_value()) {
        LogWarning("a payment order came for no order that this client placed: no payment starts");
        return std::nullopt;
    }
    (*placed_).reset();
    // The waiting order is already used up here, so a bad id ends it too. A missing id becomes
    // empty and fails the same test; 256 bytes pass, 257 do not.
    const std::string id = prepay_id.value_or("");
    if (id.empty() || id.size() > kLongestPrepayId) {
        LogWarning("a payment order's prepay id is {0} bytes long: no payment starts", id.size());
        return std::nullopt;
    }
    LogDebug("AAA商品下单成功:prepay_id={0}", id);
    return id;
}

size_t PaymentOrders::Waiting() {
    ForgetUnanswered(placed_);
    return (*placed_).has_value() ? 1 : 0;
}

}  // namespace vesk
