#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/core/player.h"
#include "shared/codes/codes.h"

// The screens that a server can open. A prompt's action runs when the player answers, at most once; a second prompt
// of the same kind replaces the first, as it does on the screen. An action may throw a `Refusal`.

namespace vesk::sandbox {

using Action = std::function<void()>;

void Toast(Player& player, const std::string& text);
void Alert(Player& player, const std::string& title, const std::string& text);
void Confirm(Player& player, const std::string& title, const std::string& text, Action accepted, Action refused = {});
/// Lines under one title gather in one notice; a line under another title starts it afresh.
void GiftNotice(Player& player, const std::string& title, const std::string& line);
/// The gift notices sent to the player so far: their count, and the title of the last.
struct GiftNotices {
    uint32_t sent = 0;
    std::string title;
};
GiftNotices SentGiftNotices(Player& player);

void OpenNode(Player& player, const std::string& graph, const std::string& node);
void OpenView(Player& player, const std::string& category, const std::string& name);
void CloseAll(Player& player);

struct Speaker {
    /// A row of the model table, for the portrait.
    int16_t model_id;
    std::string name;
};

struct StoryLine {
    std::string text;
    bool by_hero = false;
};
void TellStory(Player& player, const Speaker& npc, const std::vector<StoryLine>& lines, Action finished = {});

/// Up to four answers; `chosen` gets the index.
void Quiz(Player& player, const Speaker& npc, const std::string& question, const std::vector<std::string>& answers,
          std::function<void(size_t)> chosen);

struct MenuEntry {
    std::string title;
    Action chosen;
};
/// Lets any feature add to the menu that an NPC is about to show.
inline Hook<Player&, const Speaker&, std::vector<MenuEntry>&> OnNpcMenu;
/// For an entry that this NPC always offers.
void AddNpcMenuEntry(const std::string& npc_name, const std::string& title, std::function<void(Player&)> chosen);
/// Shows `entries`, and after them what the features add.
void OpenNpcMenu(Player& player, const Speaker& npc, const std::string& words, std::vector<MenuEntry> entries = {});
/// A menu request that answers no `OpenNpcMenu`: the activity's id, and the code.
inline Hook<Player&, uint8_t, uint8_t> OnActivityMenu;

/// What the player chose from an item's menu.
struct ItemChoice {
    ObjectId item;
    /// The entry's text, such as "使用".
    std::string entry;
    std::optional<ObjectId> general = {};
    /// From the amount prompt. The player may type any number.
    int32_t amount = 1;
    /// Whether the request named an amount at all.
    bool counted = false;
};
/// Sets what an entry of the item menu does. The amount prompt's answer is the entry "使用多个".
void OnItemMenu(const std::string& entry, std::function<void(Player&, const ItemChoice&)> chosen);
/// Whether a feature answers that entry: a menu offers no other.
bool AnswersItemMenu(const std::string& entry);
void AskAmount(Player& player, const ObjectId& item, int16_t item_type, int32_t owned,
               const std::optional<ObjectId>& general = {});

}  // namespace vesk::sandbox
