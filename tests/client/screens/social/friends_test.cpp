/*
 * Covers the friends screen with its chat, and the pages that suggest, search for, add and answer
 * players. Server pushes build or patch rows, a click on a row chooses the friend or player, and
 * later commands act on that choice. The tests compare the rows, the unread marks and the requests
 * sent, and follow which chat is registered as the active one. They also check that oversized
 * lists are cut and logged in summary, and that a choice does not outlive the row it was made on.
 */
#include "client/screens/social/friends.h"

#include "client/screens/social/friends_picker.h"
#include "client/screens/social/register.h"
#include "foundation/text/rich_text.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ObjectId kA = ObjectId::FromNumber(1), kB = ObjectId::FromNumber(2), kC = ObjectId::FromNumber(3);
constexpr SubEventCode kList{2604}, kHistory{2605}, kDeleted{2609}, kMessage{2611}, kNewFriend{2612}, kOnline{2615};
// Only kOnlineNow counts as online; a friend who is away does not.
constexpr uint8_t kOffline = 0, kOnlineNow = 1, kAway = 2;

// One entry of a friend list, keyed by parameter number. The class defaults to 1, the only one the
// fixture puts in the tables, so another value tests a missing portrait.
Value Friend(const ObjectId& id, const std::string& name, uint8_t status, uint8_t character = 1) {
    return ParameterTable{{2, id}, {3, character}, {4, name}, {5, int32_t{30}}, {8, status}};
}
// Type 0 marks a line written by the player and 1 a line from the friend. The time is fixed, so
// the lines differ only in text and side.
Value Line(const std::string& text, uint8_t type = 1) {
    return ParameterTable{{3, text}, {4, type}, {5, DateTime(2026, 5, 1, 8, 30)}};
}

struct FriendsTest : ScreenTest {
    FriendsTest() : ScreenTest({RegisterSocial}) {
        tables.Add(
            CharacterObject{.Id = 1, .ModelMeta = tables.Add(ModelObject{.Name = "刀客", .IconPrefab = "face"})});
        server.Take();
    }

    // The id names the chat the line belongs to, even when the type says that the player wrote it.
    void Say(const ObjectId& from, const std::string& text, uint8_t type = 1) {
        server.Push(kMessage, {{1, from}, {2, Line(text, type)}});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& row : screen.ViewModelList) names.push_back(row->Name);
        return names;
    }
    static std::vector<std::string> Texts(const 视图_好友::ItemViewModel& row) {
        std::vector<std::string> texts;
        for (const auto& line : row.ChatList) texts.push_back(line->Content);
        return texts;
    }
    // Looks the chat up by its registered name, as a pointer, so tests can compare which object is
    // active and not just its content.
    Bindable* ActiveChat() const { return Sources::Find("ActiveChatViewModel"); }

    视图_好友& screen = Load<视图_好友>();
};

TEST_F(FriendsTest, AListUpdatesAndAddsRowsAndCountsOnlyThoseOnline) {
    OpenNode("好友", "好友");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2604})});
    server.Push(kList, {{1, List{Friend(kA, "甲", kOnlineNow), Friend(kB, "乙", kAway), Friend(kC, "丙", kOffline)}}});
    // A list is merged by id and not taken as the whole: 甲 and 丙 stay, and 乙 is renamed in its
    // place. The online count covers all the rows, so 甲 and the changed 乙二 make 2.
    server.Push(kList, {{1, List{Friend(kB, "乙二", kOnlineNow)}}});
    EXPECT_THAT(Names(), ElementsAre("甲", "乙二", "丙"));
    EXPECT_EQ(screen.TotalFriends, 3);
    EXPECT_EQ(screen.OnlineFriends, 2);
    EXPECT_EQ(screen.ViewModelList[0]->Sprite, "face");

    // Presence changes patch a row without counting again; an unknown friend is passed over.
    server.Push(kOnline, {{1, kA}, {2, kAway}});
    server.Push(kOnline, {{1, ObjectId::FromNumber(9)}, {2, kOnlineNow}});
    EXPECT_EQ(screen.ViewModelList[0]->OnlineStatus, PlayerOnlineStatus::暂离);
    EXPECT_FALSE(screen.ViewModelList[0]->IsOnline);
    // Still 2 although 甲 has gone away, because only a list counts again.
    EXPECT_EQ(screen.OnlineFriends, 2);

    // A new friend arrives as the event's own parameters, with the same keys as a list entry. The
    // row is appended, but the total stays at 3 until the next list.
    server.Push(kNewFriend, {{2, ObjectId::FromNumber(4)}, {3, uint8_t{9}}, {4, "丁"}, {5, int32_t{1}}, {8, kOffline}});
    EXPECT_THAT(Names(), ElementsAre("甲", "乙二", "丙", "丁"));
    EXPECT_EQ(screen.ViewModelList[3]->Sprite, "") << "a class that the tables lack has no portrait";
    EXPECT_EQ(screen.TotalFriends, 3);
}

TEST_F(FriendsTest, AFloodOfFriendsIsReadOnlyUpToTheBoundAndAFullListIsToldOfOnce) {
    // Sends twice the bound, with consecutive ids from the given start, so a test knows which
    // friends fall inside the part that is read.
    const auto flood = [&](uint32_t first, uint8_t character = 1) {
        List friends;
        for (uint32_t i = first; i < first + 2 * 视图_好友::kMostFriends; ++i)
            friends.push_back(Friend(ObjectId::FromNumber(i), "友", kOnlineNow, character));
        server.Push(kList, {{1, std::move(friends)}});
    };
    // Counts matching log lines, since the point is that a flood yields one summary and not a line
    // for each friend.
    const auto lines = [&](std::string_view part) {
        return std::ranges::count_if(log.Lines(),
                                     [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    flood(100);
    EXPECT_EQ(screen.ViewModelList.size(), 视图_好友::kMostFriends);
    // The first rows are kept, in order: ids 100 to 599 for a bound of 500.
    EXPECT_EQ(screen.ViewModelList[视图_好友::kMostFriends - 1]->Id,
              ObjectId::FromNumber(100 + 视图_好友::kMostFriends - 1));
    EXPECT_EQ(lines("1000 rows came, of which the first 500 are kept"), 1);
    flood(5000);  // none of them listed, and no room for them
    EXPECT_EQ(screen.ViewModelList.size(), 视图_好友::kMostFriends);
    EXPECT_EQ(lines("more than 500 friends: 500 of the list are left out"), 1);
    EXPECT_EQ(lines("is left out"), 0);
    // These ids are already listed, so the full list does not shut them out: their rows are
    // updated and lose the portrait.
    flood(100, 9);  // the same friends, of a class that the tables lack
    EXPECT_EQ(screen.ViewModelList.size(), 视图_好友::kMostFriends);
    EXPECT_EQ(screen.ViewModelList[0]->Sprite, "");
    EXPECT_EQ(lines("no class for 500 friends of the list"), 1);
    EXPECT_EQ(lines("no class 9"), 0);
}

TEST_F(FriendsTest, HistoryIsAskedForOnceAndUnreadMarksFollowWhatThePlayerSees) {
    server.Push(kList, {{1, List{Friend(kA, "甲", kOnlineNow), Friend(kB, "乙", kOnlineNow)}}});
    // A message from an unknown id creates a row of its own, placed after the listed friends and
    // marked unread.
    Say(kC, "陌生人的话");
    ASSERT_EQ(screen.ViewModelList.size(), 3u);
    EXPECT_EQ(screen.ViewModelList[2]->Name, "") << "a row for a stranger has no name yet";
    EXPECT_TRUE(screen.ViewModelList[2]->HasUnread);
    EXPECT_TRUE(screen.HasNew);

    OpenNode("好友", "好友");
    // Drops the request made by opening the page, so that only the clicks are compared below.
    server.Take();
    auto& a = *screen.ViewModelList[0];
    a.ClickCommand.Execute();
    a.ClickCommand.Execute();
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{2605}, {{1, kA}}), Request(OperationEventCode{2605}, {{1, kA}})}))
        << "until the history comes, each choice asks again";
    EXPECT_EQ(ActiveChat(), &a);
    // Once this has come the chat is complete, and a further click sends nothing.
    server.Push(kHistory, {{1, kA}, {2, List{Line("早", 0), Line("好")}}});
    a.ClickCommand.Execute();
    EXPECT_THAT(server.Take(), IsEmpty());
    EXPECT_THAT(Texts(a), ElementsAre("早", "好"));
    EXPECT_TRUE(a.ChatList[0]->FromMe);

    Say(kA, "在吗");
    EXPECT_FALSE(a.HasUnread) << "the chosen friend, in view";
    Say(kB, "你好");
    EXPECT_TRUE(screen.ViewModelList[1]->HasUnread);
    // Being chosen is not enough to count as read; the page has to be visible as well, so the next
    // line sets the mark.
    screen.View->Hide(/*instant=*/true);
    Say(kA, "人呢");
    EXPECT_TRUE(a.HasUnread) << "the chosen friend, out of view";
    EXPECT_THAT(Texts(a), ElementsAre("早", "好", "在吗", "人呢"));
}

TEST_F(FriendsTest, LinesShownBeforeTheFriendsEntryTakeItsNameAndFaceWhenItComes) {
    Say(kC, "还记得我吗");
    // The player's own line in the same chat is there to show that renaming the friend touches
    // only the friend's lines.
    Say(kC, "我说过的", /*type=*/0);
    const auto& row = *screen.ViewModelList[0];
    ASSERT_EQ(row.ChatList.size(), 2u);
    EXPECT_EQ(row.ChatList[0]->Name, "");
    // The entry fills in the existing row instead of adding one, so the reference taken above
    // still sees the change.
    server.Push(kList, {{1, List{Friend(kC, "丙", kOnlineNow)}}});
    EXPECT_EQ(row.ChatList[0]->Name, "丙");
    EXPECT_EQ(row.ChatList[0]->Sprite, "face");
    EXPECT_NE(row.ChatList[1]->Name, "丙") << "the player's own line keeps the player's name";
    // A later entry renames them again.
    server.Push(kList, {{1, List{Friend(kC, "丙二", kOnlineNow)}}});
    EXPECT_EQ(row.ChatList[0]->Name, "丙二");
}

TEST_F(FriendsTest, ADeletedFriendLeavesTheChatToThePlaceholderAndNothingMoreIsSentThere) {
    // Something is registered as the active chat before anyone is chosen; its address is kept to
    // recognise it after the deletion.
    const Bindable* placeholder = ActiveChat();
    ASSERT_NE(placeholder, nullptr);
    server.Push(kList, {{1, List{Friend(kA, "甲", kOnlineNow), Friend(kB, "乙", kOnlineNow)}}});
    // Copies the owning pointer, not just a reference, because the row is examined after the list
    // has let go of it.
    const auto a = screen.ViewModelList[0];
    a->ClickCommand.Execute();
    server.Push(kHistory, {{1, kA}, {2, List{Line("早")}}});
    server.Take();

    Say(kB, "在吗");
    ASSERT_TRUE(screen.HasNew);
    // 乙 is not the chosen friend, so the active chat must stay with 甲.
    server.Push(kDeleted, {{1, kB}});
    EXPECT_FALSE(screen.HasNew) << "the unread lines left with their friend";
    EXPECT_EQ(ActiveChat(), a.get());

    server.Push(kDeleted, {{1, kA}});
    EXPECT_THAT(Names(), IsEmpty());
    // The lines are cleared as well as the row removed, so anything still holding the row shows an
    // empty chat.
    EXPECT_THAT(Texts(*a), IsEmpty());
    EXPECT_EQ(ActiveChat(), placeholder);
    EXPECT_FALSE(screen.HasChosen);
    // A text is typed so that the missing friend, and not an empty message, is the reason for the
    // refusal.
    screen.inputField = "还在吗";
    screen.发送消息.Execute();
    EXPECT_THAT(server.Take(), IsEmpty());
    EXPECT_THAT(TakeToasts(), ElementsAre("请选择聊天对象"));
}

TEST_F(FriendsTest, SendingNeedsATextAndAFriendAndReturnWithNothingTypedIsSilent) {
    // The return key and the send button share the sending but not the complaint: with an empty
    // field only the button shows a toast.
    screen.PressReturn.Execute();
    EXPECT_THAT(TakeToasts(), IsEmpty());
    screen.发送消息.Execute();
    EXPECT_THAT(TakeToasts(), ElementsAre("不能发送空消息"));
    // With nobody chosen this still sends, with an empty id.
    screen.ClearMessage.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2608}, {{1, ObjectId()}})});

    server.Push(kList, {{1, List{Friend(kA, "甲", kOnlineNow)}}});
    screen.ViewModelList[0]->ClickCommand.Execute();
    server.Take();
    // Braces and tags have to reach the server as typed, neither formatted nor escaped on the way
    // out.
    screen.inputField = "{0} <b>好</b>";
    screen.PressReturn.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2606}, {{1, kA}, {2, "{0} <b>好</b>"}})});
    EXPECT_EQ(screen.inputField, "");
    EXPECT_THAT(Texts(*screen.ViewModelList[0]), IsEmpty()) << "a sent line shows when the server sends it back";

    screen.ViewModelList[0]->GetMenuCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2614}, {{1, kA}})});
}

TEST_F(FriendsTest, APlayersNameReachesTheListOnlyAsLiteralText) {
    // The colour tag is never closed, so the title would also go wrong if the name were merely
    // placed inside other markup.
    const std::string name = R"(<img src="file:///etc/passwd"><color=red>甲)";
    server.Push(kList, {{1, List{Friend(kA, name, kOnlineNow)}}});
    const auto& row = *screen.ViewModelList[0];
    EXPECT_EQ(row.Name, name);
    EXPECT_EQ(RichTextToPlain(*row.Title), name);
    // Checked on the final HTML too, since escaping that was undone on the way there would bring
    // the picture tag back.
    EXPECT_EQ(RichTextToHtml(*row.Title).find("<img"), std::string::npos);
}

TEST_F(FriendsTest, TheMailDotIsLitByTheAlertOnEitherConnectionAndClearedByATap) {
    ConnectSiege();
    siege_server.Push(SubEventCode{3302});
    EXPECT_TRUE(screen.MailAlert);
    screen.ClickAlertCommand.Execute();
    // The tap clears the mark locally, and a later alert on the other connection must be able to
    // light it again.
    EXPECT_FALSE(screen.MailAlert);
    server.Push(SubEventCode{3302});
    EXPECT_TRUE(screen.MailAlert);
}

// The lists of players to ask and of those who asked.

Value Player(const ObjectId& id, const std::string& name) {
    // Players found or suggested use other keys than friends do: the id is 1, the class 2 and the
    // name 3.
    return ParameterTable{{1, id}, {2, uint8_t{1}}, {3, name}, {4, int32_t{12}}};
}
// Key 0 is the id of the request, and it is this id that the decision and the server's answer
// refer to.
Value Asker(const ObjectId& request, const std::string& name) {
    return ParameterTable{{0, request}, {3, uint8_t{1}}, {4, name}, {5, int32_t{20}}};
}

// Builds on the friends fixture because requests also drive the dot on the friends screen, which
// one of these tests watches.
struct FriendPickerTest : FriendsTest {
    视图_好友_推荐& suggested = Load<视图_好友_推荐>();
    视图_好友_搜索玩家& search = Load<视图_好友_搜索玩家>();
    视图_好友_申请列表& requests = Load<视图_好友_申请列表>();
};

TEST_F(FriendPickerTest, AChoiceLastsOnlyUntilTheNextListAndNothingIsSentWithout) {
    // Lets the suggestions and the search go through the same script; they differ only in their
    // command and the event that brings their list.
    struct Twin {
        FriendPicker& picker;
        Command& apply;
        SubEventCode list;
    };
    for (const auto& [picker, apply, list] : {Twin{suggested, suggested.申请添加好友, SubEventCode{2613}},
                                              Twin{search, search.申请添加好友, SubEventCode{2600}}}) {
        server.Push(list, {{1, List{Player(kA, "甲"), Player(kB, "乙"), Player(kC, "丙")}}});
        ASSERT_EQ(picker.ViewModelList.size(), 3u);
        EXPECT_FALSE(picker.HasSelectedItem);
        picker.ViewModelList[1]->ClickCommand.Execute();
        EXPECT_EQ(picker.SelectedName, "乙");
        EXPECT_EQ(picker.SelectedSprite, "face");
        EXPECT_EQ(picker.ModelName, "刀客");
        EXPECT_TRUE(picker.ViewModelList[1]->Selected);
        apply.Execute();
        EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2601}, {{1, kB}})});

        // Without 乙 in the new list the choice must go, or the command would apply to a player no
        // longer on the page.
        server.Push(list, {{1, List{Player(kC, "丙")}}});
        EXPECT_FALSE(picker.HasSelectedItem);
        apply.Execute();
        EXPECT_THAT(server.Take(), IsEmpty()) << "the player chosen before is no longer shown";
    }
    OpenNode("好友", "推荐好友");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2613})});
    // An empty search is sent to the server and not stopped here.
    search.searchString = "";
    search.搜索.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2600}, {{1, ""}})});
}

TEST_F(FriendPickerTest, AFloodOfPlayersIsReadToThePagesBoundAndItsCutToldOnce) {
    List players;
    // Ids start at 1, so the last row kept has an id equal to the bound: 1000 players come and 200
    // stay.
    for (uint32_t i = 1; i <= 5 * FriendPicker::kMostRows; ++i)
        players.push_back(Player(ObjectId::FromNumber(i), "某"));
    server.Push(SubEventCode{2613}, {{1, std::move(players)}});
    ASSERT_EQ(suggested.ViewModelList.size(), FriendPicker::kMostRows);
    EXPECT_EQ(suggested.ViewModelList[FriendPicker::kMostRows - 1]->Id, ObjectId::FromNumber(FriendPicker::kMostRows));
    EXPECT_TRUE(log.Has("好友_推荐.Players: 1000 rows came, of which the first 200 are kept"));
    EXPECT_FALSE(log.Has("is left out"));
}

TEST_F(FriendPickerTest, RequestsAreDecidedAndTheFriendsDotFollowsWhetherAnyIsLeft) {
    constexpr SubEventCode kRequests{2602}, kNewRequest{2610}, kHandled{2603};
    const ObjectId r1 = ObjectId::FromNumber(11), r2 = ObjectId::FromNumber(12);
    requests.同意.Execute();
    EXPECT_THAT(server.Take(), IsEmpty()) << "no request is chosen";

    server.Push(kRequests, {{1, List{Asker(r1, "甲")}}});
    EXPECT_EQ(requests.TotalCount, 1);
    EXPECT_TRUE(screen.HasNew);
    server.Push(kNewRequest, {{0, r2}, {3, uint8_t{1}}, {4, "乙"}, {5, int32_t{20}}});
    ASSERT_EQ(requests.ViewModelList.size(), 2u);
    EXPECT_EQ(requests.TotalCount, 1) << "only a full list counts";

    // Accepts the first request with decision 1, then refuses the second with 2.
    for (const auto& [row, decide, decision] :
         {std::tuple{0, &requests.同意, uint8_t{1}}, {1, &requests.拒绝, uint8_t{2}}}) {
        // Index 0 serves both passes, since the first request's row is gone by the time the second
        // begins.
        requests.ViewModelList[0]->ClickCommand.Execute();
        decide->Execute();
        EXPECT_EQ(server.Take(),
                  (Requests{Request(OperationEventCode{2603}, {{1, row == 0 ? r1 : r2}, {2, decision}})}));
        // An answer for an unknown id must remove no row: 2 remain in the first pass and 1 in the
        // second.
        server.Push(kHandled, {{1, ObjectId::FromNumber(99)}});
        EXPECT_EQ(requests.ViewModelList.size(), 2u - row) << "an answer that names no row";
        EXPECT_FALSE(requests.HasSelectedItem);
        // Only the answer that names the request removes its row; sending the decision did not.
        server.Push(kHandled, {{1, row == 0 ? r1 : r2}});
    }
    EXPECT_THAT(requests.ViewModelList, IsEmpty());
    // Handling requests leaves the total alone; the dot follows the rows that remain and not this
    // number.
    EXPECT_EQ(requests.TotalCount, 1);
    EXPECT_FALSE(screen.HasNew) << "the last request is handled";

    requests.全部添加.Execute();
    EXPECT_THAT(server.Take(), IsEmpty());
    EXPECT_THAT(TakeToasts(), ElementsAre("开发中"));
}

TEST_F(FriendPickerTest, TheAddDialogIsFoundUnderItsOwnName) {
    auto& add = Load<视图_好友_添加好友>();
    // The dialog is registered under a name that differs from its class, and a lookup by that name
    // must give this very object.
    EXPECT_EQ(Sources::Find("FriendAddViewModel"), &add);
    // Class 1 is what gives the dialog its portrait, looked up in the tables like that of a
    // friend.
    视图_好友_添加好友::Show(kA, 1, "甲", 0, 30);
    Step(2);
    EXPECT_TRUE(add.IsVisible());
    EXPECT_EQ(add.Sprite, "face");
    add.Add.Execute();
    // Adding sends the same operation as the two picker pages, with the id passed to Show, and
    // then closes the dialog.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2601}, {{1, kA}})});
    EXPECT_FALSE(add.IsVisible());
}

}  // namespace
}  // namespace vesk::test
