/*
 * Checks how records turn into parameter tables with numbered keys and back. Serialize writes
 * coded fields under their keys, Deserialize fills a record from the keys that are present, and
 * the tests pin down the key numbers, the value types and what is left in a record after an error.
 * Table comparisons depend on the exact type of an entry, hence the casts such as uint8_t{1} in
 * the expected values.
 */
#include "foundation/time/wall_clock.h"
#include "shared/codes/record_keys.h"
#include "shared/model/activities.h"
#include "shared/model/battles.h"
#include "shared/model/factions.h"
#include "shared/model/generals.h"
#include "shared/model/imperial_war.h"
#include "shared/model/land.h"
#include "shared/model/players.h"
#include "shared/model/rankings.h"
#include "shared/model/social.h"
#include "shared/protocol/messages/hud.h"
#include "shared/protocol/network_data_contract.h"

namespace vesk {
namespace {

using NetworkDataContract::Deserialize;
using NetworkDataContract::Serialize;

const ObjectId kId = ObjectId::FromNumber(1);
const ObjectId kOwner = ObjectId::FromNumber(2);

template <class R>
std::string Keys() {
    std::string keys;
    // A default record is enough, because coded fields are written even when they hold nothing.
    // The keys come out in the table's order.
    for (const auto& entry : Serialize(R{})) keys += (keys.empty() ? "" : " ") + std::to_string(entry.key);
    return keys;
}

template <class Codes, class... Records>
void ExpectCodesOf() {
    const auto check = []<int Code>(FieldInfo<Code> info, const auto&) {
        // The field's name is looked up in the enumeration and must lead to the field's own
        // number. Fields with code 0 or below are passed over, so key 0 is not compared here.
        if (Code > 0) EXPECT_EQ(ParseEnum<Codes>(info.name), static_cast<Codes>(Code)) << info.name;
    };
    // The tuple holds default records, as just their field lists matter, and the fold visits them
    // one after another.
    std::apply([&](const auto&... record) { (ForEachField(record, check), ...); }, std::tuple<Records...>());
}

TEST(Contract, WritesOneEntryForEachCodedField) {
    EXPECT_EQ(Keys<PlayerEntity>(), "0 1 2 3 4 5 6 7 8 9 10 11 13 15 16 18 19 20 21 22 23 24 26 31 34 35 36");
    EXPECT_EQ(Keys<FactionEntity>(), "0 1 2 3 4 5 6 7 8 9 12 13 14 16 17 18");
    EXPECT_EQ(Keys<FactionInvitation>(), "0 1 5 6");
    EXPECT_EQ(Keys<ActivityReward>(), "1 2 81 82 83 84 85 86 100");
    EXPECT_EQ(Keys<FormationFullInfo>(), "1 2 3 4 5 6 7 20 21 22 23 24 25");
    EXPECT_EQ(Keys<TreasureMapEntity>(), "0 51 52 53");
    EXPECT_EQ(Keys<SystemPropEntity>(), "0");
    EXPECT_EQ(Keys<KingBattleLogEntity>(), "0");
    EXPECT_EQ(Keys<SLGBattleLogItem>(), "");
    EXPECT_EQ(Serialize(SLGFactionSoldierRankItem{kId, 1, "a", "b", 5}),
              (ParameterTable{{1, uint8_t{1}}, {2, "a"}, {3, "b"}, {4, int64_t{5}}}));
}

TEST(Contract, TheHerosPushTakesTheRecordsKeysAndWidths) {
    push::角色_详情 hero{.UpdatedAt = DateTime(2024, 5, 1)};
    hero.Id = kId;
    hero.Name = "赵云";
    hero.CharacterType = 2;
    hero.Level = 30;
    hero.Exp = 5;
    hero.X = 7;
    hero.Gains = {{1, 9}};
    hero.Country = CountryTypeCode{1};
    hero.RandomSpells = {{3, 1}};
    hero.Stage = 1;
    hero.ModelId = 12;
    const ParameterTable written = MessageContract::Write(hero);
    // The keys are a subset of those of PlayerEntity, and a field that was not set is still
    // written, such as key 1 with 0. The widths count as well: Level is an int, Exp an int64_t and
    // ModelId an int16_t.
    EXPECT_EQ(written, (ParameterTable{{0, kId},
                                       {1, 0},
                                       {2, 0},
                                       {3, "赵云"},
                                       {4, uint8_t{2}},
                                       {5, 30},
                                       {6, int64_t{5}},
                                       {7, int64_t{0}},
                                       {8, uint8_t{0}},
                                       {9, uint8_t{7}},
                                       {10, uint8_t{0}},
                                       {11, List{IntItem{1, 9}}},
                                       {16, DateTime(2024, 5, 1)},
                                       {20, 0},
                                       {22, 0},
                                       {23, ""},
                                       {24, uint8_t{1}},
                                       {26, List{ByteItem{3, 1}}},
                                       {31, uint8_t{1}},
                                       {35, int16_t{12}}}));
    EXPECT_EQ(MessageContract::Read<push::角色_详情>(written), hero);
}

TEST(Contract, AgreesWithTheEnumerationsOfKeys) {
    ExpectCodesOf<PlayerEntityCode, PlayerEntity>();
    ExpectCodesOf<AnimalEntityCode, AnimalEntity>();
    ExpectCodesOf<TitleEntityCode, TitleEntity>();
    ExpectCodesOf<FriendEntityCode, FriendEntity>();
    ExpectCodesOf<FriendCandidateEntityCode, FriendCandidateEntity>();
    ExpectCodesOf<FriendChatHistoryEntityCode, FriendChatHistoryEntity>();
    ExpectCodesOf<MailEntityCode, MailEntity>();
    ExpectCodesOf<FactionEntityCode, FactionEntity>();
    ExpectCodesOf<FactionMemberCode, FactionMemberEntity>();
    ExpectCodesOf<FactionCandidateCode, FactionCandidate>();
    // Three records draw on the same enumeration, so a name they share must have the same code in
    // all of them.
    ExpectCodesOf<FactionBattleCode, FactionBattleEntity, FactionBattleRankEntity, FactionMemberRankEntity>();
    ExpectCodesOf<HighLadderRaceEntityCode, HighLadderRaceEntityContract>();
}

TEST(Contract, MapsListsAndMapsBothWays) {
    const ParameterTable calendar{{0, kId},  {1, kOwner}, {2, List{uint8_t{1}, uint8_t{3}}},
                                  {3, true}, {4, false},  {5, DateTime(2024, 5, 1)}};
    const DailyCheckinEntity checkin{{kId}, kOwner, {1, 3}, true, false, DateTime(2024, 5, 1)};
    EXPECT_EQ(Serialize(checkin), calendar);
    EXPECT_EQ(Deserialize<DailyCheckinEntity>(calendar), checkin);

    const ParameterTable counts{{0, kId}, {1, kOwner}, {2, 9}, {3, ValueMap{{4, 2}, {7, 1}}}};
    const LotteryExchangeEntity exchange{{kId}, kOwner, 9, {{4, 2}, {7, 1}}};
    EXPECT_EQ(Serialize(exchange), counts);
    EXPECT_EQ(Deserialize<LotteryExchangeEntity>(counts), exchange);
}

TEST(Contract, ReadsOnlyThePresentKeys) {
    PlayerEntity player{.Attribute = {.Hp = 1}, .PveGains = {{2, 2}}};
    player.Name = "old";
    player.Level = 3;
    player.Gains = {{1, 1}};
    // Null empties the name under 3 and resets the attributes under 13, and an empty list clears
    // the gains. Level and PveGains stay because their keys are absent, key 29 is ignored, and
    // country 200 is taken over as it is.
    Deserialize({{3, nullptr}, {11, List{}}, {13, nullptr}, {24, uint8_t{200}}, {29, "no field's key"}}, player);
    PlayerEntity expected{.PveGains = {{2, 2}}};
    expected.Level = 3;
    expected.Country = CountryTypeCode{200};
    EXPECT_EQ(player, expected);

    const ScopedWallClock clock(DateTime(2024, 5, 1));
    // An empty table leaves the time that the record took from the clock when it was made.
    EXPECT_EQ(Deserialize<KingBattleLogContract>({}).CreatedAt, DateTime(2024, 5, 1));
}

TEST(Contract, StopsAtTheFirstWrongTypeInDeclaredOrder) {
    MailEntity mail;
    mail.Props = {{9, 9}};
    // Fields are read in the order of their declaration, not of their keys: 14 has already set the
    // owner when 4 fails, while 0 and 5 come later and are never read. The list was emptied before
    // reading, so the old {9, 9} is gone and the good item {1, 2} remains.
    EXPECT_THROW(Deserialize({{0, kId}, {4, List{IntIntItem{1, 2}, IntItem{}}}, {5, true}, {14, 7}}, mail), WireError);
    EXPECT_EQ(mail, (MailEntity{.OwnerPlayerId = 7, .Props = {{1, 2}}}));

    // Each table has a single wrong entry: another type or width, null where a value is needed, a
    // list with a wrong element, or a typed array in place of a List.
    const ParameterTable wrong[] = {
        {{1, 1}},          {{3, uint8_t{1}}}, {{3, nullptr}},  {{0, nullptr}},    {{2, 1}},
        {{11, IntItem{}}}, {{31, 1}},         {{31, List{1}}}, {{4, uint8_t{1}}}, {{31, ArrayOf<uint8_t>({1})}}};
    for (const ParameterTable& table : wrong) EXPECT_THROW(Deserialize<AnimalEntity>(table), WireError) << table;
}

TEST(Contract, MapsListsOfRows) {
    const ParameterTable row{{1, uint8_t{4}}, {2, "talk"}, {3, uint8_t{0}}};
    const std::vector<NpcMenuItem> menu{{4, "talk"}};
    EXPECT_EQ(NetworkDataContract::SerializeList(menu), List{row});
    // An element that is no table, and a row whose field has the wrong type, are dropped without
    // an exception, so just the last one comes through. The 1 at the end is the key that holds the
    // list.
    EXPECT_EQ(
        NetworkDataContract::DeserializeList<NpcMenuItem>({{1, List{"no row", ParameterTable{{1, 0.5}}, row}}}, 1),
        menu);
}

TEST(Contract, ALenientPickUpKeepsItsTarget) {
    int16_t number = 5;
    // An int entry is not narrowed to the int16_t target, even though 7 would fit.
    VeskProtocol::ConvertSingle({{1, 7}}, 1, number);
    EXPECT_EQ(number, 5);
    std::vector<int32_t> list{5};
    VeskProtocol::ConvertList({{1, nullptr}}, 1, list);
    EXPECT_EQ(list, std::vector{5});
    // A list of the right type replaces the old content and is not appended to it.
    VeskProtocol::ConvertList({{1, ArrayOf({7})}}, 1, list);
    EXPECT_EQ(list, std::vector{7});
}

}  // namespace
}  // namespace vesk
