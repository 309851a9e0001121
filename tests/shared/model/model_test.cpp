/*
 * Checks the small value types of the shared model and a few records built on them: vectors, land
 * cells, battle seats, object ids, and logs with their sent forms. Most cases sit at a limit,
 * where rounding, wrapping or a fallback decides the result.
 */
#include "foundation/time/wall_clock.h"
#include "shared/model/activities.h"
#include "shared/model/generals.h"
#include "shared/model/hex.h"
#include "shared/model/land.h"

namespace vesk {
namespace {

TEST(Vector, MeasuresAlongTheGround) {
    // The limit of 5 is included and holds for X and Y; a height difference of 100 changes
    // nothing.
    EXPECT_TRUE(Vector::Zero.IsSame({5, -5, 100}));
    EXPECT_FALSE(Vector::Zero.IsSame({5.01f, 0}));
    EXPECT_EQ(Vector::Distance({}, {3, 4, 100}), 5);
    EXPECT_TRUE(Vector(0.0000005f).IsZero());
    EXPECT_FALSE(Vector(0, 0, 0.000001f).IsZero());
    EXPECT_EQ((Vector::Max({3, -1}, {0, 4}) / 2).ToString(), "V(1.50, 2.00, 0.00)");
    EXPECT_EQ((BoundingBox{.Max = {4, 5, 6}, .Min = {1, 2.5, 3}}).ToString(),
              "Vesk.Client.Common.BoundingBox(1,2.5,3)(4,5,6)");
}

TEST(LandVector, LiesInARegion) {
    // A region is 5 cells wide and 4 high: {499, 103} gives column 499 / 5 + 1 = 100 and row 103 /
    // 4 + 1 = 26, which is Z. Division rounds down, so X = -6 gives -2 + 1 = -1, stored in a byte
    // as 255. A row outside A to Z is written as a number.
    const std::pair<LandVector, const char*> cases[] = {{{0, 0}, "A1"},       {{4, 3}, "A1"},   {{5, 4}, "B2"},
                                                        {{499, 103}, "Z100"}, {{30, -1}, "07"}, {{-6, 104}, "27255"}};
    for (const auto& [cell, region] : cases) EXPECT_EQ(cell.Region.ToString(), region) << cell;

    LandVector cell(12, 7);
    EXPECT_EQ(cell.ToString(), "X:12,Y:7");
    cell.InUse = true;
    EXPECT_NE(cell, LandVector(12, 7));
    EXPECT_EQ(cell.LandVectorClass().LandVector(), LandVector(12, 7));
    // The difference is larger than an int16_t can hold, so it must be taken in a wider type.
    EXPECT_EQ(LandVector(INT16_MIN, 0).Distance({INT16_MAX, 0}), 65535);
}

TEST(BattleUnitId, IsOneByte) {
    const std::pair<BattleUnitId, uint8_t> seats[] = {
        {BattleUnitId::R_F_1, 111}, {BattleUnitId::R_B_3, 123}, {BattleUnitId::B_F_5, 215}, {BattleUnitId::B_B_1, 221}};
    for (const auto& [seat, byte] : seats) {
        EXPECT_EQ(seat.ToByte(), byte);
        EXPECT_EQ(BattleUnitId::FromByte(byte), seat);
    }
    // Above 200 the camp is blue, and a rest above 20 means the back row; the seat is what
    // remains, wrapped to a byte. So 0 gives 0 - 100 - 10 = -110, or 146, and 200 is still red:
    // 200 - 100 - 20 = 80.
    const std::pair<uint8_t, const char*> odd[] = {{0, "红方_前排_146"},  {120, "红方_前排_10"},
                                                   {200, "红方_后排_80"}, {201, "蓝方_前排_247"},
                                                   {220, "蓝方_前排_10"}, {255, "蓝方_后排_35"}};
    for (const auto& [byte, text] : odd) EXPECT_EQ(BattleUnitId::FromByte(byte).ToString(), text);
    EXPECT_TRUE(BattleUnitId(BattleCamp::平局, {}, {}).IsValid());
    EXPECT_FALSE(BattleUnitId::Nil.IsValid());
}

TEST(ObjectId, IsTwentyFourDigits) {
    EXPECT_EQ(ObjectId::Empty.ToString(), std::string(24, '0'));
    EXPECT_EQ(ObjectId::Parse("FF0102030405060708090a0B")->ToString(), "ff0102030405060708090a0b");
    EXPECT_EQ(ObjectId::Parse("000000000000000000000a0b"), ObjectId::FromNumber(0xa0b));
    EXPECT_FALSE(ObjectId::Parse(std::string(23, '0')));
    EXPECT_FALSE(ObjectId::Parse(std::string(23, '0') + "g"));
}

TEST(ProtocolUtils, ParsesOddCountsOfDigits) {
    // An odd count is read as if a zero stood in front.
    EXPECT_THAT(ProtocolUtils::ToByteArray("abc"), testing::ElementsAre(0x0A, 0xBC));
    EXPECT_THROW(ProtocolUtils::ToByteArray("0G"), std::invalid_argument);
    EXPECT_THROW(ProtocolUtils::FromByteArray(std::vector<uint8_t>(11)), std::out_of_range);
}

TEST(Records, StartAtOneReadingOfTheClock) {
    DateTime now(2024, 5, 1);
    // Each reading moves the clock on by a second, so the two times would differ if the record
    // read it twice.
    const ScopedWallClock clock([&] { return now += std::chrono::seconds(1); });
    const MonthCardEntity card;
    EXPECT_EQ(card.CreatedAt, now);
    EXPECT_EQ(card.ExpireAt, now);
}

TEST(Records, AGeneralUsesItsSecondSpellsOnlyWhenTheyAreChosen) {
    AnimalEntity general{.RandomSpells = {{1, 1}}, .RandomSpells2 = {{2, 1}}, .ActiveRandomSpellId = 3};
    // The stored choice of 3 is no valid one and falls back to the first set.
    EXPECT_EQ(general.GetActiveRandomSpellId(), 1);
    EXPECT_EQ(general.GetActiveRandomSpells(), general.RandomSpells);
    general.ActiveRandomSpellId = 2;
    EXPECT_EQ(general.GetActiveRandomSpells(), general.RandomSpells2);
}

TEST(Records, StoredLogsTurnIntoTheirSentForms) {
    const ObjectId id = ObjectId::FromNumber(1), other = ObjectId::FromNumber(2);
    const DateTime time(2024, 5, 1);
    const SLGFormationLogEntity march{{id}, other, other, FormationAction::攻击, true, "title", "body", {12, 9}, time};
    EXPECT_EQ(march.GetInfo(), (SLGFormationLogInfo{id, FormationAction::攻击, true, "title", "body", {12, 9}, time}));
    EXPECT_EQ(march.GetInfo().LandVector.Region, (LandRegion{3, 3}));
    // The numbers are all different, so two swapped fields would show.
    EXPECT_EQ((SLGBattleLogItem{id, "a", {1, 2}, other, "b", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}.Info()),
              (SLGBattleLogItemInfo{id, "a", {1, 2}, other, "b", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace vesk
