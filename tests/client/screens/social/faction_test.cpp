/*
 * Exercises the faction screens: list, founding, donation, settings, internal affairs, members,
 * applications, member menu and war. Most tests load a screen, open or show it, take the requests
 * this sends, push a server event and compare the view model, then run commands and take the
 * requests again. Taking empties the record, so each comparison covers just what was sent since
 * the one before. Several tests push a name full of markup to check that the raw value is kept
 * while the text for display has its tags made literal.
 */
#include "client/screens/social/faction_affairs.h"
#include "client/screens/social/faction_list.h"
#include "client/screens/social/faction_members.h"
#include "client/screens/social/faction_war.h"
#include "client/screens/social/register.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/tables.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ObjectId kFirst = ObjectId::FromNumber(11), kSecond = ObjectId::FromNumber(12);
// Holds one tag that would colour text and one that would load a picture, so a display text that
// let either through would differ from the name.
const std::string kMarkup = "<color=red>红</color><img src=\"file:///etc/passwd\">";

struct FactionTest : ScreenTest {
    FactionTest() : ScreenTest({RegisterSocial}) {
        tables.Add(CharacterObject{.Id = 1, .ModelMeta = tables.Add(ModelObject{.IconPrefab = "face"})});
        // Drops whatever was sent during set-up, so that the first comparison in a test starts
        // from nothing.
        server.Take();
    }

    // Builds one faction as the server sends it, keyed by parameter number. Key 10 deliberately
    // holds text that is no date, and the rows must still come through with their other values.
    static Value Faction(ObjectId id, const std::string& name, const std::string& announcement, uint8_t joined = 3,
                         uint8_t most = 10) {
        return ParameterTable{{0, id},           {1, int32_t{1001}}, {2, name},         {3, uint8_t{2}},
                              {4, announcement}, {5, joined},        {6, most},         {8, kSecond},
                              {12, "刘备"},      {18, int32_t{40}},  {10, "not a date"}};
    }
    // The instant show leaves no transition to wait for, so a single step is enough.
    void Show(auto& screen) {
        screen.View->Show(/*instant=*/true);
        Step();
    }
};

TEST_F(FactionTest, TheListAppliesToTheFactionChosenEvenAfterARefresh) {
    auto& list = Load<视图_帮派列表>();
    OpenNode("帮派", "帮派列表");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2801})});

    server.Push(SubEventCode{2801}, {{1, List{Faction(kFirst, kMarkup, "甲公告"), Faction(kSecond, "乙", "乙公告")}}});
    ASSERT_EQ(list.ViewModelList.size(), 2u);
    EXPECT_EQ(*list.ViewModelList[0]->FactionName, kMarkup);
    // The name must survive the round trip to plain text, yet its picture tag must not appear
    // verbatim in the title; together these show that the tag was escaped and not removed.
    EXPECT_EQ(RichTextToPlain(*list.ViewModelList[0]->Title), kMarkup) << "a player's name is shown as it stands";
    EXPECT_EQ(list.ViewModelList[0]->Title->find("<img"), std::string::npos);

    list.申请入帮.Execute();
    EXPECT_THAT(server.Take(), IsEmpty()) << "nothing is chosen yet";
    list.ViewModelList[1]->ClickCommand.Execute();
    EXPECT_EQ(*list.Announcement, "乙公告");
    EXPECT_TRUE(list.ViewModelList[1]->Selected);

    // The new list no longer holds kSecond. The choice is kept by the faction and not by its row,
    // so the announcement stays and the application below still names kSecond.
    server.Push(SubEventCode{2801}, {{1, List{Faction(kFirst, "甲", "甲公告")}}});
    EXPECT_EQ(*list.Announcement, "乙公告");
    list.申请入帮.Execute();
    list.一键申请.Execute();
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{2803}, {{1, kSecond}}), Request(OperationEventCode{2815})}));

    list.ViewModelList[0]->ClickCommand.Execute();
    // A second click on the same row takes the choice back, which also restores the placeholder
    // announcement and leaves nothing to apply to.
    list.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(*list.Announcement, "无");
    EXPECT_FALSE(list.ViewModelList[0]->Selected);
    list.申请入帮.Execute();
    EXPECT_THAT(server.Take(), IsEmpty());
}

TEST_F(FactionTest, AFactionsFullnessFollowsItsShareOfPlaces) {
    using enum 视图_帮派列表::FactionMemberAmountStatus;
    // The cases sit on the borders: 80% is already full and 70% is not, 30% is medium and 29% is
    // idle. With no places at all, one member counts as full and none as idle, so the share cannot
    // come from a plain division.
    const struct {
        uint8_t joined, most;
        视图_帮派列表::FactionMemberAmountStatus status;
    } cases[] = {{8, 10, 爆满},   {4, 5, 爆满},  {7, 10, 中等}, {3, 10, 中等},
                 {29, 100, 空闲}, {2, 10, 空闲}, {1, 0, 爆满},  {0, 0, 空闲}};
    for (const auto& c : cases) {
        // The casts make the message print numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(视图_帮派列表::StatusOf(c.joined, c.most), c.status) << int(c.joined) << "/" << int(c.most);
    }
}

TEST_F(FactionTest, TheFoundingDialogSendsWhatWasTypedAndStartsAfreshEachTime) {
    auto& dialog = Load<视图_帮派_创建帮派>();
    Show(dialog);
    dialog.FactionName = "蜀汉";
    // Leaves a name and the crystal payment behind, so that the next showing has something to
    // reset.
    dialog.ClickCrystalCommand.Execute();
    dialog.View->Hide(/*instant=*/true);
    视图_帮派_创建帮派::Show();
    Step(2);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(*dialog.FactionName, "");
    EXPECT_TRUE(dialog.UseGold);

    dialog.ClickCrystalCommand.Execute();
    dialog.ClickConfirmCommand.Execute();
    // The second parameter is false because crystal was chosen again after the reset. The empty
    // name is sent as it is, and the dialog closes.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2802}, {{1, ""}, {2, false}})}));
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(FactionTest, TheDonationCountsItsContributionIn64Bits) {
    auto& dialog = Load<视图_帮派_捐献资金>();
    视图_帮派_捐献资金::Show();
    Step(2);
    // Contribution is gold / 500, rounded down, plus crystal * 20: 1000 gold and 3 crystal give 2
    // + 60 = 62. INT32_MAX crystal gives 42,949,672,940, which a 32-bit product could not hold.
    const struct {
        int32_t gold, crystal;
        int64_t contribution;
    } cases[] = {{499, 0, 0},
                 {500, 0, 1},
                 {1000, 3, 62},
                 {0, INT32_MAX, int64_t{INT32_MAX} * 20},
                 {INT32_MAX, 0, INT32_MAX / 500}};
    for (const auto& c : cases) {
        dialog.Gold = c.gold;
        dialog.Crystal = c.crystal;
        EXPECT_EQ(*dialog.Contribution, c.contribution) << c.gold << " and " << c.crystal;
    }
    // As the fields write them: text that is no number leaves the amount as it was.
    EXPECT_TRUE(dialog.FindMember("Gold")->Write(std::string("1000")));
    // The whole text has to be a number: the leading 3 is not taken from "3枚", and the write
    // reports failure.
    EXPECT_FALSE(dialog.FindMember("Crystal")->Write(std::string("3枚")));
    EXPECT_TRUE(dialog.FindMember("Crystal")->Write(std::string("3")));
    EXPECT_EQ(*dialog.Contribution, 62);
    // This command treats text differently from the plain write above: a number too large is cut
    // to INT32_MAX instead of being refused, and a blank counts as 0.
    dialog.SetCrystal.Execute(std::string("99999999999"));
    EXPECT_EQ(*dialog.Crystal, INT32_MAX);
    dialog.SetCrystal.Execute(std::string(" "));
    EXPECT_EQ(*dialog.Crystal, 0) << "an emptied field gives nothing";
    dialog.SetCrystal.Execute(std::string("3"));
    dialog.ClickConfirmCommand.Execute();
    // The 1000 gold was set by the write further up and is untouched by the crystal commands in
    // between.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2813}, {{1, int32_t{1000}}, {2, int32_t{3}}})}));
    EXPECT_FALSE(dialog.IsVisible());

    // Confirming hid the dialog; showing it again must start from zero, with the contribution
    // worked out anew.
    视图_帮派_捐献资金::Show();
    Step(2);
    EXPECT_EQ(std::tuple(*dialog.Gold, *dialog.Crystal, *dialog.Contribution), std::tuple(0, 0, int64_t{0}));
}

TEST_F(FactionTest, TheSettingsForgetTheNameButKeepTheAnnouncement) {
    auto& dialog = Load<视图_帮派_帮派设置>();
    视图_帮派_帮派设置::Show();
    Step(2);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2814})});
    // The reply fills in the current name only. The old announcement is not copied into the
    // editable field, so it cannot overwrite what the player types.
    server.Push(SubEventCode{2814}, {{1, "旧名"}, {2, "旧公告"}});
    EXPECT_EQ(*dialog.CurrentName, "旧名");
    EXPECT_EQ(*dialog.Announcement, "") << "what the player types is the announcement";
    dialog.FactionName = "新名";
    dialog.Announcement = "今晚帮战";
    // Cancelling sends nothing, but the typed announcement has to outlive it.
    dialog.ClickCancelCommand.Execute();
    EXPECT_FALSE(dialog.IsVisible());

    视图_帮派_帮派设置::Show();
    Step(2);
    EXPECT_EQ(*dialog.FactionName, "");
    EXPECT_EQ(*dialog.Announcement, "今晚帮战");
    dialog.ClickConfirmCommand.Execute();
    // The first request comes from showing the dialog again, the second from confirming. The name
    // goes out empty, since 新名 was forgotten and 旧名 is not put in its place.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2814}),
                                       Request(OperationEventCode{2812}, {{1, ""}, {2, "今晚帮战"}})}));
}

TEST_F(FactionTest, TheInternalAffairsShowTheLogAndTheFactionAndLeaveAtOnce) {
    auto& affairs = Load<视图_帮派内政>();
    OpenNode("帮派", "帮派内政");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2807})});

    server.Push(SubEventCode{2830}, {{1, List{"a", kMarkup}}});
    // Each entry ends in a line break, the last one included. The raw log keeps the markup; the
    // text for display is checked next.
    EXPECT_EQ(*affairs.EventLog, "a\n" + kMarkup + "\n");
    EXPECT_EQ(affairs.EventLogText->find("<img"), std::string::npos);
    // An event without the list empties the log instead of leaving the old one.
    server.Push(SubEventCode{2830}, {});
    EXPECT_EQ(*affairs.EventLog, "");

    // The 3 and 30 become "3/30", role 1 reads as 帮主, and parameter 4 is the player's own
    // contribution.
    server.Push(SubEventCode{2807}, {{1, Faction(kFirst, "甲", "公告", 3, 30)}, {2, uint8_t{1}}, {4, int32_t{62}}});
    EXPECT_TRUE(affairs.HasFaction);
    EXPECT_EQ(std::tuple(*affairs.FactionName, *affairs.AmountText, *affairs.MyRoleText, *affairs.MyContribution),
              std::tuple("甲", "3/30", "帮主", 62));
    server.Push(SubEventCode{2807}, {});
    EXPECT_FALSE(affairs.HasFaction);

    // One click sends the request with no question asked first, and does so even though the last
    // event carried no faction.
    affairs.脱离帮派.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2809})});
}

TEST_F(FactionTest, AMembersTimeAwayReadsInMinutesHoursOrMoreThanADay) {
    // Hours are rounded up, so 61 minutes read as 2 hours and 1439 as 24. From 1440 on the text is
    // fixed, and negative values get it too instead of passing for online.
    const std::pair<int16_t, std::string> cases[] = {{0, "<color=green>在线</color>"},
                                                     {59, "59分钟"},
                                                     {60, "1小时"},
                                                     {61, "2小时"},
                                                     {1439, "24小时"},
                                                     {1440, "超过1天"},
                                                     {-1, "超过1天"},
                                                     {INT16_MIN, "超过1天"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(视图_帮派成员列表::ActiveText(minutes), text) << minutes;
}

TEST_F(FactionTest, TheMemberListAsksForTheMenuOfTheMemberTapped) {
    auto& members = Load<视图_帮派成员列表>();
    OpenNode("帮派", "帮派成员列表");
    // The page needs two answers, the member list and the faction's own data, and asks for them in
    // this order.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2806}), Request(OperationEventCode{2807})}));

    const auto member = [](ObjectId id, const std::string& name, uint8_t role, int16_t away) {
        return ParameterTable{{0, id},          {2, role},  {5, int32_t{7}},  {11, name},          {12, uint8_t{30}},
                              {13, uint8_t{2}}, {14, away}, {15, int32_t{9}}, {18, int32_t{5000}}, {19, "太守"},
                              {21, "洛阳"}};
    };
    // The third entry is no parameter table; it is skipped and must not add to the rows or the
    // total.
    server.Push(SubEventCode{2806},
                {{1, List{member(kFirst, kMarkup, 1, 0), member(kSecond, "乙", 4, 61), "junk"}}, {2, uint8_t{2}}});
    ASSERT_EQ(members.ViewModelList.size(), 2u);
    EXPECT_EQ(*members.TotalAmount, 2);
    EXPECT_EQ(*members.FactionNationType, FactionNationType::蜀);
    auto& second = *members.ViewModelList[1];
    EXPECT_EQ(std::tuple(*second.MemberName, *second.Role, *second.LastActiveTime, *second.NationPosition,
                         *second.BattleFactionScore, *second.ServerName),
              std::tuple("乙", FactionRoleType::成员, "2小时", "太守", 9, "洛阳"));
    EXPECT_EQ(members.ViewModelList[0]->Title->find("<img"), std::string::npos);

    // Unlike in the faction list, a second click does not undo the choice; it asks the server for
    // the menu again.
    second.ClickCommand.Execute();
    second.ClickCommand.Execute();
    EXPECT_TRUE(second.Selected);
    EXPECT_FALSE(members.ViewModelList[0]->Selected);
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2817}, {{1, kSecond}}),
                                       Request(OperationEventCode{2817}, {{1, kSecond}})}));

    // The event only lights the mark, and the tap puts it out without waiting for the server.
    server.Push(SubEventCode{3301}, {});
    EXPECT_TRUE(members.NewMemberAlert);
    members.Alert_Onclick.Execute();
    EXPECT_FALSE(members.NewMemberAlert);

    // An event with no list means no members: the old rows must go and the total return to 0.
    server.Push(SubEventCode{2806}, {});
    EXPECT_THAT(members.ViewModelList, IsEmpty());
    EXPECT_EQ(*members.TotalAmount, 0);
}

TEST_F(FactionTest, AnApplicationIsAnsweredButStaysUntilTheNextList) {
    auto& applications = Load<视图_帮派申请列表>();
    OpenNode("帮派", "帮派申请列表");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2816})});

    const DateTime at = *DateTime::Parse("2026-03-04 05:06:07");
    server.Push(SubEventCode{2816},
                {{1, List{ParameterTable{{0, kFirst}, {2, "张飞"}, {3, uint8_t{20}}, {4, uint8_t{2}}, {6, at}}}}});
    ASSERT_EQ(applications.ViewModelList.size(), 1u);
    auto& row = *applications.ViewModelList[0];
    EXPECT_EQ(*row.LastActiveTime, "03/04/2026 05:06:07");
    // Answering does not remove the row, so the reference stays good and the same application can
    // be both accepted and rejected. The second parameter carries the decision.
    row.AcceptCommand.Execute();
    row.RejectCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2804}, {{1, kFirst}, {2, true}}),
                                       Request(OperationEventCode{2804}, {{1, kFirst}, {2, false}})}));
    EXPECT_EQ(applications.ViewModelList.size(), 1u);

    row.ClickCommand.Execute();
    EXPECT_TRUE(row.Selected);
    // Here a second click does clear the choice, as in the faction list.
    row.ClickCommand.Execute();
    EXPECT_FALSE(row.Selected);
}

TEST_F(FactionTest, TheMemberMenuOffersWhatTheServerNamesAndForgetsThePreviousFace) {
    auto& menu = Load<视图_帮派成员详情>();
    // Pushes a menu in which only the class varies. Parameter 6 lists the operations on offer:
    // 2810 has a title and becomes an item, 9999 has none and is dropped.
    const auto push = [&](uint8_t character) {
        server.Push(SubEventCode{2817}, {{1, kSecond},
                                         {2, int32_t{10086}},
                                         {3, character},
                                         {4, "乙"},
                                         {5, "甲"},
                                         {6, ArrayList<int16_t>{2810, 9999}}});
    };
    push(1);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(*menu.Sprite, "face");
    ASSERT_EQ(menu.ItemList.size(), 1u);
    EXPECT_EQ(*menu.ItemList[0]->Title, "踢出帮派");
    // An item sends its own operation code with the id of the member the menu was opened for, then
    // closes the menu.
    menu.ItemList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2810}, {{1, kSecond}})}));
    EXPECT_FALSE(menu.IsVisible());

    push(99);
    EXPECT_EQ(*menu.Sprite, "") << "a class without a row shows no face, not the last member's";
    EXPECT_EQ(*menu.PlayerId, "10086");
}

TEST_F(FactionTest, TheWarCountsDownOnceASecondEvenWhileHidden) {
    auto& war = Load<视图_帮派帮战>();
    OpenNode("帮派", "帮派帮战");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2823})});

    // Both 1 << 40 and 5,000,000,000 are beyond 32 bits, so a narrowed score would show. Parameter
    // 4 is the time left in seconds, kept at 2 so that the countdown ends within the test.
    server.Push(SubEventCode{2825},
                {{1, List{ParameterTable{{1, uint8_t{1}}, {2, kMarkup}, {3, uint8_t{5}}, {4, int64_t{1} << 40}}}},
                 {2, List{ParameterTable{{1, uint8_t{1}}, {2, "关羽"}, {3, uint8_t{2}}, {4, int64_t{300}}}}},
                 {3, int64_t{5'000'000'000}},
                 {4, int32_t{2}}});
    EXPECT_EQ(*war.MyScore, 5'000'000'000);
    ASSERT_EQ(war.FactionViewModelList.size(), 1u);
    EXPECT_EQ(*war.FactionViewModelList[0]->Score, int64_t{1} << 40);
    EXPECT_EQ(war.FactionViewModelList[0]->NameText->find("<img"), std::string::npos);
    EXPECT_EQ(*war.MemberViewModelList[0]->RoleText, "副帮主");

    // Hiding tells the server that the page is left, but the countdown must go on.
    war.View->Hide(/*instant=*/true);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2824})});
    // The extra 0.05 puts the check clearly after a tick. The countdown then reads 1 and 0, and
    // only the tick after 0 changes the text to the ended one.
    StepSeconds(1.05);
    EXPECT_EQ(*war.TimeLeft, "帮派攻城战结束:00.00:00:01");
    StepSeconds(1);
    EXPECT_EQ(*war.TimeLeft, "帮派攻城战结束:00.00:00:00");
    StepSeconds(1);
    EXPECT_EQ(*war.TimeLeft, "<color=red>已结束</color>");
    // 90060 seconds are 1 day (86400), 1 hour (3600) and 1 minute (60), written as
    // days.hours:minutes:seconds.
    EXPECT_EQ(视图_帮派帮战::TimeLeftText(90061 - 1), "帮派攻城战结束:01.01:01:00");

    // A tab is chosen by the name of its enum value.
    war.OnClickPageTab.Execute("个人排名");
    EXPECT_EQ(*war.FactionBattlePageTab, 视图_帮派帮战::FactionBattlePageTabEnum::个人排名);
    war.OnClickPageTab.Execute("1x");
    EXPECT_EQ(*war.PageIndex, 1);
}

}  // namespace
}  // namespace vesk::test
