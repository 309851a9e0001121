// The sandbox is one world, so there is no other to cross to or come back from.

#include "sandbox/feature.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

const Feature cross_server([] {
    OnRequest<request::月光宝盒_进入跨服>([](Player& player) { Toast(player, "演示服务器没有跨服世界"); });
    OnRequest<request::月光宝盒_返回本服>([](Player& player) { Toast(player, "你已经在本服了"); });
});

}  // namespace
}  // namespace vesk::sandbox
