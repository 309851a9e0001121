#pragma once

#include "sandbox/feature.h"

// The main story, from its table. A step's kind is 对话, 道具, 答题, 采集 or 战斗.

namespace vesk::sandbox {

/// Ends the player's present step if it is of this kind, with no visit to its NPC.
void AdvanceStory(Player& player, const std::string& kind);

/// A step of this kind has begun: the moment for a guide step that explains it.
inline Hook<Player&, const std::string&> OnStoryStep;
/// The hero already wears it.
inline Hook<Player&, const std::string&> OnTitleEarned;

}  // namespace vesk::sandbox
