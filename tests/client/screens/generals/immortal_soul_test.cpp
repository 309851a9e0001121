/*
 * Opens the screen, runs its commands and reads the requests back from the test server, then
 * pushes event 3463 and checks the bound values.
 */
#include "client/screens/generals/immortal_soul.h"

#include "client/screens/generals/collection_register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct ImmortalSoulTest : ScreenTest {
    ImmortalSoulTest() : ScreenTest({RegisterGeneralCollection}) {}

    视图_仙魂& screen = Load<视图_仙魂>();
};

TEST_F(ImmortalSoulTest, AsksOnEachShowAndSendsBothActionsBare) {
    OpenNode("武将", "仙魂");
    screen.重置仙将.Execute();
    screen.增加经验值.Execute();
    // Opening the node already sends 3463; the two commands add 3464 and 3465, without parameters
    // and in the order they ran.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3463}), Request(OperationEventCode{3464}),
                                       Request(OperationEventCode{3465})}));
}

TEST_F(ImmortalSoulTest, ShowsWhatThePushSays) {
    server.Push(SubEventCode{3463},
                {{1, int32_t{4}}, {2, int64_t{250}}, {3, int64_t{1000}}, {4, "仙将之魂"}, {5, int32_t{88}}});
    EXPECT_EQ(screen.Level, 4);
    EXPECT_EQ(screen.Exp, 250);
    EXPECT_EQ(screen.ExpMax, 1000);
    EXPECT_FLOAT_EQ(screen.ExpBar, 0.25f);
    EXPECT_EQ(*screen.ExpText, "250/1000");
    EXPECT_EQ(*screen.Desc, "仙将之魂");
    EXPECT_EQ(screen.HuangJinAmount, 88);
}

TEST_F(ImmortalSoulTest, TheBarMayOverflowAndIsEmptyWithoutAMaximum) {
    struct Case {
        int64_t exp, max;
        float bar;
    };
    // The bar is the plain ratio without an upper limit, so 1500 of 1000 gives 1.5, while a
    // maximum of 0 gives 0 instead of a division by zero.
    for (const Case& c : {Case{1500, 1000, 1.5f}, Case{30, 0, 0.0f}}) {
        server.Push(SubEventCode{3463}, {{2, c.exp}, {3, c.max}});
        EXPECT_FLOAT_EQ(screen.ExpBar, c.bar) << c.exp << "/" << c.max;
    }
    // What the push lacks reads as zero and no text.
    server.Push(SubEventCode{3463}, {{1, int32_t{2}}, {4, "旧"}});
    // The filled push before this one matters: without it, zero and empty text could just be the
    // initial state.
    server.Push(SubEventCode{3463}, {});
    EXPECT_EQ(screen.Level, 0);
    EXPECT_EQ(*screen.Desc, "");
}

}  // namespace
}  // namespace vesk::test
