// The chat channels: lines are relayed between clients, and the world's last few greet a newcomer.

#include "sandbox/features/world.h"
#include "shared/model/social.h"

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

void Speak(Player& player, ChatChannelTypeCode channel, const std::string& text) {
    Require(channel != ChatChannelTypeCode::系统, "系统频道不能发言");
    const ParameterTable line{{1, player.Id()}, {2, player.name}, {3, player.class_id}, {4, text}};
    if (channel == ChatChannelTypeCode::世界) {
        Remember(player, text);
        Broadcast(SubEventCode::频道_广播世界消息, line);
        return;
    }
    for (Player* hearer : OnlinePlayers()) {
        if (PlaceOf(*hearer).map_id == PlaceOf(player).map_id) hearer->Push(SubEventCode::频道_广播当前消息, line);
    }
    Say(player, text);
}

void Greet(Player& player) {
    player.Push(SubEventCode::频道_发送缓存, {{1, List{}}, {2, SerializeList(world_lines)}});
    player.Push(SubEventCode::频道_广播系统消息, {{1, "欢迎来到<color=#FFD24A>洛阳</color>，点击任务即可前往。"}});
}

const Feature chat([] {
    const std::vector<Player*> residents = Residents();
    size_t speaker = 0;
    for (const char* text :
         {"虎牢关还缺一位医者，有人同去吗？", "刚招到赵云，今天的手气真不错！", "新来的朋友记得每日签到。"})
        Remember(*residents.at(speaker++), text);

    OnRequest(OperationEventCode::频道_发送消息, Speak);
    OnClientReady(Greet);
});

}  // namespace
}  // namespace vesk::sandbox
