// The peak contest, as a client hears of it.

#include <map>

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

// Rebuilds the whole knockout from the one list that the panel receives, checks that winners move
// on to the right places, then asks for the replay of the final.
TEST(SandboxBracket, SixteenEntrantsPlayFifteenMatchesEachKeptForItsReplay) {
    Sandbox sandbox;
    BareClient demo{sandbox, "demo"};
    demo.Send(OperationEventCode::新联赛_巅峰赛_打开面板);
    const ParameterTable push = demo.Await(SubEventCode::新联赛_巅峰赛_对战列表);
    const List entrants = push.Read<List>(1);
    ASSERT_EQ(entrants.size(), 16u);

    // The holder of each place, and each stage's places: 16 of the first, 8, 4 and 2.
    std::vector<ParameterTable> records;
    // The list is filled before any address is taken: places keeps pointers into it, and further
    // growth could move the records.
    for (const Value& entrant : entrants) records.push_back(entrant.As<ParameterTable>().value());
    std::map<uint8_t, const ParameterTable*> places;
    std::map<uint8_t, bool> won;
    for (const ParameterTable& record : records) {
        for (uint8_t stage = 0; stage < 4; ++stage) {
            // Keys 19 to 22 hold the entrant's place in stages 0 to 3, and keys 14 to 17 whether
            // it won there. One who was knocked out has no place in the later stages.
            if (!record.Contains(static_cast<uint8_t>(19 + stage))) continue;
            const auto place = record.Read<uint8_t>(static_cast<uint8_t>(19 + stage));
            EXPECT_FALSE(places.contains(place)) << +place;
            places[place] = &record;
            won[place] = record.Read<bool>(static_cast<uint8_t>(14 + stage));
        }
    }
    // 16 + 8 + 4 + 2 places. Thirty different numbers from 1 to 30 leave no gap.
    ASSERT_EQ(places.size(), 30u);
    EXPECT_EQ(places.begin()->first, 1);
    EXPECT_EQ(places.rbegin()->first, 30);
    // The winner of places 2k+1 and 2k+2 of one stage holds place k+1 of the next.
    for (const auto& [first, next] : {std::pair{1, 17}, std::pair{17, 25}, std::pair{25, 29}}) {
        for (uint8_t pair = 0; first + 2 * pair < next; ++pair) {
            const auto left = static_cast<uint8_t>(first + 2 * pair);
            const auto right = static_cast<uint8_t>(left + 1);
            EXPECT_NE(won[left], won[right]) << +left;
            // Compares pointers, so it must be the very same record. For example, places 3 and 4
            // are pair 1 of the first stage, and their winner holds place 17 + 1 = 18.
            EXPECT_EQ(places[static_cast<uint8_t>(next + pair)], places[won[left] ? left : right]) << +left;
        }
    }

    // Places 29 and 30 are the two sides of the final.
    const ParameterTable& finalist = *places[29];
    demo.Send(OperationEventCode::新联赛_巅峰赛_查看战斗录像, {{1, int16_t{1}},
                                                               {2, uint8_t{2}},
                                                               {3, finalist.Read<ObjectId>(28)},
                                                               {4, finalist.Read<ObjectId>(0)},
                                                               {5, uint8_t{29}},
                                                               {6, finalist.Read<std::string>(3)}});
    demo.Await(SubEventCode::战斗_战斗录像);
}

}  // namespace
}  // namespace vesk::test
