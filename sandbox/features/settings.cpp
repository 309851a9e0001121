// The service buttons of the settings screen.

#include "sandbox/features/settings.h"

#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

const Feature settings([] {
    OnRequest(OperationEventCode::系统_服务器时间,
              [](Player& player) { player.Push(SubEventCode::系统_服务器时间, {{1, DateTime::Now()}}); });
    OnRequest(OperationEventCode::系统_解决卡机, [](Player& player) { OnUnstick.Raise(player); });
    OnRequest(OperationEventCode::强制离线, [](Player& player) { player.Kick(); });
});

}  // namespace
}  // namespace vesk::sandbox
