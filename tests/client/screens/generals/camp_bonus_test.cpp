/*
 * Tests the camp bonus screen, which sorts the generals of the meta table into one list per camp
 * and lays the pushed stars and bonuses over those rows. The rows come from the table when the
 * screen loads; a push changes only their figures and the camp totals, so the tests can address a
 * general by its list position.
 */
#include "client/screens/generals/camp_bonus.h"

#include "client/screens/generals/collection_register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using enum CountryTypeCode;
using enum AnimalQualityTypeCode;

struct CampBonusTest : ScreenTest {
    CampBonusTest() : ScreenTest({RegisterGeneralCollection}) {
        const auto look = tables.Add(ModelObject{.Id = 1, .IconPrefab = "红袍"});
        Insert({.Id = 10, .AnimalName = "曹仁", .Country = 魏, .Quality = 神将, .PrefabModel = look});
        Insert({.Id = 11, .AnimalName = "许褚", .Country = 魏, .Quality = 名将});
        // A second row with Id 11; only the first may be listed.
        Insert({.Id = 11, .AnimalName = "又一个许褚", .Country = 魏, .Quality = 名将});
        Insert({.Id = 20, .AnimalName = "赵云", .Country = 蜀, .Quality = 仙将});
        Insert({.Id = 30, .AnimalName = "山民", .Country = 中立, .Quality = 名将});
        // Id 300 does not fit the uint8_t type of a pushed entry, yet the general must still be
        // listed.
        Insert({.Id = 300, .AnimalName = "吕布", .Country = 群, .Quality = 名将});
        // Loaded after the rows above, which its lists must contain; hence a pointer and not a
        // reference member.
        screen = &Load<视图_武将_阵营加成>();
    }
    static void Insert(AnimalObject general) {
        MetaTable<AnimalObject>::Insert(std::make_shared<const AnimalObject>(std::move(general)));
    }
    static Value General(uint8_t type, uint8_t star, int32_t amount) {
        return ParameterTable{{1, type}, {2, star}, {3, amount}};
    }
    static std::vector<std::string> Names(const ObservableList<视图_武将_阵营加成::ItemViewModel>& list) {
        std::vector<std::string> names;
        for (const auto& row : list) names.push_back(row->AnimalName);
        return names;
    }

    视图_武将_阵营加成* screen = nullptr;
};

TEST_F(CampBonusTest, ListsEachTypeOnceUnderItsCampInQualityOrder) {
    // 名将 sorts before 神将, so 许褚 is index 0 and 曹仁 index 1, the positions the other tests rely on.
    // 山民 is 中立 and appears in none of the four lists.
    EXPECT_EQ(Names(screen->魏国列表), (std::vector<std::string>{"许褚", "曹仁"}));
    EXPECT_EQ(Names(screen->蜀国列表), (std::vector<std::string>{"赵云"}));
    EXPECT_EQ(Names(screen->吴国列表), (std::vector<std::string>{}));
    EXPECT_EQ(Names(screen->群雄列表), (std::vector<std::string>{"吕布"}));
    EXPECT_EQ(*screen->魏国列表[1]->Sprite, "红袍");
    EXPECT_EQ(screen->魏颜色, GameManager::GetCountryColor(魏));
}

TEST_F(CampBonusTest, AsksOnShowAndShowsAFigureFromStarSix) {
    OpenNode("武将", "阵营加成");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{142})});

    // Figures come in hundredths of a percent: 1250 shows as 12.5%. No total is sent for 吴, which
    // reads as 0, and type 99 matches no row.
    server.Push(SubEventCode{142}, {{1, int32_t{1250}},
                                    {2, int32_t{300}},
                                    {5, List{General(10, 5, 400), General(11, 6, 750), General(99, 7, 1)}}});
    EXPECT_FLOAT_EQ(screen->魏加成, 12.5f);
    EXPECT_EQ(*screen->魏加成文字, "12.5%");
    EXPECT_FLOAT_EQ(screen->蜀加成, 3.0f);
    EXPECT_FLOAT_EQ(screen->吴加成, 0.0f);
    const auto& xu = *screen->魏国列表[0];
    const auto& cao = *screen->魏国列表[1];
    EXPECT_EQ(cao.Star, 5);
    EXPECT_FALSE(cao.ShowStarAmount);
    EXPECT_EQ(xu.Star, 6);
    EXPECT_TRUE(xu.ShowStarAmount);
    EXPECT_FLOAT_EQ(xu.Amount, 7.5f);
    EXPECT_EQ(*xu.AmountText, "7.5%");
}

TEST_F(CampBonusTest, EachPushStartsFromNothing) {
    server.Push(SubEventCode{142}, {{5, List{General(10, 7, 900), General(20, 6, 100)}}});
    // Type 10 is missing here, so 曹仁 falls back to star 0 although the push before gave it 7.
    server.Push(SubEventCode{142}, {{5, List{General(20, 6, 200)}}});
    EXPECT_EQ(screen->魏国列表[1]->Star, 0);
    EXPECT_FALSE(screen->魏国列表[1]->ShowStarAmount);
    EXPECT_FLOAT_EQ(screen->蜀国列表[0]->Amount, 2.0f);
    server.Push(SubEventCode{142}, {});
    EXPECT_EQ(screen->蜀国列表[0]->Star, 0);
}

}  // namespace
}  // namespace vesk::test
