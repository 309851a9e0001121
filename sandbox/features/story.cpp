// The main story. Each step is a talk with an NPC and then a trial, written "kind:subject" in the table; a fight's
// subject may be followed by ":ally" for each general who joins in.

#include "sandbox/features/story.h"

#include "foundation/text/parse.h"
#include "sandbox/features/battle/live.h"
#include "sandbox/features/guide.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/npcs.h"
#include "sandbox/features/tasks.h"
#include "sandbox/features/world.h"
#include "shared/meta/rows/texts.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk::sandbox {
namespace {

/// No activity has this id.
constexpr uint8_t kStoryTask = 100;
constexpr auto kStoryName = "主线";
constexpr uint8_t kGatherSeconds = 3;
constexpr int16_t kTaskBarGuide = 1;
constexpr BattleUnitId kAllySeats[] = {BattleUnitId::R_F_2, BattleUnitId::R_B_4};

struct Story {
    static constexpr auto kSavedAs = "story";
    int32_t step = 1;
    bool opening_seen = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Story, step, opening_seen)
};

struct Trial {
    explicit Trial(const StoryObject& step) {
        const std::vector<std::string_view> parts = Split(step.TaskType, ":");
        kind = parts.front();
        if (parts.size() > 1) subject = parts[1];
        if (parts.size() > 2) allies.assign(parts.begin() + 2, parts.end());
    }

    std::string kind;
    std::string subject;
    std::vector<std::string> allies;
};

/// Null once the story is over.
MetaRow<StoryObject> StepOf(Player& player) {
    return MetaTable<StoryObject>::ById(player.State<Story>().step);
}

void PointAtTaskBar(Player& player) {
    ShowGuide(player, {.id = kTaskBarGuide,
                       .text = "点击任务，就会自动前往目的地。",
                       .list = "任务栏",
                       .row = kStoryName,
                       .forced = true});
}

void ShowStep(Player& player);

void Complete(Player& player, const StoryObject& step) {
    if (player.State<Story>().step != step.Id) return;
    ++player.State<Story>().step;
    GiveTaskReward(player, kStoryName, step.Id);
    if (!step.TitleName.empty()) {
        player.State<Look>().title = step.TitleName;
        RefreshAvatar(player);
        Toast(player, "获得称号：" + step.TitleName);
        OnTitleEarned.Raise(player, step.TitleName);
    }
    ShowStep(player);
    if (StepOf(player)) return;
    Alert(player, step.ChapterTitle,
          "烽烟暂歇，你的名字已经传回洛阳。\n荀主簿那里还有委托可领。\n等本领再高些，回来会一会张角和吕布吧。");
}

bool Owns(Player& player, const std::string& item) {
    return std::ranges::any_of(ItemsOf(player), [&](const Stack& stack) { return stack.Meta().Name == item; });
}

void Fight(Player& player, const Trial& trial) {
    Challenge challenge = ChallengeOf(LineUpNamed(trial.subject));
    for (size_t index = 0; index < std::min(trial.allies.size(), std::size(kAllySeats)); ++index) {
        const General ally{{}, MetaTable<AnimalObject>::ByName(trial.allies[index]), player.level};
        if (ally.type) challenge.allies.push_back(GeneralFighter(ally, kAllySeats[index]));
    }
    StartBattle(player, std::move(challenge));
}

/// A fight counts however it was picked: by the task, or from the enemy's menu.
void JudgeFight(Player& player, const Challenge& challenge, Outcome outcome) {
    const MetaRow<StoryObject> step = StepOf(player);
    if (!step || Trial(*step).subject != challenge.description) return;
    if (outcome == Outcome::Won) Complete(player, *step);
    if (outcome != Outcome::Lost) return;
    Alert(player, "再接再厉", "伤势已经养好，点击任务即可再战。\n危急时用“道具”疗伤；武将倒下了，就“召唤”下一位。");
}

void Ask(Player& player, const Speaker& npc, const QuestionObject& question, const Action& passed) {
    Quiz(player, npc, question.Question, {question.A, question.B, question.C, question.D},
         [&player, npc, &question, passed](size_t answer) {
             if (EnumValues<QuestionFlag>().at(answer) == question.Answer) return passed();
             Toast(player, npc.name + "笑着摇了摇头：再想想。");
             Ask(player, npc, question, passed);
         });
}

void SetTrial(Player& player, const StoryObject& step) {
    const Trial trial(step);
    const Action passed = [&player, &step] { Complete(player, step); };
    if (trial.kind == "答题") {
        const auto question = MetaTable<QuestionObject>::ById(Parse<int32_t>(trial.subject).value_or(0));
        Ask(player, SpeakerOf(*step.TargetNpc), Need(question, "没有这道题"), passed);
    } else if (trial.kind == "采集") {
        RunProgressBar(player, kGatherSeconds, trial.subject, passed);
    } else if (trial.kind == "道具" && Owns(player, trial.subject)) {
        OpenNode(player, "其他", "背包");
        Toast(player, Format("点击{0}，再点“使用”", trial.subject));
    } else if (trial.kind == "战斗") {
        Confirm(player, trial.subject, "准备好了吗？这就动手！", [&player, trial] { Fight(player, trial); });
    } else {
        passed();
    }
}

void Play(Player& player, const StoryObject& step) {
    // The step may have been passed on the way here.
    if (player.State<Story>().step != step.Id) return;
    std::vector<StoryLine> lines;
    for (const StoryDialogItem& line : step.Dialogs) lines.push_back({line.Content, line.IsSelf});
    TellStory(player, SpeakerOf(*step.TargetNpc), lines, [&player, &step] { SetTrial(player, step); });
}

void ShowStep(Player& player) {
    const MetaRow<StoryObject> step = StepOf(player);
    if (!step) return RemoveTask(player, kStoryTask);
    const Action play = [&player, step] { Play(player, *step); };
    ShowTask(player, {.id = kStoryTask,
                      .title = Format("{0}·{1}", kStoryName, step->ChapterTitle),
                      .content = step->BarDetail,
                      .activity = kStoryName,
                      .tapped = [&player, step, play] { LeadToNpc(player, *step->TargetNpc, play); }});
}

void OfferStep(Player& player, const Speaker& npc, std::vector<MenuEntry>& entries) {
    const MetaRow<StoryObject> step = StepOf(player);
    if (!step || step->TargetNpc->Name != npc.name) return;
    entries.insert(entries.begin(),
                   {Format("{0}·{1}", kStoryName, step->BarDetail), [&player, step] { Play(player, *step); }});
}

const Feature story([] {
    OnEnter(ShowStep);
    OnNpcMenu(OfferStep);
    OnBattleEnd(JudgeFight);
    OnClientReady([](Player& player) {
        if (player.level == 1 && !player.State<Story>().opening_seen) OpenNode(player, "其他", "初始剧情");
    });
    OnRequest<request::初始剧情播放完毕>([](Player& player) {
        if (!std::exchange(player.State<Story>().opening_seen, true)) PointAtTaskBar(player);
    });
    AddNpcMenuEntry("荀主簿", "接下来该去哪里？", [](Player& player) {
        Toast(player, Need(StepOf(player), "虎牢关已经解围，少侠尽可四处走走。").TaskDetail);
        PointAtTaskBar(player);
    });
    OnCommand("story-step", [](Player& player, int32_t step) {
        player.State<Story>().step = step;
        ShowStep(player);
    });
});

}  // namespace

void NoteItemUsed(Player& player, const std::string& item) {
    if (const auto step = StepOf(player); step && step->TaskType == "道具:" + item) Complete(player, *step);
}

}  // namespace vesk::sandbox
