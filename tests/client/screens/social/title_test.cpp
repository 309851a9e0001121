/*
 * Feeds the title page lists, descriptions and wear events, and checks the rows, the text shown
 * and the requests. Choosing a row marks it, asks for its description and sets IsTitleActive from
 * whether that title is worn; the up and down commands then act on the chosen row. Descriptions
 * are kept by the page, so a title chosen again shows its text at once.
 */
#include "client/screens/social/title.h"

#include "client/screens/social/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

// kElsewhere is in no list pushed here, and tests events about a title the page does not have.
const ObjectId kNovice = ObjectId::FromNumber(1), kRanger = ObjectId::FromNumber(2),
               kElsewhere = ObjectId::FromNumber(9);
constexpr SubEventCode kList{1111}, kDetail{1112}, kWorn{1113}, kTakenOff{1114};

struct TitleTest : ScreenTest {
    TitleTest() : ScreenTest({RegisterSocial}) {
        titles.View->Show(/*instant=*/true);
        // The first title is worn; the second has no key 3, which counts as not worn.
        server.Push(kList, {{1, List{ParameterTable{{1, kNovice}, {2, "初出茅庐"}, {3, true}},
                                     ParameterTable{{1, kRanger}, {2, "洛阳游侠"}}}}});
    }

    std::vector<bool> Worn() const {
        std::vector<bool> worn;
        for (const auto& row : titles.ViewModelList) worn.push_back(row->Active);
        return worn;
    }

    视图_称谓& titles = Load<视图_称谓>();
};

TEST_F(TitleTest, AShowAsksForTheListAndAChoiceForItsDescription) {
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{1111})});
    titles.UpCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{}) << "nothing is chosen yet";

    auto& ranger = *titles.ViewModelList[1];
    ranger.ClickCommand.Execute();
    EXPECT_TRUE(ranger.Selected);
    EXPECT_FALSE(titles.IsTitleActive);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{1112}, {{1, kRanger}})});
    server.Push(kDetail, {{1, kRanger}, {2, "仗剑扶危"}});
    EXPECT_EQ(titles.Content, "仗剑扶危");

    titles.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_FALSE(ranger.Selected);
    EXPECT_TRUE(titles.IsTitleActive);
    EXPECT_EQ(titles.Content, "") << "its description has not come yet";
    ranger.ClickCommand.Execute();
    EXPECT_EQ(titles.Content, "仗剑扶危") << "the stored one, at once";

    titles.UpCommand.Execute();
    titles.DownCommand.Execute();
    // The ranger's description is asked for once more although the stored one was shown.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{1112}, {{1, kNovice}}),
                                       Request(OperationEventCode{1112}, {{1, kRanger}}),
                                       Request(OperationEventCode{1113}, {{1, kRanger}}),
                                       Request(OperationEventCode{1114}, {{1, kRanger}})}));
}

TEST_F(TitleTest, WearingMarksExactlyTheNamedTitle) {
    titles.ViewModelList[1]->ClickCommand.Execute();
    server.Push(kWorn, {{1, kRanger}});
    EXPECT_EQ(Worn(), (std::vector{false, true}));
    EXPECT_TRUE(titles.IsTitleActive);

    // Taking off an unlisted title leaves the marks alone, whereas wearing one, further down,
    // clears them all, since at most one title is worn.
    server.Push(kTakenOff, {{1, kElsewhere}});
    EXPECT_EQ(Worn(), (std::vector{false, true}));
    server.Push(kTakenOff, {{1, kRanger}});
    EXPECT_EQ(Worn(), (std::vector{false, false}));
    EXPECT_FALSE(titles.IsTitleActive);

    server.Push(kWorn, {{1, kNovice}});
    server.Push(kWorn, {{1, kElsewhere}});
    EXPECT_EQ(Worn(), (std::vector{false, false}));
    EXPECT_FALSE(titles.IsTitleActive);
}

TEST_F(TitleTest, ANewListKeepsTheDescriptionShown) {
    titles.ViewModelList[0]->ClickCommand.Execute();
    server.Push(kDetail, {{1, kNovice}, {2, "人人都从这一步走起"}});
    // The chosen title is not in the new list, yet its text stays; the later push without a list
    // empties the rows.
    server.Push(kList, {{1, List{ParameterTable{{1, kRanger}, {2, "洛阳游侠"}}}}});
    ASSERT_EQ(titles.ViewModelList.size(), 1u);
    EXPECT_EQ(titles.Content, "人人都从这一步走起");
    server.Push(kList, {});
    EXPECT_TRUE(titles.ViewModelList.empty());
}

}  // namespace
}  // namespace vesk::test
