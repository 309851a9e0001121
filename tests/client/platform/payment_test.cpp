#include "client/platform/stand_ins/bridges.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using PaymentTest = ScreenTest;

TEST_F(PaymentTest, TheStandInRecordsTheOrderAndTheReturningGameAsksForItsGoods) {
    server.Take();
    PaymentStandIn payment;
    EXPECT_TRUE(payment.alipay("wx42"));
    // The request for the goods goes out only in later steps, not within the call.
    EXPECT_TRUE(server.Take().empty());
    Step(3);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3502})});
    EXPECT_EQ(payment.Calls, std::vector<std::string>{"alipay wx42"});

    payment.Failing = true;
    EXPECT_FALSE(payment.alipay("wx43"));
    Step(3);
    EXPECT_TRUE(server.Take().empty());
}

}  // namespace
}  // namespace vesk::test
