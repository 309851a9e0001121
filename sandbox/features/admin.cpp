// A game master's commands: the player counts, the scheduled jobs, item sends, moderation and the uploaded walking
// routes; the robots have a file of their own. Every one of them is refused to an account that is not a game master.

#include "sandbox/features/admin.h"

#include <set>

#include "sandbox/core/accounts.h"
#include "sandbox/core/realms.h"
#include "sandbox/core/server.h"
#include "sandbox/core/session.h"
#include "sandbox/feature.h"
#include "sandbox/features/battle/recordings.h"
#include "sandbox/features/robots.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/admin.h"

namespace vesk::sandbox {
namespace {

std::set<int32_t> muted;

/// The routes that the path tool uploaded, by their key.
std::map<std::string, std::vector<Vector>> routes;

/// The battle-test scene's stand-ins, each seated again once its connection has gone.
struct StandIn {
    Player player;
    bool ready = false;
};
std::deque<StandIn> stand_ins;

StandIn* StandInOf(const Player& player) {
    const auto found = std::ranges::find(stand_ins, &player, [](const StandIn& stand_in) { return &stand_in.player; });
    return found == stand_ins.end() ? nullptr : &*found;
}

/// The line-up that a simulated battle names, or else the wooden men's drill.
const BattleUnitSetObject& SimulatedLineUp(int16_t battle_id) {
    const MetaRow<BattleUnitSetObject> named = MetaTable<BattleUnitSetObject>::ById(battle_id);
    return named ? *named : LineUpNamed("木人阵");
}

/// Three generals against a line-up, fought out at once and shown round by round.
void WatchSimulatedBattle(Player& player, const request::管理员_模拟战斗& request) {
    constexpr int32_t kGeneralLevel = 30;
    const StandIn* stand_in = StandInOf(player);
    if (stand_in) {
        Require(stand_in->ready, "场景尚未就绪");
    } else {
        RequireGameMaster(player);
    }
    const BattleUnitSetObject& line_up = SimulatedLineUp(request.BattleId);
    Field field{LineUpFighters(line_up, BattleCamp::蓝方)};
    using Seat = BattleUnitId;
    for (const auto& [seat, name] : {std::pair{Seat::R_F_2, "关羽"}, {Seat::R_F_4, "张飞"}, {Seat::R_B_3, "刘备"}}) {
        field.fighters.push_back(GeneralFighter({{}, MetaTable<AnimalObject>::ByName(name), kGeneralLevel, 5}, seat));
    }
    Watch(player, FightOut("模拟战斗：" + line_up.Name, std::move(field)));
}

/// A command for game masters alone, read as it is declared.
template <class Request>
void OnAdmin(std::function<void(Player&, const Request&)> handler) {
    OnRequest([handler](Player& player, const Request& request) {
        RequireGameMaster(player);
        handler(player, request);
    });
}
template <class Request>
void OnAdmin(std::function<void(Player&)> handler) {
    OnRequest<Request>([handler](Player& player) {
        RequireGameMaster(player);
        handler(player);
    });
}

Player& Target(int32_t number) {
    return Need(FindPlayer(number), "没有编号为" + std::to_string(number) + "的玩家");
}

/// The players and the robots alike: the robot tab's online flags add up to the panel's counts.
void SendCounts(Player& player) {
    const auto total = static_cast<int32_t>(Players().size());
    const auto online = static_cast<int32_t>(OnlinePlayers().size()) + RobotsOnline();
    player.Push(push::管理员_获取在线人数{.TotalActor = total, .OnlineActor = online, .OfflineActor = total - online});
}

void SendItem(Player& player, int32_t number, const std::string& prop_name, int32_t amount) {
    Player& target = Target(number);
    const PropObject& prop = Need(MetaTable<PropObject>::ByName(prop_name), "没有名为" + prop_name + "的道具");
    Require(amount > 0 && amount <= 9999, "数量应在1到9999之间");
    GiveItem(target, prop.Id, amount);
    Toast(target, "管理员赠送了你" + prop_name + "×" + std::to_string(amount));
    Toast(player, "已向" + target.name + "发送" + prop_name + "×" + std::to_string(amount));
}

void Mute(Player& player, int32_t number, bool mute) {
    Player& target = Target(number);
    if (mute) {
        muted.insert(number);
    } else {
        muted.erase(number);
    }
    Toast(target, mute ? "你已被管理员禁言" : "管理员解除了你的禁言");
    Toast(player, target.name + (mute ? "已被禁言" : "已解除禁言"));
}

/// Tells the player why and closes the connection behind the words, which are delivered first. Both leave together:
/// a client takes an alert for the kick's reason only when the kick follows close behind.
void SendAway(Player& target, const std::string& why) {
    Alert(target, "强制离线", why);
    target.Kick();
}

void Ban(Player& player, int32_t number, bool ban) {
    Player& target = Target(number);
    Account& account = Need(FindAccount(target.account_id), target.name + "没有账号");
    Require(!account.game_manager, "不能封禁管理员");
    account.banned = ban;
    if (ban && target.IsOnline()) SendAway(target, "你的账号已被管理员封禁");
    Toast(player, target.name + (ban ? "已被封号" : "已解除封号"));
}

void Kick(Player& player, int32_t number) {
    Player& target = Target(number);
    Require(target.IsOnline(), target.name + "不在线");
    SendAway(target, "你已被管理员踢下线");
    Toast(player, target.name + "已被踢下线");
}

void StoreRoute(Player& player, const request::管理员_生成一条路径& request) {
    RequireGameMaster(player);
    routes[request.Key] = request.Points;
}

/// A moderation command on the player of the number given.
template <class Request>
void OnPlayerCommand(std::function<void(Player&, int32_t)> handler) {
    OnAdmin<Request>([handler](Player& player, const Request& request) { handler(player, request.PlayerId); });
}

/// A scheduled job of the server, run at once; the stand-in only says that it ran.
template <class Request>
void OnJob(std::string job) {
    OnAdmin<Request>([job](Player& player) { Toast(player, "已执行任务：" + job); });
}

const Feature admin([] {
    AddClientSetting("LocalGameSettings", "BattleTestServer", Format("127.0.0.1:{0}", HomeRealm().port));

    OnAdmin<request::管理员_获取在线人数>(SendCounts);
    OnAdmin<request::管理员_发送道具>([](Player& player, const request::管理员_发送道具& request) {
        SendItem(player, request.PlayerId, request.PropName, request.PropAmount);
    });
    OnPlayerCommand<request::管理员_禁言>([](Player& player, int32_t number) { Mute(player, number, true); });
    OnPlayerCommand<request::管理员_解除禁言>([](Player& player, int32_t number) { Mute(player, number, false); });
    OnPlayerCommand<request::管理员_封号>([](Player& player, int32_t number) { Ban(player, number, true); });
    OnPlayerCommand<request::管理员_解除封号>([](Player& player, int32_t number) { Ban(player, number, false); });
    OnPlayerCommand<request::管理员_踢人>(Kick);
    OnPlayerCommand<request::管理员_强制解锁战斗>(
        [](Player& player, int32_t number) { Toast(player, Target(number).name + "的战斗已解锁"); });
    OnJob<request::管理员_每日凌晨5点>("每日凌晨5点");
    OnJob<request::管理员_每日晚上6点>("每日晚上6点");
    OnJob<request::管理员_每日晚上10点>("每日晚上10点");
    OnJob<request::管理员_周一早晨9点>("周一早晨9点");
    OnJob<request::管理员_周日晚上9点>("周日晚上9点");
    OnJob<request::管理员_每小时执行>("每小时执行");
    OnAdmin<request::管理员_角色升级>(
        [](Player& player) { Toast(player, "角色升级：" + std::to_string(++player.level)); });
    OnAdmin<request::管理员_角色降级>([](Player& player) {
        player.level = std::max(1, player.level - 1);
        Toast(player, "角色降级：" + std::to_string(player.level));
    });

    OnRequest(StoreRoute);
    OnRequest(WatchSimulatedBattle);
    // The keys of the uploaded routes, in order, with the number of waypoints of each.
    OnCommand("routes", [](Command& command) {
        std::vector<std::string> keys;
        std::vector<int32_t> sizes;
        for (const auto& [key, points] : routes) {
            keys.push_back(key);
            sizes.push_back(static_cast<int32_t>(points.size()));
        }
        command.result = {{1, keys}, {2, sizes}};
    });
});

}  // namespace

void RequireGameMaster(const Player& player) {
    Require(player.IsGameManager(), "你没有管理员权限");
}

bool IsMuted(const Player& player) {
    return muted.contains(player.number);
}

void SeatBattleTest(Session& session) {
    constexpr int32_t kFirstStandInNumber = 800001;
    auto free = std::ranges::find_if(stand_ins, [](const StandIn& stand_in) { return !stand_in.player.IsOnline(); });
    if (free == stand_ins.end()) {
        Player& player = stand_ins.emplace_back().player;
        player.number = kFirstStandInNumber + static_cast<int32_t>(stand_ins.size()) - 1;
        player.name = "观战席" + std::to_string(stand_ins.size());
        free = std::prev(stand_ins.end());
    }
    free->ready = false;
    free->player.realm_id = session.realm->id;
    free->player.created = free->player.last_played = DateTime::Now();
    session.Seat(free->player);
}

void BattleTestReady(Player& player) {
    if (StandIn* stand_in = StandInOf(player)) stand_in->ready = true;
}

bool IsBattleTest(const Player& player) {
    return StandInOf(player) != nullptr;
}

}  // namespace vesk::sandbox
