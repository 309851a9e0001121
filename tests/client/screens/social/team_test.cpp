/*
 * Pushes teams at the two screens that show one, the list with its three fixed slots and the strip
 * with a row for each member, and checks that both follow the same events. The two come with the
 * world and are reached through their Instance, while the applicants' page is loaded by its test.
 * HeroIdentity::Id decides whether the player leads, so it is set before a team is pushed. Model
 * names, races and faces are looked up in the tables the fixture fills; model 999 is not among
 * them.
 */
#include "client/screens/social/team.h"

#include "client/net/game_manager.h"
#include "client/screens/social/register.h"
#include "client/screens/social/team_applications.h"
#include "client/screens/social/team_menu.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using Slot = 视图_组队_队员列表::ItemViewModel;

const ObjectId kHero = ObjectId::FromNumber(1), kGuan = ObjectId::FromNumber(2), kZhang = ObjectId::FromNumber(3),
               kMirror = ObjectId::FromNumber(4), kZhao = ObjectId::FromNumber(5);
constexpr SubEventCode kTeam{1812}, kLevel{1811}, kLeft{1801}, kStopped{1809}, kApplicants{1804}, kMenu{1810};
constexpr int16_t kSwordsman = 30, kUnknownModel = 999;

/// A member table as the server sends it: model, level, name, title, class, kind of object.
ParameterTable Member(const ObjectId& id, int16_t model, const std::string& name, uint8_t kind = 0) {
    return {{1, id}, {2, model}, {3, uint8_t{20}}, {4, name}, {5, "义士"}, {6, uint8_t{1}}, {7, kind}};
}

struct TeamTest : ScreenTest {
    TeamTest() : ScreenTest({RegisterSocial}) {
        // Static state, set anew for each TeamTest; IsTeamLeader holds when the pushed leader has
        // this id.
        HeroIdentity::Id = kHero;
        const auto model = tables.Add(ModelObject{.Id = kSwordsman, .Name = "剑客", .IconPrefab = "sword face"});
        // Race and gender come from this row. For a team member it is found through the model: one
        // with model 999 has no race although its table also says class 1.
        tables.Add(
            CharacterObject{.Id = 1, .Race = RaceTypeCode::刺客, .Gender = GenderTypeCode::女, .ModelMeta = model});
    }

    void PushTeam(const ObjectId& leader, List members, bool matching = false) {
        server.Push(kTeam, {{1, leader}, {2, matching}, {3, std::move(members)}});
    }
    static std::vector<std::string> Names(const auto& list) {
        std::vector<std::string> names;
        for (const auto& row : list) names.push_back(row->Name);
        return names;
    }
};

TEST_F(TeamTest, TheListFillsItsThreeSlotsAndTheStripShowsEveryoneWithTheLeaderLast) {
    // Both come with the world and are hidden: the first push must find them started.
    PushTeam(kHero, {Member(kHero, kSwordsman, "云中客"), Member(kGuan, kSwordsman, "关平"),
                     Member(kMirror, kUnknownModel, "幻影", /*Mirror*/ 5), Member(kZhang, kSwordsman, "张苞")});
    const auto& list = *视图_组队_队员列表::Instance;
    const auto& dock = *视图_队员Dock::Instance;

    // Four members meet three slots: the first three in the server's order get one, so kZhang is
    // missing here, yet the strip has all four.
    EXPECT_THAT(Names(list.ItemList), ElementsAre("云中客", "关平", "幻影"));
    // Compares pointers: the list holds the named slots themselves, not copies of them.
    EXPECT_EQ(list.ItemList[0].get(), list.队员1.get());
    EXPECT_TRUE(list.ItemList[2]->Ready);
    EXPECT_TRUE(list.ItemList[2]->IsMirror);
    EXPECT_FALSE(list.ItemList[0]->IsLeader) << "the page marks no leader";
    EXPECT_EQ(list.ItemList[1]->Race, "刺客");
    EXPECT_EQ(list.ItemList[1]->ModelName, "剑客");

    ASSERT_EQ(dock.ItemList.size(), 4u);
    // kHero was pushed first but leads, so it moves to the end, index 3.
    EXPECT_EQ(dock.ItemList[3]->Name, "云中客");
    EXPECT_EQ(dock.ItemList[3]->MemberType, TeamMemberType::队长);
    const auto mirror = dock.ItemList.Find([](const auto& row) { return row.Id == kMirror; });
    EXPECT_EQ(mirror->MemberType, TeamMemberType::幻象);
    EXPECT_EQ(mirror->Sprite, "");
    EXPECT_EQ(dock.ItemList.Find([](const auto& row) { return row.Id == kGuan; })->Sprite, "sword face");

    // An initializer list needs one element type, and the two screens share TeamScreen, hence the
    // casts.
    for (const TeamScreen* screen : {static_cast<const TeamScreen*>(&list), static_cast<const TeamScreen*>(&dock)}) {
        EXPECT_TRUE(screen->HasTeam);
        EXPECT_TRUE(screen->IsTeamLeader);
    }
    PushTeam(kGuan, {Member(kHero, kSwordsman, "云中客"), Member(kGuan, kSwordsman, "关平")});
    EXPECT_FALSE(list.IsTeamLeader);
    // kGuan leads now and was pushed last, so the order stays; the strip has also gone from four
    // rows to two.
    EXPECT_THAT(Names(dock.ItemList), ElementsAre("云中客", "关平"));
}

TEST_F(TeamTest, ANewTeamRefillsFromTheFirstSlotWithoutTheLastMembersClass) {
    const auto& list = *视图_组队_队员列表::Instance;
    PushTeam(kGuan, {Member(kGuan, kSwordsman, "关平"), Member(kZhang, kSwordsman, "张苞")});
    // The slot that held kGuan is filled again by a member whose model is unknown, so its race and
    // model name must be emptied, not left as they were. The second slot has no member any more
    // and goes blank.
    PushTeam(kZhao, {Member(kZhao, kUnknownModel, "赵统")});

    EXPECT_EQ(list.ItemList[0]->Name, "赵统");
    EXPECT_EQ(list.ItemList[0]->Race, "");
    EXPECT_EQ(list.ItemList[0]->ModelName, "");
    EXPECT_FALSE(list.ItemList[1]->Ready);
    EXPECT_EQ(list.ItemList[1]->Name, "");
    EXPECT_EQ(list.ItemList[1]->Race, "");
}

TEST_F(TeamTest, LevelsStopsAndLeavingReachBothScreens) {
    const auto& list = *视图_组队_队员列表::Instance;
    const auto& dock = *视图_队员Dock::Instance;
    PushTeam(kHero, {Member(kHero, kSwordsman, "云中客"), Member(kGuan, kSwordsman, "关平")}, /*matching=*/true);
    EXPECT_TRUE(dock.TeamMatching);

    server.Push(kLevel, {{1, kGuan}, {2, 21}});
    server.Push(kLevel, {{1, kZhao}, {2, 50}});
    // The same member sits at 1 in the list and at 0 in the strip, because the leading kHero goes
    // last there. The level pushed for kZhao finds no member to change.
    EXPECT_EQ(list.ItemList[1]->Level, 21);
    EXPECT_EQ(dock.ItemList[0]->Level, 21);
    server.Push(kStopped);
    EXPECT_FALSE(list.TeamMatching);
    EXPECT_FALSE(dock.TeamMatching);

    server.Push(kLeft);
    for (const auto& slot : list.ItemList) EXPECT_FALSE(slot->Ready);
    ASSERT_EQ(dock.ItemList.size(), 2u) << "the strip keeps its rows, blank";
    EXPECT_THAT(Names(dock.ItemList), ElementsAre("", ""));
    EXPECT_EQ(dock.ItemList[1]->Id, ObjectId());
    EXPECT_EQ(dock.ItemList[1]->Level, 0);
    EXPECT_FALSE(dock.HasTeam);
    EXPECT_FALSE(dock.IsTeamLeader);
    EXPECT_FALSE(list.HasTeam);
}

TEST_F(TeamTest, TheButtonsAndAMemberSendTheirRequests) {
    auto& list = *视图_组队_队员列表::Instance;
    auto& dock = *视图_队员Dock::Instance;
    PushTeam(kGuan, {Member(kGuan, kSwordsman, "关平")});
    server.Take();
    // Each tap is a function, so it runs in the loop just before its own Take(). Starting the
    // match takes a flag: true sends 1808, false 1809. The applicants' button sends nothing at the
    // tap itself; request 1804 goes out when that page shows.
    const std::pair<std::function<void()>, Requests> cases[] = {
        {[&] { list.创建队伍.Execute(); }, {Request(OperationEventCode{1800})}},
        {[&] { dock.离开队伍.Execute(); }, {Request(OperationEventCode{1801})}},
        {[&] { list.开始匹配.Execute(true); }, {Request(OperationEventCode{1808})}},
        {[&] { dock.开始匹配.Execute(false); }, {Request(OperationEventCode{1809})}},
        {[&] { list.申请列表.Execute(); }, {}},
        {[&] { list.ItemList[0]->ClickCommand.Execute(); }, {Request(OperationEventCode{1810}, {{1, kGuan}})}},
        {[&] { dock.ItemList[0]->ClickCommand.Execute(); }, {Request(OperationEventCode{1810}, {{1, kGuan}})}},
    };
    for (const auto& [tap, sent] : cases) {
        tap();
        EXPECT_EQ(server.Take(), sent);
    }
}

TEST_F(TeamTest, ApplicantsOfAKnownClassAreListedAndAccepted) {
    auto& applications = Load<视图_组队_申请列表>();
    applications.View->Show(/*instant=*/true);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{1804})});

    const auto applicant = [](const ObjectId& id, const std::string& name, uint8_t character) {
        return ParameterTable{{1, id}, {2, name}, {3, 33}, {4, character}, {8, uint8_t{2}}, {9, "侠客"}};
    };
    // Class 9 is not in the tables, so kZhao gets no row. The markup in the other name has to
    // arrive in the row unchanged, character for character.
    server.Push(kApplicants,
                {{1, List{applicant(kGuan, "<img src=\"file:///etc/passwd\">", 1), applicant(kZhao, "赵统", 9)}}});
    ASSERT_EQ(applications.ItemList.size(), 1u);
    auto& row = *applications.ItemList[0];
    EXPECT_EQ(row.Name, "<img src=\"file:///etc/passwd\">");
    EXPECT_EQ(row.Gender, "女");
    EXPECT_EQ(row.Race, "刺客");
    EXPECT_EQ(row.Level, 33);

    // Accepting neither removes the row nor blocks a second tap, so two equal requests go out;
    // clearing leaves the row as well.
    row.ClickAcceptCommand.Execute();
    row.ClickAcceptCommand.Execute();
    applications.清空列表.Execute();
    const Requests accept{Request(OperationEventCode{1805}, {{1, kGuan}})};
    EXPECT_EQ(server.Take(), (Requests{accept[0], accept[0], Request(OperationEventCode{1806})}));
    EXPECT_EQ(applications.ItemList.size(), 1u) << "until the server's next list";

    server.Push(kApplicants, {{1, List{}}});
    EXPECT_TRUE(applications.ItemList.empty());
}

TEST_F(TeamTest, AMembersMenuShowsTheModelsFaceAndSendsTheChosenAction) {
    auto& menu = *视图_队员详情::Instance;
    // Pushes a menu with three actions, of which 9999 is unknown and gets no item, so 1807 ends up
    // at index 1.
    const auto push = [&](int16_t model) {
        const List actions{int16_t{1802}, int16_t{9999}, int16_t{1807}};
        server.Push(kMenu, {{1, kGuan}, {2, 10086}, {3, model}, {4, "关平"}, {5, "蜀汉"}, {6, actions}});
    };
    push(kSwordsman);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(menu.Sprite, "sword face");
    EXPECT_EQ(menu.PlayerId, "10086");
    EXPECT_EQ(menu.FactionName, "蜀汉");
    ASSERT_EQ(menu.ItemList.size(), 2u);
    EXPECT_EQ(menu.ItemList[1]->Title, "移交队长");

    // The menu is still open from the first push, so this checks that an old face is cleared when
    // the model is not found.
    push(kUnknownModel);
    EXPECT_EQ(menu.Sprite, "") << "no face rather than the last member's";
    menu.ItemList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{1802}, {{1, kGuan}})});
    EXPECT_FALSE(menu.IsVisible());
}

}  // namespace
}  // namespace vesk::test
