/*
 * Pins the protocol enumerations and their conversion between numbers and names. The counts catch
 * a code that was lost or added by accident; the other tests cover aliases, numbers without a
 * name, and the tie between menu actions and operation events.
 */
#include "shared/codes/codes.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(Codes, TheProtocolEnumerationsAreComplete) {
    EXPECT_EQ(EnumValues<OperationCode>().size(), 91u);
    EXPECT_EQ(EnumValues<EventCode>().size(), 56u);
    EXPECT_EQ(EnumValues<OperationEventCode>().size(), 591u);
    EXPECT_EQ(EnumValues<SubEventCode>().size(), 476u);
    EXPECT_EQ(EnumValues<OperationMenuCode>().size(), 16u);
    EXPECT_EQ(EnumValues<ParameterCode>().size(), 37u);
    EXPECT_EQ(EnumValues<ReturnCode>().size(), 19u);
    EXPECT_EQ(EnumValues<FightEventCode>().size(), 14u);
}

// Two names may share a number, as with 3478. Either can be parsed, but printing goes by number
// and yields the name declared first, so an alias does not survive a round trip.
TEST(Codes, AnAliasParsesAndPrintsAsTheFirstName) {
    EXPECT_EQ(ParseEnum<SubEventCode>("支票礼包_列表"), SubEventCode{3478});
    EXPECT_EQ(EnumName(SubEventCode::支票礼包_列表), "在线领奖_列表");
    EXPECT_EQ(EnumName(SubEventCode::VIP_领取元宝俸禄), "VIP_捐献返还");
    EXPECT_EQ(EnumName(OperationEventCode::界面_打开限时礼包界面), "界面_打开充值界面");
    EXPECT_EQ(EnumName(ReturnCode::Fatal), "ErrorMessage");
    EXPECT_EQ(EnumName(FightEventCode::PreviewVideo), "BattleEnd");
}

TEST(Codes, NamesSurviveGapsAndMacros) {
    // A number that is no member prints as its digits, zero included.
    EXPECT_EQ(EnumName(CurrencyTypeCode{7}), "7");
    EXPECT_EQ(EnumName(BattleEffectTypeCode{}), "0");
    EXPECT_EQ(EnumName(OperationEventCode{11224}), "武将_皮肤激活2");
    EXPECT_EQ(EnumName(Affectype::Null), "NULL");
}

TEST(Codes, EveryMenuActionIsASubOperation) {
    for (OperationMenuCode action : EnumValues<OperationMenuCode>()) {
        // A menu action's number is also used as an operation event, so it must exist there too.
        EXPECT_TRUE(IsEnumMember(OperationEventCode{ToNumber(action)})) << EnumName(action);
    }
}

}  // namespace
}  // namespace vesk
