/*
 * Opens screens on the client and routes the player's answers back to the actions given with them.
 * Each opener stores its actions in the player's `OpenPrompts` and then pushes the screen; the
 * matching request handler takes them out again and runs the chosen one. Plain notices store no
 * action. Answers to item menus take another path: they look up a handler by the entry's text in
 * `item_menu`, which features fill while they are set up.
 */
#include "sandbox/core/prompts.h"

#include "sandbox/core/features.h"
#include "sandbox/core/requests.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk::sandbox {
namespace {

/// Prompts echo an activity's id. This one, which no activity has, marks the answers to ours.
constexpr uint8_t kPromptActivity = 255;

// What this player may still answer, one slot for each kind of prompt. It has no `kSavedAs`, so it
// does not outlast the run.
struct OpenPrompts {
    Action accepted;
    Action refused;
    Action story_finished;
    uint8_t story_number = 0;
    std::vector<Action> quiz;
    std::vector<MenuEntry> menu;
};

// Shared by all players and keyed by the entry's text. It is a plain global, so fill it from a
// feature's set-up, not from a static initializer that might run before it exists.
std::map<std::string, std::function<void(Player&, const ItemChoice&)>> item_menu;

/// By value, since the action may open the next prompt in its own place.
void Run(Action action) {
    if (action) action();
}

void AnswerConfirm(Player& player, const request::ConfirmOperation& answer) {
    OpenPrompts& open = player.State<OpenPrompts>();
    // Both actions are taken out before either runs. A repeated answer then finds nothing to run,
    // and an action that calls `Confirm` fills empty slots that nobody clears afterwards.
    const std::pair actions(std::exchange(open.accepted, {}), std::exchange(open.refused, {}));
    Run(answer.Accepted ? actions.first : actions.second);
}

void FinishStory(Player& player, const request::任务对话_完成& request) {
    OpenPrompts& open = player.State<OpenPrompts>();
    // The number ties the answer to the latest story. If story 2 has replaced story 1, a late
    // completion of 1 is ignored and the action of 2 stays in place.
    if (request.ActivityTypeId == kPromptActivity && request.Code == open.story_number) {
        Run(std::exchange(open.story_finished, {}));
    }
}

void AnswerQuiz(Player& player, const request::答题任务_选择答案& request) {
    if (!IsEnumMember(request.Answer)) throw Rejection("the answer is none of A to D");
    if (request.ActivityTypeId != kPromptActivity) return;
    // Any valid answer uses up the quiz, even one that wasn't offered: with three answers, D gives
    // index 3, which is out of range, and nothing runs.
    const std::vector<Action> actions = std::exchange(player.State<OpenPrompts>().quiz, {});
    const size_t index = ToNumber(request.Answer) - ToNumber(QuestionFlag::A);
    if (index < actions.size()) Run(actions[index]);
}

void ChooseFromMenu(Player& player, const request::点击菜单& request) {
    // Menus that we did not open carry a real activity's id and go to the hook, leaving the
    // player's open menu untouched.
    if (request.ActivityTypeId != kPromptActivity) {
        return OnActivityMenu.Raise(player, request.ActivityTypeId, request.Code);
    }
    // Moved into a local first, because the chosen action may open another menu and so replace the
    // stored one. A code past the end closes the menu without running anything.
    const std::vector<MenuEntry> menu = std::exchange(player.State<OpenPrompts>().menu, {});
    if (request.Code < menu.size()) Run(menu[request.Code].chosen);
}

/// The item dialog names the entry by its text, the item picker by its code.
void ChooseFromItemMenu(Player& player, const request::道具_菜单调用& request) {
    // The code is tried first and turned into its name, so both forms of the request meet in one
    // lookup by text. A missing amount counts as 1, and `counted` tells that apart from a 1 that
    // was sent.
    const std::optional<PropMenuCode> code = request.Entry.As<PropMenuCode>();
    const std::optional<std::string> text = code ? EnumName(*code) : request.Entry.As<std::string>();
    if (!text) throw Rejection("key 2 is neither text nor u8");
    const auto handler = item_menu.find(*text);
    Require(handler != item_menu.end(), "这件道具不能这样使用");
    handler->second(player,
                    {request.PropId, *text, request.AnimalId, request.Amount.value_or(1), request.Amount.has_value()});
}

const Feature prompts([] {
    OnRequest(AnswerConfirm);
    // An acceptance comes on both connections. Acting on the second could accept a question that the first has opened.
    OnSiegeRequest([](Player&, const request::ConfirmOperation&) {});
    OnRequest(FinishStory);
    OnRequest(AnswerQuiz);
    OnRequest(ChooseFromMenu);
    OnRequest(ChooseFromItemMenu);
    // Without this, an answer sent in a later visit could run an action left over from this one.
    OnLeave([](Player& player) { player.State<OpenPrompts>() = {}; });
});

}  // namespace

void Toast(Player& player, const std::string& text) {
    player.Push(push::OpenMessagePop{.Text = text});
}

void Alert(Player& player, const std::string& title, const std::string& text) {
    player.Push(push::OpenAlertPanelEvent{.Text = text, .Title = title, .ShowQQ = false});
}

// Overwrites both slots, so leaving out `refused` also drops the refusal action of the question
// before.
void Confirm(Player& player, const std::string& title, const std::string& text, Action accepted, Action refused) {
    player.State<OpenPrompts>().accepted = std::move(accepted);
    player.State<OpenPrompts>().refused = std::move(refused);
    player.Push(push::OpenConfirmPanelEvent{.Text = text, .Title = title});
}

void GiftNotice(Player& player, const std::string& title, const std::string& line) {
    GiftNotices& sent = player.State<GiftNotices>();
    // Counts lines, not titles: three lines under one title raise `sent` by 3. Leaving the game
    // does not reset it.
    ++sent.sent;
    sent.title = title;
    player.Push(push::礼物提示框{.Title = title, .Line = line});
}

GiftNotices SentGiftNotices(Player& player) {
    return player.State<GiftNotices>();
}

void OpenNode(Player& player, const std::string& graph, const std::string& node) {
    player.Push(push::OpenUiNode{.Graph = graph, .Node = node});
}

void OpenView(Player& player, const std::string& category, const std::string& name) {
    player.Push(push::Ui_打开视图{.Category = category, .Name = name});
}

void CloseAll(Player& player) {
    player.Push(push::界面_关闭全部{});
}

void TellStory(Player& player, const Speaker& npc, const std::vector<StoryLine>& lines, Action finished) {
    OpenPrompts& open = player.State<OpenPrompts>();
    open.story_finished = std::move(finished);
    push::任务对话_展示 story{.ActivityTypeId = kPromptActivity, .ModelId = npc.model_id, .NpcName = npc.name};
    for (const StoryLine& line : lines) story.Lines.push_back({.Content = line.text, .IsSelf = line.by_hero});
    // Raised before use, so the first story after entering has number 1. As a `uint8_t` it goes
    // from 255 back to 0.
    story.Code = ++open.story_number;
    player.Push(story);
}

void Quiz(Player& player, const Speaker& npc, const std::string& question, const std::vector<std::string>& answers,
          std::function<void(size_t)> chosen) {
    push::答题任务 quiz{
        .ActivityTypeId = kPromptActivity, .ModelId = npc.model_id, .NpcName = npc.name, .Question = question};
    std::vector<Action> actions;
    for (size_t index = 0; index < answers.size(); ++index) {
        // `at` throws if there are more answers than flags. That happens before the stored quiz is
        // replaced, so a quiz already open keeps its actions.
        quiz.Answer(EnumValues<QuestionFlag>().at(index)) = answers[index];
        actions.push_back([chosen, index] { chosen(index); });
    }
    player.State<OpenPrompts>().quiz = std::move(actions);
    player.Push(quiz);
}

void AddNpcMenuEntry(const std::string& npc_name, const std::string& title, std::function<void(Player&)> chosen) {
    OnNpcMenu([=](Player& player, const Speaker& npc, std::vector<MenuEntry>& entries) {
        // The entry holds its own copy of `chosen`, but only a reference to the player, which
        // relies on players never being removed.
        if (npc.name == npc_name) entries.push_back({title, [chosen, &player] { chosen(player); }});
    });
}

void OpenNpcMenu(Player& player, const Speaker& npc, const std::string& words, std::vector<MenuEntry> entries) {
    // Listeners append to our copy of `entries`, so this must come before the loop that numbers
    // them.
    OnNpcMenu.Raise(player, npc, entries);
    push::OpenNpcMenu menu{.ModelId = npc.model_id, .NpcName = npc.name, .Content = words};
    for (const MenuEntry& entry : entries) {
        // `Code` is the size before the entry is added, hence 0, 1, 2 and so on. It equals the
        // index in the stored `entries`, which `ChooseFromMenu` uses, so the two lists must keep
        // the same order.
        menu.Entries.push_back({.ActivityTypeId = kPromptActivity,
                                .Title = entry.title,
                                .Code = static_cast<uint8_t>(menu.Entries.size())});
    }
    player.State<OpenPrompts>().menu = std::move(entries);
    player.Push(menu);
}

void OnItemMenu(const std::string& entry, std::function<void(Player&, const ItemChoice&)> chosen) {
    // An entry has one handler for the whole sandbox; a second registration throws instead of
    // silently replacing the first.
    if (!item_menu.emplace(entry, std::move(chosen)).second) throw std::logic_error("two features answer " + entry);
}

bool AnswersItemMenu(const std::string& entry) {
    return item_menu.contains(entry);
}

void AskAmount(Player& player, const ObjectId& item, int16_t item_type, int32_t owned,
               const std::optional<ObjectId>& general) {
    player.Push(push::道具_输入使用数量{.PropId = item, .AnimalId = general, .PropTypeId = item_type, .Amount = owned});
}

}  // namespace vesk::sandbox
