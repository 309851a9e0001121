#include "sandbox/core/prompts.h"

#include "sandbox/core/features.h"
#include "sandbox/core/requests.h"

namespace vesk::sandbox {
namespace {

/// Prompts echo an activity's id. This one, which no activity has, marks the answers to ours.
constexpr uint8_t kPromptActivity = 255;

struct OpenPrompts {
    Action accepted;
    Action refused;
    Action story_finished;
    uint8_t story_number = 0;
    std::vector<Action> quiz;
    std::vector<MenuEntry> menu;
};

std::map<std::string, std::function<void(Player&, const ItemChoice&)>> item_menu;

/// By value, since the action may open the next prompt in its own place.
void Run(Action action) {
    if (action) action();
}

void AnswerConfirm(Player& player, bool accepted) {
    OpenPrompts& open = player.State<OpenPrompts>();
    const std::pair actions(std::exchange(open.accepted, {}), std::exchange(open.refused, {}));
    Run(accepted ? actions.first : actions.second);
}

void FinishStory(Player& player, uint8_t activity, uint8_t number) {
    OpenPrompts& open = player.State<OpenPrompts>();
    if (activity == kPromptActivity && number == open.story_number) Run(std::exchange(open.story_finished, {}));
}

void AnswerQuiz(Player& player, uint8_t activity, QuestionFlag answer) {
    if (!IsEnumMember(answer)) throw Rejection("the answer is none of A to D");
    if (activity != kPromptActivity) return;
    const std::vector<Action> actions = std::exchange(player.State<OpenPrompts>().quiz, {});
    const size_t index = ToNumber(answer) - ToNumber(QuestionFlag::A);
    if (index < actions.size()) Run(actions[index]);
}

void ChooseFromMenu(Player& player, uint8_t activity, uint8_t code) {
    if (activity != kPromptActivity) return OnActivityMenu.Raise(player, activity, code);
    const std::vector<MenuEntry> menu = std::exchange(player.State<OpenPrompts>().menu, {});
    if (code < menu.size()) Run(menu[code].chosen);
}

/// The item dialog names the entry by its text, the item picker by its code.
void ChooseFromItemMenu(Player& player, ObjectId item, const Value& entry, std::optional<ObjectId> general,
                        std::optional<int32_t> amount) {
    const std::optional<PropMenuCode> code = entry.As<PropMenuCode>();
    const std::optional<std::string> text = code ? EnumName(*code) : entry.As<std::string>();
    if (!text) throw Rejection("key 2 is neither text nor u8");
    const auto handler = item_menu.find(*text);
    Require(handler != item_menu.end(), "这件道具不能这样使用");
    handler->second(player, {item, *text, general, amount.value_or(1), amount.has_value()});
}

const Feature prompts([] {
    OnRequest(OperationCode::ConfirmOperation, AnswerConfirm);
    // An acceptance comes on both connections. Acting on the second could accept a question that the first has opened.
    OnSiegeRequest(OperationCode::ConfirmOperation, [](Player&, bool) {});
    OnRequest(OperationEventCode::任务对话_完成, FinishStory);
    OnRequest(OperationEventCode::答题任务_选择答案, AnswerQuiz);
    OnRequest(OperationEventCode::点击菜单, ChooseFromMenu);
    OnRequest(OperationEventCode::道具_菜单调用, ChooseFromItemMenu);
    OnLeave([](Player& player) { player.State<OpenPrompts>() = {}; });
});

}  // namespace

void Toast(Player& player, const std::string& text) {
    player.Push(EventCode::OpenMessagePop, {{1, text}});
}

void Alert(Player& player, const std::string& title, const std::string& text) {
    player.Push(EventCode::OpenAlertPanelEvent, {{1, text}, {2, title}, {3, false}});
}

void Confirm(Player& player, const std::string& title, const std::string& text, Action accepted, Action refused) {
    player.State<OpenPrompts>().accepted = std::move(accepted);
    player.State<OpenPrompts>().refused = std::move(refused);
    player.Push(EventCode::OpenConfirmPanelEvent, {{1, text}, {2, title}});
}

void GiftNotice(Player& player, const std::string& title, const std::string& line) {
    player.Push(SubEventCode::礼物提示框, {{1, title}, {2, line}});
}

void OpenNode(Player& player, const std::string& graph, const std::string& node) {
    player.Push(EventCode::OpenUiNode, {{1, graph}, {2, node}});
}

void OpenView(Player& player, const std::string& category, const std::string& name) {
    player.Push(SubEventCode::Ui_打开视图, {{1, category}, {2, name}});
}

void CloseAll(Player& player) {
    player.Push(SubEventCode::界面_关闭全部);
}

void TellStory(Player& player, const Speaker& npc, const std::vector<StoryLine>& lines, Action finished) {
    OpenPrompts& open = player.State<OpenPrompts>();
    open.story_finished = std::move(finished);
    List rows;
    for (const StoryLine& line : lines) rows.push_back(ParameterTable{{1, line.text}, {2, line.by_hero}});
    player.Push(SubEventCode::任务对话_展示,
                {{1, kPromptActivity}, {2, npc.model_id}, {3, npc.name}, {4, rows}, {5, ++open.story_number}});
}

void Quiz(Player& player, const Speaker& npc, const std::string& question, const std::vector<std::string>& answers,
          std::function<void(size_t)> chosen) {
    ParameterTable push{{1, kPromptActivity}, {2, npc.model_id}, {3, npc.name}, {4, question}};
    std::vector<Action> actions;
    for (size_t index = 0; index < answers.size(); ++index) {
        push.Set(EnumValues<QuestionFlag>().at(index), answers[index]);
        actions.push_back([chosen, index] { chosen(index); });
    }
    player.State<OpenPrompts>().quiz = std::move(actions);
    player.Push(SubEventCode::答题任务, push);
}

void AddNpcMenuEntry(const std::string& npc_name, const std::string& title, std::function<void(Player&)> chosen) {
    OnNpcMenu([=](Player& player, const Speaker& npc, std::vector<MenuEntry>& entries) {
        if (npc.name == npc_name) entries.push_back({title, [chosen, &player] { chosen(player); }});
    });
}

void OpenNpcMenu(Player& player, const Speaker& npc, const std::string& words, std::vector<MenuEntry> entries) {
    OnNpcMenu.Raise(player, npc, entries);
    List rows;
    for (const MenuEntry& entry : entries) {
        rows.push_back(ParameterTable{{1, kPromptActivity}, {2, entry.title}, {3, static_cast<uint8_t>(rows.size())}});
    }
    player.State<OpenPrompts>().menu = std::move(entries);
    player.Push(EventCode::OpenNpcMenu, {{1, npc.model_id}, {2, npc.name}, {3, words}, {10, rows}});
}

void OnItemMenu(const std::string& entry, std::function<void(Player&, const ItemChoice&)> chosen) {
    if (!item_menu.emplace(entry, std::move(chosen)).second) throw std::logic_error("two features answer " + entry);
}

void AskAmount(Player& player, const ObjectId& item, int16_t item_type, int32_t owned,
               const std::optional<ObjectId>& general) {
    ParameterTable push{{1, item}, {3, item_type}, {4, owned}};
    if (general) push.Set(2, *general);
    player.Push(SubEventCode::道具_输入使用数量, push);
}

}  // namespace vesk::sandbox
