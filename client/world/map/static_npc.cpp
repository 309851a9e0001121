/*
 * Reports a click on a static NPC to the server by its id, with buttons going through the same
 * call.
 */
#include "client/world/map/static_npc.h"

#include "client/net/network_factory.h"
#include "shared/protocol/messages/world.h"

namespace vesk {

void StaticNpc::ReportClick(int16_t npc_id) {
    NetworkFactory::Send(request::静态NPC_点击{.NpcId = npc_id});
}

StaticNpcInvoke::StaticNpcInvoke(Button& button, int16_t npc_id) : NpcId(npc_id) {
    button.Clicked.Listen(this, [this] { StaticNpc::ReportClick(NpcId); });
}

}  // namespace vesk
