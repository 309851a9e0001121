#pragma once

#include "engine/scene/component.h"
#include "engine/views/widgets.h"

namespace vesk {

/// An NPC that is part of a map's picture. A tap finds it by the 2D collider beside it.
struct StaticNpc final : Component {
    explicit StaticNpc(int16_t npc_id) : NpcId(npc_id) {}

    int16_t NpcId;

    static void ReportClick(int16_t npc_id);
};

/// As a member of a screen, makes a button stand for such an NPC.
class StaticNpcInvoke : Owner {
public:
    StaticNpcInvoke(Button& button, int16_t npc_id);

    int16_t NpcId;
};

}  // namespace vesk
