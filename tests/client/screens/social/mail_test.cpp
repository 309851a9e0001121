/*
 * Plays the server to the mail screen: a test pushes event tables, executes the screen's commands,
 * and reads back its fields and the requests that server.Take() drains. Each MailTest starts from
 * a list of two mails, the first unread, with the counts at 2 and 1. A command sends its request,
 * and rows and counts follow with the matching push, so the two steps are checked apart. News of
 * an added mail comes over siege_server, which needs ConnectSiege() first. The last fixture also
 * registers the HUD, as the players' group depends on the level held there.
 */
#include "client/screens/social/mail.h"

#include "client/screens/social/friends.h"
#include "client/screens/social/register.h"
#include "client/world/hud/hud.h"
#include "client/world/hud/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ObjectId kA = ObjectId::FromNumber(1), kB = ObjectId::FromNumber(2), kBattle = ObjectId::FromNumber(50);
constexpr SubEventCode kList{3000}, kRead{3001}, kReceived{3002}, kDeleted{3003}, kAdded{3004};

// Builds a row as the list push carries it, with the id under 0; the read, received and deleted
// pushes carry it under 1.
Value Mail(const ObjectId& id, const std::string& title, bool read, bool received = false) {
    return ParameterTable{{0, id}, {2, title}, {5, read}, {6, received}, {7, DateTime(2026, 5, 1, 9, 0)}};
}

struct MailTest : ScreenTest {
    MailTest() : ScreenTest({RegisterSocial}) {
        tables.Add(PropObject{.Id = 7, .Icon = "药瓶"});
        OpenNode("好友", "邮件");
        // Drops any requests made by opening the page, so that the first Take() of a test holds
        // its own requests and no others.
        server.Take();
        server.Push(kList, {{1, List{Mail(kA, "欢迎", false), Mail(kB, "战报", true, true)}}, {2, 2}, {3, 1}});
    }

    // Taps a row and answers as the server would. The row must exist, since its id is read for the
    // reply. Key 5 is set just for a mail with a battle, so its absence is tested too.
    void Open(size_t row, List items = {}, std::optional<ObjectId> battle = std::nullopt) {
        screen.ViewModelList[row]->ClickCommand.Execute();
        ParameterTable read{{1, screen.ViewModelList[row]->Id}, {2, "内容"}, {3, std::move(items)}, {4, false}};
        if (battle) read.Set(5, *battle);
        server.Push(kRead, read);
    }

    // Initialised after the base has registered the screens and before the constructor's body
    // runs, so the list pushed there finds a loaded screen.
    视图_邮件& screen = Load<视图_邮件>();
};

TEST_F(MailTest, ReadingCountsAnUnreadMailOnceAndANewMailCountsBoth) {
    Open(0);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3001}, {{1, kA}})});
    EXPECT_TRUE(screen.ShowDetail);
    EXPECT_EQ(screen.Content, "内容");
    EXPECT_EQ(screen.UnreadAmount, 0);
    // The first opening took the count from 1 to 0 and left the mail read, so this one has nothing
    // to subtract.
    Open(0);
    EXPECT_EQ(screen.UnreadAmount, 0);

    ConnectSiege();
    siege_server.Push(kAdded, {{1, ObjectId::FromNumber(3)}, {2, "新信"}, {3, DateTime(2026, 5, 2)}});
    ASSERT_EQ(screen.ViewModelList.size(), 3u);
    EXPECT_EQ(screen.ViewModelList[2]->Title, "新信");
    EXPECT_EQ(screen.ViewModelList[2]->Tag, "未读");
    EXPECT_EQ(screen.TotalAmount, 3);
    EXPECT_EQ(screen.UnreadAmount, 1);
}

TEST_F(MailTest, CountsThatTheServerSentAreSteppedWithoutWrapping) {
    const auto added = [&](uint8_t id) {
        siege_server.Push(kAdded, {{1, ObjectId::FromNumber(id)}, {2, "新信"}, {3, DateTime(2026, 5, 2)}});
    };
    ConnectSiege();
    server.Push(kList, {{1, List{Mail(kA, "欢迎", false)}}, {2, INT32_MAX}, {3, INT32_MAX}});
    // One more on top of INT32_MAX would overflow a signed int, which is undefined, so both counts
    // have to stay at the top.
    added(3);
    EXPECT_EQ(screen.TotalAmount, INT32_MAX);
    EXPECT_EQ(screen.UnreadAmount, INT32_MAX);

    server.Push(kList, {{1, List{Mail(kA, "欢迎", false)}}, {2, INT32_MIN}, {3, -3}});
    EXPECT_EQ(screen.TotalAmount, 0);  // not "共 -2147483648 封"
    EXPECT_EQ(screen.UnreadAmount, 0);
    server.Push(kDeleted, {{1, kA}});
    EXPECT_EQ(screen.TotalAmount, 0);
    // Going from 0 to 1 proves that the negative total was stored as 0; had just its display been
    // cut, one step up from INT32_MIN would not give 1.
    added(4);
    EXPECT_EQ(screen.TotalAmount, 1);
}

TEST_F(MailTest, AListLongerThanTheMailboxHoldsIsCutOnceAtItsBound) {
    List mails;
    // With kMostMails at 500 this makes 1500 rows with distinct ids from 100 to 1599, 1000 of them
    // beyond the bound.
    for (uint32_t i = 0; i < 3 * 视图_邮件::kMostMails; ++i)
        mails.push_back(Mail(ObjectId::FromNumber(100 + i), "信", true));
    server.Push(kList, {{1, std::move(mails)}, {2, 1500}, {3, 0}});
    EXPECT_EQ(screen.ViewModelList.size(), 视图_邮件::kMostMails);
    const auto lines = [&](std::string_view part) {
        return std::ranges::count_if(log.Lines(),
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_EQ(lines("1500 rows came, of which the first 500 are kept"), 1);
    EXPECT_EQ(lines("is left out"), 0);
}

TEST_F(MailTest, DeletingAnUnreadMailLowersBothCountsAndClosesTheDetail) {
    screen.DeleteCommand.Execute();
    EXPECT_THAT(server.Take(), IsEmpty()) << "no mail is open";
    screen.ViewModelList[0]->ClickCommand.Execute();
    screen.DeleteCommand.Execute();
    // The delete names the tapped mail although the reply to its reading has not come.
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3001}, {{1, kA}}), Request(OperationEventCode{3003}, {{1, kA}})}));
    server.Push(kDeleted, {{1, kA}});
    EXPECT_EQ(screen.ViewModelList.size(), 1u);
    EXPECT_FALSE(screen.ShowDetail);
    EXPECT_EQ(screen.TotalAmount, 1);
    EXPECT_EQ(screen.UnreadAmount, 0);
    server.Push(kDeleted, {{1, kA}});
    EXPECT_EQ(screen.TotalAmount, 1) << "a mail that is gone already";
}

TEST_F(MailTest, ItemsThatTheTablesKnowAreShownAndCollectingMarksTheOpenMail) {
    Open(0, {IntIntItem{7, 3}, IntIntItem{99, 1}});
    ASSERT_EQ(screen.PropList.size(), 1u);
    EXPECT_TRUE(screen.HasProp);
    EXPECT_TRUE(screen.CanReceive);
    EXPECT_EQ(screen.PropList[0]->Sprite, "药瓶");
    EXPECT_EQ(screen.PropList[0]->AmountText, "3");
    EXPECT_EQ(screen.PropList[0]->Corner, "");
    server.Take();

    screen.ReceiveCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3002}, {{1, kA}})});
    server.Push(kReceived, {{1, kA}});
    EXPECT_TRUE(screen.ViewModelList[0]->IsReceived);
    EXPECT_TRUE(screen.IsReceived);
    EXPECT_FALSE(screen.CanReceive);
    EXPECT_EQ(screen.ReceiveText, "已领取");
    EXPECT_EQ(screen.PropList[0]->Corner, "已领");

    // Its one item is unknown to the tables, so nothing is left to show although the list was not
    // empty.
    Open(1, {IntIntItem{99, 1}});
    EXPECT_FALSE(screen.HasProp);
}

TEST_F(MailTest, AReplayIsAskedForOnlyForAMailThatReportsABattle) {
    Open(0);
    EXPECT_FALSE(screen.HasBattle);
    server.Take();
    screen.观战战斗录像.Execute();
    EXPECT_THAT(server.Take(), IsEmpty());

    Open(1, {}, kBattle);
    EXPECT_TRUE(screen.HasBattle);
    server.Take();
    screen.观战战斗录像.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{5001}, {{1, kBattle}})});
    Step(3);
    EXPECT_FALSE(screen.IsVisible()) << "the social screens close for the replay";

    screen.ReceiveAllCommand.Execute();
    screen.DeleteUnreadCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3006}), Request(OperationEventCode{3005})}));
}

struct PlayersGroupTest : ScreenTest {
    PlayersGroupTest() : ScreenTest({RegisterSocial, RegisterHud}) {}
};

TEST_F(PlayersGroupTest, ShowsFromItsLevelOnTheFriendsAndTheMailPages) {
    auto& hud = Load<视图_HUD>();
    auto& mail = Load<视图_邮件>();
    auto& community = Load<视图_玩家交流>();
    // Checks both sides of each limit: the friends page shows the group from 31, the mail page
    // from 70.
    for (const auto& [level, on_friends, on_mail] :
         {std::tuple{30, false, false}, {31, true, false}, {69, true, false}, {70, true, true}}) {
        hud.PlayerLevel = level;
        OpenNode("好友", "好友");
        OpenNode("好友", "邮件");
        EXPECT_EQ(community.ShowQQ, on_friends) << level;
        EXPECT_EQ(mail.ShowQqGroup, on_mail) << level;
        OpenNode("好友", "default");
    }
}

}  // namespace
}  // namespace vesk::test
