/*
 * Throws random battle records at a field of random units, 500 rounds in each orientation, and
 * checks that no round leaves a surplus message behind. Well-formed fighters and records are drawn
 * first and then damaged by Spoiled, so most input is nearly right and only some of it is
 * nonsense. The whole run shares one dice, so an added or dropped draw changes every draw after
 * it. Object and component counts taken before the first battle must come back after the last.
 */
#include "tests/client/battle/battle_test.h"
#include "tests/support/client/value_source.h"

namespace vesk::test {
namespace {

class RandomRounds : public BattleTest {
protected:
    /// Mostly one of eight seats, so that records meet the same units.
    BattleUnitId AnyId() {
        if (Rarely()) return BattleUnitId::FromByte(Byte(256));
        return BattleUnitId::FromByte(dice.OneOf(std::array<uint8_t, 8>{111, 112, 121, 125, 211, 213, 221, 224}));
    }

    List AnyUnits() {
        List units;
        // Up to 13 units; as AnyId mostly picks from eight seats, the same id often turns up twice
        // in one list.
        for (size_t i = dice.Below(14); i > 0; --i) units.emplace_back(Spoiled(Fighter(AnyId(), {{3, 1 + Byte(2)}})));
        return units;
    }

    Value AnyRecord() {
        // One record in fifty is a value of an arbitrary type, which need not be a table at all.
        if (dice.Below(50) == 0) return AnyValue();
        ParameterTable record = Fighter(AnyId(), {{0, Byte(17)},
                                                  {4, Byte(4) * 60},
                                                  {11, Byte(30)},
                                                  {13, AnyId()},
                                                  {15, ValueMap{{Byte(16), Byte(2)}}},
                                                  {17, Byte(60)},
                                                  {18, ArrayOf({AnyId(), AnyId()})},
                                                  {19, ArrayOf(std::vector(dice.Below(4), Byte(4)))}});
        // Fields 9 and 10 are absent from most records, so both paths are taken.
        if (dice.Below(4) == 0) record.Set(9, Byte(4));
        if (dice.Below(4) == 0) record.Set(10, Byte(4));
        return Spoiled(record);
    }

    ValueSource dice{9};

private:
    uint8_t Byte(size_t below) { return static_cast<uint8_t>(dice.Below(below)); }
    bool Rarely() { return dice.Below(8) == 0; }

    Value AnyValue() {
        // The flag stays as drawn until the next AnyValue.
        dice.extreme = dice.Below(2);
        return dice.Draw(dice.OneOf(ValueSource::TypeNames()));
    }

    ParameterTable Spoiled(ParameterTable table) {
        // The key is drawn from 0 to 23 without a look at the table, so it may name a field that
        // is not there.
        if (Rarely()) table.Remove(Byte(24));
        while (dice.Below(4) == 0) table.Set(Byte(24), AnyValue());
        return table;
    }
};

TEST_F(RandomRounds, AThousandFinishAndAreEachReportedOnce) {
    log.AllowErrors("未找到模型Meta");
    log.AllowErrors("技能特效/");
    for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        BuildField(orientation);
        const size_t objects = Scene::ObjectCount(), components = Scene::ComponentCount();
        // A failure in landscape also keeps the portrait rounds from running.
        for (int round = 0; round < 500 && !HasFailure(); ++round) {
            if (round % 10 == 0) {
                Fight(1);
                // Field 3 alternates between battles: rounds 0 to 9 use 1, rounds 10 to 19 use 2.
                Fight(0, {{3, U8(1 + round / 10 % 2)}, {6, AnyUnits()}});
                ASSERT_EQ(Sent(), kReady);
                // Set only when a battle starts, so rounds 0 to 9 of each hundred run at scale 1
                // and the other ninety at 3.
                Clock::SetTimeScale(round % 100 == 0 ? 1 : 3);
            } else if (dice.Below(5) == 0) {
                Fight(12, {{1, AnyUnits()}});
            }
            List records(1 + dice.Below(6));
            for (Value& record : records) record = AnyRecord();
            // Prints the records with any failure, which is the quickest way to replay a bad
            // round.
            SCOPED_TRACE(Value(records).ToString());
            Play(records);
            // With 0 steps the next round follows at once on the heels of this one.
            Step(static_cast<int>(dice.Below(4)));
            EXPECT_THAT(Sent(), testing::IsEmpty());
            log.Clear();
        }
        // The last battle is closed and given time to clear before the counts are compared.
        Fight(1);
        StepSeconds(11);
        EXPECT_THAT(Sent(), testing::IsEmpty());
        EXPECT_EQ(Scene::ObjectCount(), objects);
        EXPECT_EQ(Scene::ComponentCount(), components);
    }
}

}  // namespace
}  // namespace vesk::test
