#pragma once

#include "client/net/handlers.h"
#include "client/net/session_news.h"
#include "shared/protocol/messages/prompts.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// The pushes by which the server opens and closes screens. It sits beside the session manager, so they work on
/// every scene.
class ServerPrompts final : public Component {
private:
    /// A handler that starts the dialog's routine with a copy of the push, which the dialog reads as it is declared.
    std::function<void(const EventData&)> Opens(Prompt prompt);

    void OnOpenUiNode(const push::OpenUiNode& push);
    void Ui_打开视图(const push::Ui_打开视图& push);
    Routine OpenViewAsync(std::string category, std::string view_name);
    void On界面_关闭全部(const push::界面_关闭全部&);
    void On重置断开原因(const push::重置断开原因&);
    void On打开浏览器(const push::打开浏览器& push);
    void On打开淘宝(const push::打开淘宝& push);
    void On打开QQ群(const push::打开QQ群& push);

    PushHandler node_{this, &ServerPrompts::OnOpenUiNode};
    PushHandler view_{this, &ServerPrompts::Ui_打开视图};
    PushHandler close_all_{this, &ServerPrompts::On界面_关闭全部};
    PushHandler reset_reason_{this, &ServerPrompts::On重置断开原因};
    PushHandler browser_{this, &ServerPrompts::On打开浏览器};
    PushHandler shop_{this, &ServerPrompts::On打开淘宝};
    PushHandler chat_group_{this, &ServerPrompts::On打开QQ群};
    PushHandler npc_menu_{this, push::OpenNpcMenu::kCode, Opens(Prompt::NpcMenu)};
    PushHandler story_{this, push::任务对话_展示::kCode, Opens(Prompt::Story)};
    PushHandler alert_{this, push::OpenAlertPanelEvent::kCode, Opens(Prompt::Alert), Via::Both};
    PushHandler activity_{this, SubEventCode::提示_获得活动, Opens(Prompt::ActivityNotice)};
    PushHandler confirm_{this, push::OpenConfirmPanelEvent::kCode, Opens(Prompt::Confirm), Via::Both};
    PushHandler quiz_{this, push::答题任务::kCode, Opens(Prompt::Quiz)};
    PushHandler amount_{this, push::道具_输入使用数量::kCode, Opens(Prompt::PropAmount)};
};

}  // namespace vesk
