// The service buttons of the settings screen.

#include "sandbox/features/settings.h"

#include "sandbox/feature.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

// Answers a time request directly, while a stuck character only raises a hook, so its subscribers
// do the work.
const Feature settings([] {
    OnRequest<request::系统_服务器时间>(
        [](Player& player) { player.Push(push::系统_服务器时间{.Time = DateTime::Now()}); });
    OnRequest<request::系统_解决卡机>([](Player& player) { OnUnstick.Raise(player); });
    OnRequest<request::强制离线>([](Player& player) {
        player.Push(push::强制离线{});
        // The delay gives the notice just pushed 200 ms to go out before the kick.
        player.After(200ms, [&player] { player.Kick(); });
    });
});

}  // namespace
}  // namespace vesk::sandbox
