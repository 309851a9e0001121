// The bell: what a player shouts reaches every player who is online, the shouter too, on either connection.

#include "shared/protocol/messages/bell.h"

#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

/// In characters: a shout is one line.
constexpr size_t kLongestShout = 60;

void Ring(Player& player, const request::千里传音_发送消息& request) {
    Require(!IsBlank(request.Message), "请输入要传达的话");
    Require(TextLength(request.Message) <= kLongestShout, Format("最多传达{0}个字", kLongestShout));
    const push::千里传音_显示消息 shout{.Sender = player.name, .Message = request.Message};
    for (Player* listener : OnlinePlayers()) listener->Push(shout);
}

const Feature bell([] { OnRequest(Ring); });

}  // namespace
}  // namespace vesk::sandbox
