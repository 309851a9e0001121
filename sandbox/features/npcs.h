#pragma once

#include "sandbox/feature.h"
#include "shared/meta/rows/world.h"

// To add to an NPC's menu, see `AddNpcMenuEntry` and `OnNpcMenu`.

namespace vesk::sandbox {

const NpcObject& NpcNamed(const std::string& name);
Speaker SpeakerOf(const NpcObject& npc);

/// Walks the hero to the NPC, on whatever map. On arrival `met` runs or, without one, the NPC's menu opens.
void LeadToNpc(Player& player, const NpcObject& npc, Action met = {});

}  // namespace vesk::sandbox
