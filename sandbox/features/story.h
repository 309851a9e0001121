#pragma once

#include "sandbox/feature.h"

// The main story, from its table. A step's kind is 对话, 道具, 答题, 采集 or 战斗.

namespace vesk::sandbox {

/// Ends the player's present step if it asks for this item to be used, with no visit to its NPC.
void NoteItemUsed(Player& player, const std::string& item);

/// The hero already wears it.
inline Hook<Player&, const std::string&> OnTitleEarned;

}  // namespace vesk::sandbox
