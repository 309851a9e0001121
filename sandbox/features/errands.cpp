// 行侠仗义, the daily task: a round of small favours, as often as one likes.

#include "sandbox/features/npcs.h"
#include "sandbox/features/stamina.h"
#include "sandbox/features/tasks.h"

namespace vesk::sandbox {
namespace {

constexpr uint8_t kErrandTask = 1;
constexpr auto kErrandName = "行侠仗义";
constexpr uint8_t kWorkSeconds = 2;

struct Favour {
    const char* npc;
    const char* summary;
    const char* plea;
    const char* reply;
    const char* work;
};

constexpr Favour kFavours[] = {
    {"蒲铁匠", "帮蒲铁匠拉风箱", "徒弟看热闹去了，这一炉铁可等不得！", "风箱交给我，你只管抡锤。", "拉风箱"},
    {"杜三娘", "帮杜三娘搬酒", "新到的二十坛杜康，伙计搬一坛，偷喝半坛。", "我来搬，保证一滴不少。", "搬酒坛"},
    {"玄机道人", "替道人扫塔", "塔有二百层，贫道扫到顶，底下又落满了灰。", "那我从底下扫起。", "清扫塔阶"},
    {"陶村长", "帮陶村长修篱笆", "羊又钻进桃林了，专挑刚开的花吃。", "倒是一只风雅的羊。", "修补篱笆"},
};

struct Errands {
    size_t done = 0;
    bool taken = false;
};

const Favour& FavourOf(Player& player) {
    return kFavours[player.State<Errands>().done % std::size(kFavours)];
}

void Take(Player& player);

void Finish(Player& player) {
    Errands& errands = player.State<Errands>();
    if (!std::exchange(errands.taken, false)) return;
    ++errands.done;
    RemoveTask(player, kErrandTask);
    GiveTaskReward(player, "日常", 1);
    // One leads to the next, until everyone has been helped.
    if (errands.done % std::size(kFavours) != 0) return Take(player);
    Toast(player, "这一轮委托都办完了，可以再找荀主簿领取");
}

void Help(Player& player) {
    // It may have been dropped on the way here.
    if (!player.State<Errands>().taken) return;
    const Favour& favour = FavourOf(player);
    TellStory(player, SpeakerOf(NpcNamed(favour.npc)), {{favour.plea}, {favour.reply, true}},
              [&] { RunProgressBar(player, kWorkSeconds, favour.work, [&] { Finish(player); }); });
}

void Take(Player& player) {
    Require(!player.State<Errands>().taken, "先把手上的委托办完吧");
    // A round is one entry: its first favour costs the stamina, and the others follow from it.
    if (player.State<Errands>().done % std::size(kFavours) == 0) SpendStamina(player);
    player.State<Errands>().taken = true;
    const Favour& favour = FavourOf(player);
    ShowTask(player, {.id = kErrandTask,
                      .title = Format("日常·{0}", kErrandName),
                      .content = favour.summary,
                      .activity = kErrandName,
                      .tapped = [&] { LeadToNpc(player, NpcNamed(favour.npc), [&] { Help(player); }); },
                      .dropped = [&] { player.State<Errands>().taken = false; }});
}

const Feature errands([] {
    AddNpcMenuEntry("荀主簿", "领取委托", Take);
    OnActivityCalled(kErrandName, Take);
    ChargesStamina(kErrandName);
    OnNpcMenu([](Player& player, const Speaker& npc, std::vector<MenuEntry>& entries) {
        if (!player.State<Errands>().taken || npc.name != FavourOf(player).npc) return;
        entries.push_back({Format("日常·{0}", FavourOf(player).work), [&] { Help(player); }});
    });
});

}  // namespace
}  // namespace vesk::sandbox
