/*
 * Sends game-master requests typed or picked on the panel and turns the server's pushes into the
 * panel's properties. A static table pairs each button's name with a function that builds its
 * request, and the constructor makes one bound command from each entry. Replies don't return to
 * the sender: counts and the robot list arrive later through the push handlers. The robot commands
 * share the row picked last, and send nothing before one is picked. Two routines, the count poll
 * and the path generation, run on the panel and stop when it hides.
 */
#include "client/admin/admin_panel.h"

#include "client/net/game_manager.h"
#include "client/net/siege_connection.h"
#include "client/ui/framework/battle_state.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/map/map_manager.h"
#include "engine/paths/path_grid.h"
#include "foundation/text/parse.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/models.h"
#include "shared/protocol/messages/system.h"
#include "shared/protocol/web_records.h"

namespace vesk {
namespace {

constexpr float kPollSeconds = 1;
// Waited before each path search, so that generating a whole map's paths gives control back
// between cells instead of holding up the client.
constexpr float kPathPause = 0.01f;
/// Waypoints nearer than this to the last one kept are dropped.
constexpr float kWaypointSpacing = 5;

}  // namespace

// The unused panel parameter gives this the signature of AdminCommand::send, so requests without
// inputs fit the same table.
template <class Request>
void Plain(const 视图_管理员面板&) {
    NetworkFactory::Send(Request{});
}

/// A moderation command, on the player whose number is typed.
template <class Request>
void OnPlayer(const 视图_管理员面板& panel) {
    NetworkFactory::Send(Request{{.PlayerId = *panel.PlayerId}});
}

/// A robot command; nothing is sent while no robot is picked.
template <class Request>
void OnRobot(const 视图_管理员面板& panel) {
    if (const auto& robot = panel.PickedRobot()) NetworkFactory::Send(Request{{.RobotId = robot->Id}});
}

std::span<const AdminCommand> AdminCommands() {
    using P = const 视图_管理员面板&;
    namespace r = request;
    // Static because the returned span and the references captured by each panel's commands point
    // into it after this call returns. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    static const AdminCommand commands[] = {
        {"辅助上架",
         [](P p) { NetworkFactory::Send(r::管理员_辅助上架{.ServerName = *p.服务器名, .GroupName = *p.组名}); }},
        {"测试断开", Plain<r::强制离线>},
        {"我要自杀", Plain<r::管理员_我要自杀>},
        {"角色升级", Plain<r::管理员_角色升级>},
        {"角色降级", Plain<r::管理员_角色降级>},
        {"模拟战斗", [](P p) { NetworkFactory::Send(r::管理员_模拟战斗{.BattleId = *p.BattleId}); }},
        {"发送道具",
         [](P p) {
             NetworkFactory::Send(
                 r::管理员_发送道具{.PlayerId = *p.PlayerId, .PropName = *p.PropName, .PropAmount = *p.PropAmount});
         }},
        {"解锁战斗", OnPlayer<r::管理员_强制解锁战斗>},
        {"每日凌晨5点", Plain<r::管理员_每日凌晨5点>},
        {"每日晚上6点", Plain<r::管理员_每日晚上6点>},
        {"每日晚上10点", Plain<r::管理员_每日晚上10点>},
        {"周一早晨9点", Plain<r::管理员_周一早晨9点>},
        {"周日晚上9点", Plain<r::管理员_周日晚上9点>},
        {"每小时执行", Plain<r::管理员_每小时执行>},
        {"刷新抽奖", Plain<r::福利_抽奖_强制刷新>},
        {"刷新签到", Plain<r::福利_签到_测试重置>},
        {"管理员_禁言", OnPlayer<r::管理员_禁言>},
        {"管理员_解除禁言", OnPlayer<r::管理员_解除禁言>},
        {"管理员_封号", OnPlayer<r::管理员_封号>},
        {"管理员_解除封号", OnPlayer<r::管理员_解除封号>},
        {"管理员_踢人", OnPlayer<r::管理员_踢人>},
        {"创建机器人",
         [](P p) { NetworkFactory::Send(r::管理员_创建机器人{.Name = *p.RobotName, .CharacterId = *p.RobotType}); }},
        {"切换机器人身份", OnRobot<r::管理员_机器人附身>},
        {"机器人上线", OnRobot<r::管理员_机器人上线>},
        {"机器人下线", OnRobot<r::管理员_机器人下线>},
        {"机器人移动", Plain<r::管理员_机器人移动>},
        {"机器人组队", OnRobot<r::管理员_机器人组队>},
        {"机器人离队", OnRobot<r::管理员_机器人离队>},
        {"机器人参加联赛", OnRobot<r::管理员_机器人参加联赛>},
        {"机器人退出联赛", OnRobot<r::管理员_机器人退出联赛>},
        {"机器人通天塔加层", OnRobot<r::管理员_机器人通天塔加层>},
        {"机器人通天塔减层", OnRobot<r::管理员_机器人通天塔减层>},
    };
    return commands;
}

ArrayList<Vector> Waypoints(std::span<const Vec2> nodes) {
    // Rounds to the nearest thousandth, so 1.23456 becomes 1235 / 1000 = 1.235.
    const auto thousandths = [](float value) { return static_cast<float>(std::lround(value * 1000)) / 1000; };
    ArrayList<Vector> points;
    for (const Vec2 node : nodes) {
        const Vector point{thousandths(node.x), thousandths(node.y), 0};
        // Measured from the last point kept, not from the node before. With nodes at x = 0, 3, 6
        // and 8 on one line, 0 is kept, 3 dropped, 6 kept, and 8 dropped for lying only 2 from 6.
        if (points.empty() || Vector::Distance(points.back(), point) >= kWaypointSpacing) points.push_back(point);
    }
    return points;
}

视图_管理员面板::RobotItemViewModel::RobotItemViewModel(std::shared_ptr<const vesk::CharacterObject> character,
                                                        ObjectId id)
    : CharacterObject(std::move(character)), Id(id) {
    // Reads the member, since the parameter has been moved from by now. Without a character or its
    // model the sprite stays empty.
    if (CharacterObject && CharacterObject->ModelMeta) Sprite = CharacterObject->ModelMeta->IconPrefab;
}

视图_管理员面板::视图_管理员面板() {
    // The entry can be captured by reference because the table outlives the panel. Growing the
    // deque at its end leaves the commands already in it where they are.
    for (const AdminCommand& command : AdminCommands())
        commands_.emplace_back(this, command.name, [this, &command] { command.send(*this); });
}

void AdminGestureListener::OnSwipe(const char* name) {
    if (*BattleState::IsBattleActive || !(GameManager::IsGameManager() || GameManager::IsGameTester())) return;
    LogDebug("{0}", name);
}

void 视图_管理员面板::OnShowStart() {
    const auto& server = *GameManager::SelectedServer;
    ServerName = server ? server->name : "";
    AdminModel = GameManager::AdminModel();
    StartRoutine(PollCounts());
}

Routine 视图_管理员面板::PollCounts() {
    // Has no exit of its own: StopAllRoutines in OnHideStart ends it. The first request goes out
    // at once, before any wait.
    for (;;) {
        NetworkFactory::Send(request::管理员_获取在线人数{});
        co_await Seconds(kPollSeconds);
    }
}

void 视图_管理员面板::OnClickPageTab(const std::string& name) {
    std::optional<AdminPageTab> tab = ParseEnum<AdminPageTab>(name);
    if (!tab) {
        // The tab may also come as a number. It counts only if EnumName gives something other than
        // its digits, as "1" does with 机器人; a name that matches no tab opens 首页.
        const std::optional<uint8_t> number = Parse<uint8_t>(name);
        if (number && EnumName(static_cast<AdminPageTab>(*number)) != std::to_string(*number))
            tab = static_cast<AdminPageTab>(*number);
    }
    PageTab = tab.value_or(AdminPageTab::首页);
    if (PageTab == AdminPageTab::机器人) NetworkFactory::Send(request::管理员_机器人列表{});
}

void 视图_管理员面板::SendByNumber(bool siege) {
    // Text that doesn't parse as a 16-bit number sends nothing. Otherwise the typed player number
    // goes along as the sole argument, whichever connection is used.
    const std::optional<int16_t> code = Parse<int16_t>(*子请求输入);
    if (!code) return;
    const Value arguments[] = {*PlayerId};
    if (siege) {
        攻城战守护进程::SendOperationEvent(FreeFormCode{*code}, arguments);
    } else {
        NetworkFactory::SendOperationEvent(FreeFormCode{*code}, arguments);
    }
}

void 视图_管理员面板::On管理员_获取在线人数(const push::管理员_获取在线人数& push) {
    TotalActor = push.TotalActor;
    OnlineActor = push.OnlineActor;
    OfflineActor = push.OfflineActor;
}

void 视图_管理员面板::On强制离线(const push::强制离线&) {
    if (NetworkFactory::Instance) NetworkFactory::Instance->Disconnect();
}

void 视图_管理员面板::On管理员_机器人列表(const push::管理员_机器人列表& push) {
    // A push without a list leaves the rows as they are.
    if (!push.Robots) return;
    LogDebug("On管理员_机器人列表:{0}", push.Robots->size());
    RobotList.Rebuild([&] {
        for (const RobotRow& record : *push.Robots) {
            const auto character = MetaTable<vesk::CharacterObject>::ById(record.CharacterId);
            // A robot whose character isn't in the table is logged and left out, and the rest
            // still get their rows.
            if (!character) {
                LogError("角色未找到:{0}", record.CharacterId);
                continue;
            }
            const auto row = RobotList.Emplace(character, record.Id);
            row->PlayerName = record.Name;
            row->Level = record.Level;
            row->Power = record.Power;
            row->Online = record.Online;
            row->PlayerId = record.PlayerId;
            row->Title = Literal(record.Name);
            row->Detail = Format("编号 {0} · {1}级 · 战力 {2}", record.PlayerId, record.Level, record.Power);
            // Captures a plain reference, because the row owns this command: a shared pointer here
            // would make the row keep itself alive.
            row->ClickCommand = [this, &row = *row] { OnClickRobot(row); };
        }
    });
}

void 视图_管理员面板::OnClickRobot(RobotItemViewModel& robot) {
    // Finds the shared pointer behind the clicked row, so that the pick stays alive after the list
    // is rebuilt. The loop clears the clicked row too, so its mark has to be set afterwards.
    for (const auto& row : RobotList) {
        row->Selected = false;
        if (row.get() == &robot) selected_robot_ = row;
    }
    robot.Selected = true;
}

Routine 视图_管理员面板::GeneratePaths() {
    const MetaRow<MapObject> map = MapManager::Meta();
    if (!map || !HeroManager::Instance || !HeroManager::Instance->ViewModel) co_return;
    MmoItemBinder* const avatar = HeroManager::Instance->ViewModel->MyBinder.Get();
    if (!avatar) co_return;
    LogDebug("当前地图是:{0}({3}),出生点是{1},大小是{2}", map->Name, map->BornPosition.ToString(), map->Size.ToString(),
             map->Id);
    if (!avatar->MmoPath) {
        LogError("seeker is null");
        co_return;
    }
    const Vector born = map->BornPosition, size = map->Size;
    // Cells are 2 units wide: a map of 10 by 6 has 5 * 3 = 15. The number serves only the progress
    // log.
    const int32_t totalAmount =
        static_cast<int32_t>(std::floor(size.X / 2)) * static_cast<int32_t>(std::floor(size.Y / 2));
    int32_t finishedAmount = 0;
    // i and j are the cell's centre, twice the key plus one: keyX 3 gives i = 7. On map 12, the
    // cell with keyX 3 and keyY 0 has the key "12_3_0".
    for (int32_t keyX = 0, i = 1; size.X > static_cast<float>(i); ++keyX, i += 2) {
        for (int32_t keyY = 0, j = 1; size.Y > static_cast<float>(j); ++keyY, j += 2) {
            co_await Seconds(kPathPause);
            const std::string key = Format("{0}_{1}_{2}", map->Id, keyX, keyY);
            const std::vector<Vec2> nodes =
                PathGrid::Active().FindCells(Vec2(born.X, born.Y), Vec2(static_cast<float>(i), static_cast<float>(j)));
            ++finishedAmount;
            const ArrayList<Vector> points = Waypoints(nodes);
            LogDebug("({4}/{5})next key is {1},center is {0},共{2}/{3}个路径节点",
                     Vector{static_cast<float>(i), 0, static_cast<float>(j)}.ToString(), key, nodes.size(),
                     points.size(), finishedAmount, totalAmount);
            // Sent for each cell, even when the search gave no nodes and the list of points is
            // empty.
            NetworkFactory::Send(request::管理员_生成一条路径{.Key = key, .MapId = map->Id, .Points = points});
        }
    }
    LogDebug("路径解析完成:{0}", finishedAmount);
}

}  // namespace vesk
