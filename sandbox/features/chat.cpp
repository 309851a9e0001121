// The chat channels: lines are relayed between clients, and the world's last few greet a newcomer.

#include "sandbox/features/chat.h"

#include "foundation/text/strings.h"
#include "sandbox/features/admin.h"
#include "sandbox/features/world.h"
#include "shared/protocol/messages/chat.h"

namespace vesk::sandbox {
namespace {

constexpr size_t kLinesKept = 10;

std::vector<ChannelMessageContract> world_lines;

void Remember(const Player& speaker, const std::string& text) {
    if (world_lines.size() == kLinesKept) world_lines.erase(world_lines.begin());
    ChannelMessageContract& line = world_lines.emplace_back();
    line.ActorId = speaker.Id();
    line.CharacterType = speaker.class_id;
    line.ActorName = speaker.name;
    line.Content = text;
}

/// A live line, of either channel.
template <class Line>
Line LineOf(const Player& speaker, const std::string& text) {
    return {.Sender = speaker.Id(), .Name = speaker.name, .CharacterId = speaker.class_id, .Text = text};
}

void Speak(Player& player, const request::频道_发送消息& request) {
    const std::string& text = request.Text;
    Require(request.Channel != ChatChannelTypeCode::系统, "系统频道不能发言");
    Require(!IsMuted(player), "你已被禁言");
    RequireChatLine(text);
    if (request.Channel == ChatChannelTypeCode::世界) {
        Remember(player, text);
        Broadcast(LineOf<push::频道_广播世界消息>(player, text));
        return;
    }
    const auto line = LineOf<push::频道_广播当前消息>(player, text);
    for (Player* hearer : OnlinePlayers()) {
        if (PlaceOf(*hearer).map_id == PlaceOf(player).map_id) hearer->Push(line);
    }
    Say(player, text);
}

void Greet(Player& player) {
    player.Push(push::频道_发送缓存{.Lines = world_lines});
    player.Push(push::频道_广播系统消息{.Text = "欢迎来到<color=#FFD24A>洛阳</color>，点击任务即可前往。"});
}

const Feature chat([] {
    const std::vector<Player*> residents = Residents();
    size_t speaker = 0;
    for (const char* text :
         {"虎牢关还缺一位医者，有人同去吗？", "刚招到赵云，今天的手气真不错！", "新来的朋友记得每日签到。"})
        Remember(*residents.at(speaker++), text);

    OnRequest(Speak);
    OnClientReady(Greet);
});

}  // namespace

void RequireChatLine(const std::string& text) {
    Require(!text.empty(), "不能发送空消息");
    Require(TextLength(text) <= kLongestChatLine, Format("消息最多{0}个字", kLongestChatLine));
}

}  // namespace vesk::sandbox
