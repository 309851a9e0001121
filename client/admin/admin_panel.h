#pragma once

#include <deque>
#include <span>

#include "client/ui/screen.h"
#include "engine/core/geometry.h"
#include "shared/protocol/messages/admin.h"

namespace vesk {

struct CharacterObject;

class 视图_管理员面板;

/// A button of the game-master panel that sends one declared request, made from the panel's inputs.
struct AdminCommand {
    const char* name;
    void (*send)(const 视图_管理员面板& panel);
};

/// The panel's commands, the robot tab's among them, in the order of the panel.
std::span<const AdminCommand> AdminCommands();

/// A path's waypoints for the server, from the search's nodes in order: the first node, then each that lies at least 5
/// units from the last one kept. Positions keep whole thousandths of a unit; the last node is treated as any other.
ArrayList<Vector> Waypoints(std::span<const Vec2> nodes);

/// Swipes that a layout may bind for a game master or a tester; they only say that they were seen.
class AdminGestureListener final : public BindablePart {
public:
    explicit AdminGestureListener(Bindable& screen) : BindablePart(screen) {}

    Action 向上滑动{this, "向上滑动", [this] { OnSwipe("向上滑动"); }};
    Action 向下滑动{this, "向下滑动", [this] { OnSwipe("向下滑动"); }};

private:
    void OnSwipe(const char* name);
};

/// The game-master panel: the server's player counts, its jobs, item sends, moderation, any sub-operation by number,
/// the robots and the path generation. The server decides whether the account may run any of it.
class 视图_管理员面板 final : public BaseViewModel<视图_管理员面板> {
public:
    VESK_NESTED_ENUM(AdminPageTab, uint8_t, 首页 = 0, 机器人 = 1, 联赛 = 2);

    struct RobotItemViewModel : Bindable {
        RobotItemViewModel(std::shared_ptr<const vesk::CharacterObject> character, ObjectId id);

        std::shared_ptr<const vesk::CharacterObject> CharacterObject;
        ObjectId Id;
        Property<std::string> Sprite{this, "Sprite"};
        Property<int64_t> Power{this, "Power"};
        Property<std::string> PlayerName{this, "PlayerName"};
        Command ClickCommand{this, "ClickCommand"};
        Property<bool> Selected{this, "Selected"};
        Property<bool> Online{this, "Online"};
        Property<int32_t> Level{this, "Level"};
        Property<int32_t> PlayerId{this, "PlayerId"};
        Property<std::string> FactionName{this, "FactionName"};
        /// The name as rich text, and the line under it.
        Property<std::string> Title{this, "Title"};
        Property<std::string> Detail{this, "Detail"};
    };

    Property<std::string> 子请求输入{this, "子请求输入"};
    Property<std::string> 服务器名{this, "服务器名"};
    Property<std::string> 组名{this, "组名"};
    ObservableList<RobotItemViewModel> RobotList{this, "RobotList"};
    Property<std::string> RobotName{this, "RobotName"};
    Property<uint8_t> RobotType{this, "RobotType", 1};
    Property<int16_t> BattleId{this, "BattleId"};
    Property<int32_t> PlayerId{this, "PlayerId"};
    Property<std::string> PropName{this, "PropName"};
    Property<int32_t> PropAmount{this, "PropAmount", 1};
    Property<int32_t> TotalActor{this, "TotalActor"};
    Property<int32_t> OnlineActor{this, "OnlineActor"};
    Property<int32_t> OfflineActor{this, "OfflineActor"};
    Property<float> BrightnessMax{this, "BrightnessMax"};
    Property<float> MmoBar{this, "MmoBar"};
    Property<float> MmoMin{this, "MmoMin"};
    Property<float> MmoMax{this, "MmoMax"};
    Property<AdminPageTab> PageTab{this, "PageTab"};
    /// The server chosen in the server list; empty while there is none.
    Property<std::string> ServerName{this, "ServerName"};
    Property<bool> AdminModel{this, "AdminModel"};

    Action ClickPageTab{this, "ClickPageTab", &视图_管理员面板::OnClickPageTab};
    Action 发送子请求{this, "发送子请求", [this] { SendByNumber(/*siege=*/false); }};
    Action 发送攻城战子请求{this, "发送攻城战子请求", [this] { SendByNumber(/*siege=*/true); }};
    Action 测试充值{this, "测试充值", [] {}};
    Action 计算路径{this, "计算路径", [this] { StartRoutine(GeneratePaths()); }};

    AdminGestureListener Gestures{*this};

    视图_管理员面板();

    void OnClickRobot(RobotItemViewModel& robot);
    /// The robot that the robot commands address; none until a row is picked.
    const std::shared_ptr<RobotItemViewModel>& PickedRobot() const { return selected_robot_; }

private:
    void OnShowStart() override;
    void OnHideStart() override { StopAllRoutines(); }
    void OnClickPageTab(const std::string& name);
    void SendByNumber(bool siege);
    Routine PollCounts();
    Routine GeneratePaths();

    void On管理员_获取在线人数(const push::管理员_获取在线人数& push);
    void On管理员_机器人列表(const push::管理员_机器人列表& push);
    void On强制离线(const push::强制离线&);

    std::deque<Command> commands_;
    /// The robot picked last; it stays the target after a new list, until another row is picked.
    std::shared_ptr<RobotItemViewModel> selected_robot_;

    PushHandler counts_{this, &视图_管理员面板::On管理员_获取在线人数};
    PushHandler robots_{this, &视图_管理员面板::On管理员_机器人列表};
    PushHandler kicked_{this, &视图_管理员面板::On强制离线};
};

}  // namespace vesk
