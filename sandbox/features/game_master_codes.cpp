// The codes that a game master types into the panel's free-form field, for what no play brings about: the tables
// listed afresh, and the counts of the world's instances that the server has sent.

#include "sandbox/feature.h"
#include "sandbox/features/admin.h"
#include "shared/protocol/messages/admin.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

/// What the game's connection has carried of avatars coming and going, for every player.
struct InstanceCounts {
    int32_t added = 0;
    int32_t removed = 0;
};
InstanceCounts counted;

void ReloadTables(Player& player, const request::管理员_刷新配置文件&) {
    RequireGameMaster(player);
    // The sandbox reads its tables once, as it starts; it tells the client to list the tables that it keeps afresh,
    // as a server that read them again would, and the game master that nothing was read.
    for (const TableTypeCode table : {TableTypeCode::Character, TableTypeCode::Prop, TableTypeCode::Animal}) {
        player.Push(push::DbEvent{.Table = table, .Operation = TableOperationCode::List});
    }
    Toast(player, "沙盒只在启动时读取配置文件，这次没有重新读取");
}

void SendCounts(Player& player, const request::管理员_回收内存&) {
    RequireGameMaster(player);
    player.Push(push::Mmo_调试信息{.SendSubEvent_实例添加数 = counted.added,
                                   .SendSubEvent_实例删除数 = counted.removed,
                                   .CheckReliableQueue_实例添加数 = counted.added,
                                   .CheckReliableQueue_实例删除数 = counted.removed});
}

const Feature game_master_codes([] {
    OnRequest(ReloadTables);
    OnRequest(SendCounts);
    // Each character who enters is shown to the others, and taken away again when it leaves.
    OnEnter([](Player&) { counted.added += static_cast<int32_t>(OnlinePlayers().size()) - 1; });
    OnLeave([](Player&) { counted.removed += static_cast<int32_t>(OnlinePlayers().size()); });
});

}  // namespace
}  // namespace vesk::sandbox
