/*
 * Checks how a player's choices in battle become command requests. Tests open an input stage with
 * a message, press buttons by their text or tap a seat through the screen, and compare what
 * reaches the server. The stage also moves the graph 战斗, whose active node tells which input is
 * awaited. Further tests cover auto mode, which repeats earlier commands after a wait, and the
 * speed and countdown of the screen. The last two cover an older panel with its own request, and
 * two timers.
 */
#include "client/battle/flow/battle_manager.h"
#include "client/battle/input/auto_commands.h"
#include "client/battle/input/battle_screen.h"
#include "client/battle/input/command_panel.h"
#include "client/battle/input/older_panel.h"
#include "client/battle/input/pickers.h"
#include "client/battle/input/register.h"
#include "client/battle/input/timers.h"
#include "client/ui/framework/navigation.h"
#include "engine/core/clock.h"
#include "shared/meta/tables.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using enum InputStageTypeCode;

/// A mage whose second skill has an id that does not fit in a byte.
void ChooseClass() {
    const auto skill = [](int32_t id, const char* name) {
        return std::make_shared<SpellObject>(SpellObject{.Id = id, .Name = name, .Level1 = "说明"});
    };
    // The command holds the skill in a uint8_t, so 260 goes out as 260 - 256 = 4. The tests expect
    // that 4 wherever 五雷 is used.
    GameManager::CharacterMeta = std::make_shared<const CharacterObject>(
        CharacterObject{.Skill1 = skill(3, "烈火"), .Skill2 = skill(260, "五雷")});
}

Requests Sent(uint8_t type, uint8_t target, uint8_t skill = 0, int16_t item = 0, ObjectId general = {}) {
    // All five keys are present in every command. Those a command does not use hold zero or an
    // empty id, so a missing key would fail the comparison.
    return {Request(OperationEventCode{3200},
                    {{1, type}, {2, BattleUnitId::FromByte(target)}, {3, skill}, {4, item}, {5, general}})};
}

class BattleInputTest : public ScreenTest {
protected:
    // The class is set up ahead of the battle input in this list. It is a parameter so that a
    // derived fixture can start without one.
    explicit BattleInputTest(void (*choose_class)() = ChooseClass) : ScreenTest({choose_class, RegisterBattleInput}) {
        // The ids run from 1 to 5 in the order of the names.
        for (int32_t id = 0; const char* name : {"物理攻击", "召还", "防御", "召唤", "黄芪"}) {
            tables.Add(BattleInstructionObject{.Id = ++id, .SkillName = name});
        }
        tables.Add(PropObject{.Id = 1, .Name = "黄芪"});
        // Unlike item 1, this one has no command row of the same name, so it can be picked but
        // gives no command.
        tables.Add(PropObject{.Id = 2, .Name = "玫瑰花"});
        tables.Add(AnimalObject{.Id = 4});
        BattleManager::HeroCamp = BattleCamp::红方;
        Start(ClientBattleType::实时战斗);
        // The step lets the start take effect, and the take drops what it sent, so each test
        // begins with no requests waiting.
        Step();
        server.Take();
    }

    void Start(ClientBattleType kind) {
        // The kind is set before the trigger, because the start is handled according to it.
        screen.ClientBattleType = kind;
        BattleStartMessage::Trigger();
    }
    static void Open(InputStageTypeCode stage) { Messages::Send(BattleInputStageEvent{stage}); }
    static std::string Node() { return Graphs::Find("战斗")->ActiveNode()->name; }
    // Looks only among the buttons of whoever's turn it is, so the right stage must be open first.
    // The two steps at the end let the graph move to its next node.
    void Press(std::string_view text) {
        auto& panel = *视图_战斗_手动指令::Instance;
        const auto& buttons = panel.Turn == BiOwner::人物 ? panel.CharacterCommands : panel.GeneralCommands;
        const auto button = buttons.Find([&](const BattleInstructionSetter& each) { return each.Text == text; });
        // A failed ASSERT leaves only this function. The test goes on, so its later failures may
        // follow from this one.
        ASSERT_TRUE(button) << text;
        button->btn.Click.Execute();
        Step(2);
    }

    // These references are bound after the base class has been constructed, which is when the
    // screens must already exist.
    战斗界面& screen = *战斗界面::Instance;
    视图_战斗_自动指令& automatic = *视图_战斗_自动指令::Instance;
    // Seats are relative to the hero's camp. This one is 214 for a red hero.
    CombatSeat enemy{BattleScreenCamp::敌方, BattleRow::前排, BattleUnitOrder::Order4};
    CombatSeat ally{BattleScreenCamp::友方, BattleRow::前排, BattleUnitOrder::Order2};
};

TEST_F(BattleInputTest, EachButtonSendsItsCommand) {
    // Seats are turned into unit bytes by camp: the ally at the front, order 2, is 112 for a red
    // hero and 212 for a blue one. Commands that need no target go to 223 or 123, a back seat of
    // the other camp. A tap without a press is a plain attack, and choosing a skill after 攻击
    // replaces the attack.
    const struct {
        std::vector<const char*> presses;
        const CombatSeat* tap;
        Requests sent;
        BattleCamp camp = BattleCamp::红方;
    } cases[] = {
        {{}, &enemy, Sent(0, 214)},
        {{"攻击"}, &ally, Sent(0, 112)},
        {{"攻击"}, &ally, Sent(0, 212), BattleCamp::蓝方},
        {{"烈火"}, &enemy, Sent(1, 214, 3)},
        {{"攻击", "五雷"}, &enemy, Sent(1, 214, 4)},
        {{"召还"}, nullptr, Sent(4, 223)},
        {{"防御"}, nullptr, Sent(5, 123), BattleCamp::蓝方},
        {{"逃跑"}, nullptr, Sent(6, 223)},
    };
    for (const auto& [presses, tap, sent, camp] : cases) {
        BattleManager::HeroCamp = camp;
        Open(Character);
        EXPECT_EQ(Node(), "人物手动指令");
        for (const char* text : presses) Press(text);
        if (tap) screen.OnClickTarget(*tap);
        EXPECT_EQ(server.Take(), sent);
        EXPECT_EQ(Node(), "自动战斗");
    }
}

TEST_F(BattleInputTest, TheLayoutsAreToldWhoIsCommandedAndWhetherTheBattleIsLive) {
    const auto& panel = *视图_战斗_手动指令::Instance;
    // Ready counts as the general's turn, just like Animal.
    for (const auto& [stage, general] : {std::pair{Animal, true}, {Ready, true}, {Character, false}}) {
        Open(stage);
        EXPECT_EQ(panel.GeneralsTurn, general) << EnumName(stage);
    }
    // Watching is neither live nor a replay, so the layout cannot derive one flag from the other.
    for (const auto& [kind, live, replay] : {std::tuple{ClientBattleType::观战, false, false},
                                             {ClientBattleType::战斗录像, false, true},
                                             {ClientBattleType::实时战斗, true, false}}) {
        Start(kind);
        EXPECT_EQ(std::pair(*screen.Live, *screen.Replay), std::pair(live, replay)) << EnumName(kind);
    }
}

TEST_F(BattleInputTest, OnlySkillsAndFlightNeedNoRowInTheTable) {
    // With the tables empty, an attack, recall or defence finds no row and is not sent. The check
    // after the loop covers all of them together, including the tap made with no button pressed.
    ResetMetaTables();
    screen.OnClickTarget(enemy);
    for (const char* text : {"攻击", "召还", "防御"}) {
        Press(text);
        screen.OnClickTarget(enemy);
    }
    EXPECT_EQ(server.Take(), Requests{});
    Press("逃跑");
    EXPECT_EQ(server.Take(), Sent(6, 223));
    Press("烈火");
    screen.OnClickTarget(enemy);
    EXPECT_EQ(server.Take(), Sent(1, 214, 3));
}

TEST_F(BattleInputTest, APendingCommandOutlastsARoundButNotACancel) {
    Open(Character);
    Press("烈火");
    EXPECT_EQ(Node(), "选择人物攻击目标");
    EXPECT_TRUE(screen.ActionName == "烈火" && screen.ActionDesc == "说明");
    // A round arriving while the target is being chosen must not clear the skill already picked.
    Messages::Send(BattleVideoEvent{});
    screen.OnClickTarget(enemy);
    EXPECT_EQ(server.Take(), Sent(1, 214, 3));

    Open(Animal);
    Press("保护");
    screen.OnClickTarget(enemy);
    EXPECT_THAT(TakeToasts(), ElementsAre("保护功能还在开发中"));
    Press("道具");
    // Going back drops the choice of an item, so the tap further down is a plain attack again.
    EXPECT_TRUE(Views::Back());
    EXPECT_EQ(Node(), "武将手动指令");
    // Opening the items sent a request for the list, which is not what the next check is about.
    server.Take();
    screen.OnClickTarget(enemy);
    EXPECT_EQ(server.Take(), Sent(0, 214));
}

TEST_F(BattleInputTest, AViewerGivesNoCommandsAndLeavesOnBothLines) {
    ConnectSiege();
    for (const ClientBattleType kind : {ClientBattleType::观战, ClientBattleType::战斗录像}) {
        Start(kind);
        Messages::Send(BattleVideoEvent{});
        EXPECT_EQ(Node(), "无指令");
        screen.OnClickTarget(enemy);
    }
    screen.退出观战.Execute();
    const Requests left{Request(OperationEventCode{3417})};
    // The taps in the loop would show up here as extra requests, so this also proves that they
    // sent nothing.
    EXPECT_EQ(server.Take(), left);
    EXPECT_EQ(siege_server.Take(), left);
}

TEST_F(BattleInputTest, EscapeLeavesABattleThatIsWatchedButNotOnesOwn) {
    screen.Object().Get<UiView>()->Show(/*instant=*/true);
    Messages::Send(BattleVideoEvent{});
    // Back is handled, so it goes no further, but a fighter's own battle sends no request to
    // leave.
    EXPECT_TRUE(Views::Back());
    EXPECT_TRUE(server.Take().empty());

    Start(ClientBattleType::观战);
    EXPECT_TRUE(Views::Back());
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3417})});
}

TEST_F(BattleInputTest, AnItemIsChosenAndThenAimed) {
    Open(Animal);
    Press("道具");
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode{48}, {{1, uint8_t{1}}})});
    EXPECT_EQ(Node(), "武将道具");
    screen.OnClickTarget(ally);
    EXPECT_THAT(TakeToasts(), ElementsAre("先选择道具"));

    const auto entry = [](int16_t type) { return ParameterTable{{1, ObjectId::FromNumber(9)}, {2, type}, {3, 5}}; };
    // Type 77 is in no item table and gets no row, so three entries give two rows.
    server.Respond(OperationCode{48}, {{1, List{entry(2), entry(77), entry(1)}}});
    const auto& rows = BI_道具::Instance->vm.ViewModelList;
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {  // the first is in no row of the commands
        row->ClickCommand.Execute();
        Step(2);
        EXPECT_EQ(Node(), "选择武将道具目标");
        screen.OnClickTarget(ally);
    }
    // Both items were aimed, but only item 1 has a command row, so a single command goes out.
    EXPECT_EQ(server.Take(), Sent(2, 112, 0, 1));
}

TEST_F(BattleInputTest, OnlyAFreshGeneralIsSummonedAndAutoModeForgetsWhich) {
    Open(Character);
    Press("召唤");
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode{49})});
    // The id is the status plus one, so the general that was sent can be told from its id. The
    // default type 4 is in the table and 99 is not, so that entry gets no row.
    const auto entry = [](uint8_t status, int16_t type = 4) {
        return ParameterTable{{1, ObjectId::FromNumber(status + 1)}, {2, type}, {3, "子龙"}, {5, 30}, {7, status}};
    };
    server.Respond(OperationCode{49}, {{1, List{entry(0), entry(1), entry(3, 99), entry(2)}}});
    std::vector<std::string> tags;
    for (const auto& row : BI_召唤::Instance->vm.ViewModelList)
        tags.push_back(Format("{0} {1} {2}", row->Tag, row->Spent, row->Fighting));
    EXPECT_THAT(tags, ElementsAre("出战中 False True", "已出战 True False", "可出战 False False"));
    for (const auto& row : BI_召唤::Instance->vm.ViewModelList) row->ClickCommand.Execute();
    EXPECT_THAT(TakeToasts(), ElementsAre("出战中的武将不能再次出战", "已出战的武将不能再次出战"));
    // Id 3 belongs to status 2, the only fresh general; the other two clicks gave toasts instead.
    EXPECT_EQ(server.Take(), Sent(3, 223, 0, 0, ObjectId::FromNumber(3)));

    automatic.EnableAuto.Execute();
    // Auto mode waits about a second before it sends. The command it repeats is the summons, but
    // with an empty id, since the general chosen before is no longer fresh.
    StepSeconds(1.1);
    EXPECT_EQ(server.Take(), Sent(3, 223));
}

TEST_F(BattleInputTest, AutoModeRepeatsEachStagesLastCommand) {
    Open(Animal);
    screen.OnClickTarget(enemy);
    server.Take();
    // Nothing may be sent in this stage, neither by the tap nor by auto mode. The empty check
    // further down covers these two seconds as well.
    Open(Ready);
    automatic.EnableAuto.Execute();
    screen.OnClickTarget(enemy);
    StepSeconds(2);
    Open(Character);
    StepSeconds(0.9);
    EXPECT_EQ(Node(), "自动战斗");
    // After 0.9 seconds a tenth is left, which is shown as 1, so the count is rounded up.
    EXPECT_EQ(automatic.CharacterAction->RemainSecond, 1);
    EXPECT_EQ(server.Take(), Requests{});
    StepSeconds(0.2);
    // The character has given no command in this test, so a default is sent: the second skill, 260
    // cut to 4, at seat 223.
    EXPECT_EQ(server.Take(), Sent(1, 223, 4));
    Open(Animal);
    StepSeconds(0.3);
    // The general repeats the tap made at the start of the test, and does so within 0.3 seconds
    // instead of a full second.
    EXPECT_EQ(server.Take(), Sent(0, 214));
}

TEST_F(BattleInputTest, TakingOverOrTheBattlesEndDropsAWaitingCommand) {
    automatic.EnableAuto.Execute();
    Open(Character);
    automatic.DisableAuto.Execute();
    EXPECT_EQ(Node(), "人物手动指令");
    // Longer than the wait of auto mode, so a command that was still pending would have been sent
    // by now.
    StepSeconds(2);
    automatic.EnableAuto.Execute();
    BattleEndMessage::Trigger();
    StepSeconds(2);
    EXPECT_EQ(server.Take(), Requests{});
    // The end of the battle drops the waiting command but leaves auto mode on for the next one.
    EXPECT_TRUE(automatic.IsEnableAuto);
    EXPECT_EQ(Node(), "无指令");
}

TEST_F(BattleInputTest, TheButtonsOutlastAnotherGraphsScreenButNotTheBattle) {
    Open(Character);
    GraphNodeLoader::ResetAllGraph("其他");
    EXPECT_TRUE(视图_战斗_手动指令::Instance->IsVisible());
    BattleEndMessage::Trigger();
    EXPECT_FALSE(视图_战斗_手动指令::Instance->IsVisible());
}

TEST_F(BattleInputTest, TheServerSetsTheSpeedWhichLastsButOnlyInBattles) {
    // Only bytes from 1 to 3 can be seen to work here: 4 is out of range and the plain 3 has the
    // wrong type. A refused value sets the speed to 1 and does not keep the last one, as the third
    // case shows, coming after a 2.
    for (const auto& [pushed, speed] :
         {std::pair<Value, int>{uint8_t{4}, 1}, {uint8_t{2}, 2}, {3, 1}, {uint8_t{3}, 3}}) {
        server.Push(SubEventCode{3447}, {{1, pushed}});
        EXPECT_EQ(Clock::TimeScale(), speed);
        EXPECT_EQ(*screen.SpedUp, speed > 1);
    }
    screen.战斗加速.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3447}, {{1, uint8_t{3}}})});
    // The end puts the clock back to 1 but the speed of 3 is remembered, and the next start
    // applies it again.
    BattleEndMessage::Trigger();
    EXPECT_EQ(Clock::TimeScale(), 1);
    Start(ClientBattleType::实时战斗);
    EXPECT_EQ(Clock::TimeScale(), 3);

    BattleEndMessage::Trigger();
    server.Push(SubEventCode{3447}, {{1, uint8_t{2}}});
    EXPECT_EQ(Clock::TimeScale(), 1) << "a late answer waits for the next battle";
    Start(ClientBattleType::实时战斗);
    EXPECT_EQ(Clock::TimeScale(), 2);
}

TEST_F(BattleInputTest, ANewCommandStageReplacesTheCountdown) {
    EXPECT_EQ(screen.RoundText, "第1回合") << "before the first round";
    Messages::Send(BattleRoundStageEvent{1, RoundStageTypeCode::指令, 30});
    EXPECT_FALSE(screen.Hurry);
    StepSeconds(20.1);
    // 9.9 seconds are left and are shown as 10, again rounded up.
    EXPECT_EQ(screen.Second, 10);
    EXPECT_TRUE(screen.Hurry) << "the last ten seconds are red";
    // The new stage starts its own count: 3 less 2.2 leaves 0.8, shown as 1. The old countdown
    // would still have had more than seven seconds to go.
    Messages::Send(BattleRoundStageEvent{2, RoundStageTypeCode::指令, 3});
    StepSeconds(2.2);
    EXPECT_TRUE(screen.IsWaitInput && screen.Round == 2);
    EXPECT_EQ(screen.RoundText, "第2回合");
    EXPECT_EQ(screen.Second, 1);
    // Only the command stage counts down, so the 9 sent here is not shown.
    Messages::Send(BattleRoundStageEvent{2, RoundStageTypeCode::正片, 9});
    StepSeconds(3);
    EXPECT_FALSE(screen.IsWaitInput);
    EXPECT_EQ(screen.Second, 0);
}

struct WithoutAClass : BattleInputTest {
    WithoutAClass() : BattleInputTest([] {}) {}
};

TEST_F(WithoutAClass, ASkillButtonSendsNothing) {
    Open(Character);
    // This button stands where a skill would be. Pressing it does not move the graph, and the tap
    // after it does not fall back to a plain attack.
    Press("技能");
    screen.OnClickTarget(enemy);
    EXPECT_EQ(Node(), "人物手动指令");
    EXPECT_EQ(server.Take(), Requests{});
}

using OlderPanelTest = ScreenTest;

TEST_F(OlderPanelTest, SendsOneActionForEachInputStage) {
    BattleViewModel& panel = Spawn<BattleViewModel>();
    server.Take();
    // Nil stands for no target: the second request leaves out key 2 instead of sending an empty
    // id.
    for (const BattleUnitId target : {BattleUnitId::B_F_1, BattleUnitId::Nil}) {
        Messages::Send(BattleInputStageEvent{Character});
        panel.OnClickTargetUnit(target);
    }
    // Each stage allows one action. With no new stage opened, this tap only brings up the toast.
    panel.OnClickTargetUnit(BattleUnitId::B_F_1);
    EXPECT_EQ(server.Take(), (Requests{Request(OperationCode{41}, {{1, uint8_t{2}}, {2, BattleUnitId::B_F_1}}),
                                       Request(OperationCode{41}, {{1, uint8_t{2}}})}));
    EXPECT_THAT(TakeToasts(), ElementsAre("禁止操作" + BattleUnitId::B_F_1.ToString()));
}

TEST_F(OlderPanelTest, TimersVanishWhenTheyRunOut) {
    Spawn<BattleViewModel>();
    BattleTimer& timer = Spawn<BattleTimer>();
    // The timer is spawned without a layout, so the test has to give it the view that it shows and
    // hides.
    timer.View = Spawn<UiView>(ViewId{"战斗", "计时"}, ViewOptions());
    FightTimer& fight_timer = Spawn<FightTimer>();
    // This timer counts from its own field, while the other takes its 2 seconds from the stage
    // event.
    fight_timer.timer = 2;
    Messages::Send(BattleRoundStageEvent{1, RoundStageTypeCode::指令, 2});
    StepSeconds(1.2);
    EXPECT_TRUE(timer.View->IsVisible() && timer.Text == "1" && fight_timer.TimerText == "1");
    StepSeconds(1);
    // They vanish in different ways: one hides its view, the other switches off its whole object.
    EXPECT_FALSE(timer.View->IsVisible() || fight_timer.Object().IsActive());
}

}  // namespace
}  // namespace vesk::test
