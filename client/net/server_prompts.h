#pragma once

#include "client/net/handlers.h"
#include "client/net/session_news.h"

namespace vesk {

/// The pushes by which the server opens and closes screens. It sits beside the session manager, so they work on
/// every scene.
class ServerPrompts final : public Component {
private:
    /// A handler that starts the dialog's routine with a copy of the push.
    std::function<void(const EventData&)> Opens(Prompt prompt);

    void OnOpenUiNode(const EventData& push);
    void Ui_打开视图(const EventData& push);
    Routine OpenViewAsync(std::string category, std::string view_name);
    void On界面_关闭全部();
    void On重置断开原因();
    void On打开浏览器(const EventData& push);
    void On打开淘宝(const EventData& push);
    void On打开QQ群(const EventData& push);

    PushHandler node_{this, EventCode::OpenUiNode, &ServerPrompts::OnOpenUiNode};
    PushHandler view_{this, SubEventCode::Ui_打开视图, &ServerPrompts::Ui_打开视图};
    PushHandler close_all_{this, SubEventCode::界面_关闭全部, &ServerPrompts::On界面_关闭全部};
    PushHandler reset_reason_{this, SubEventCode::重置断开原因, &ServerPrompts::On重置断开原因};
    PushHandler browser_{this, SubEventCode::打开浏览器, &ServerPrompts::On打开浏览器};
    PushHandler shop_{this, SubEventCode::打开淘宝, &ServerPrompts::On打开淘宝};
    PushHandler chat_group_{this, SubEventCode::打开QQ群, &ServerPrompts::On打开QQ群};
    PushHandler npc_menu_{this, EventCode::OpenNpcMenu, Opens(Prompt::NpcMenu)};
    PushHandler story_{this, SubEventCode::任务对话_展示, Opens(Prompt::Story)};
    PushHandler alert_{this, EventCode::OpenAlertPanelEvent, Opens(Prompt::Alert), Via::Both};
    PushHandler activity_{this, SubEventCode::提示_获得活动, Opens(Prompt::ActivityNotice)};
    PushHandler confirm_{this, EventCode::OpenConfirmPanelEvent, Opens(Prompt::Confirm), Via::Both};
    PushHandler quiz_{this, SubEventCode::答题任务, Opens(Prompt::Quiz)};
    PushHandler amount_{this, SubEventCode::道具_输入使用数量, Opens(Prompt::PropAmount)};
};

}  // namespace vesk
