#pragma once

#include "client/net/game_manager.h"
#include "client/net/handlers.h"
#include "client/net/session_news.h"
#include "engine/views/requests.h"
#include "shared/protocol/messages/prompts.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// Answers a dialog's request of `session_news.h` with the routine that loads the dialog and hands it the push; the
/// session's manager runs it.
template <class Request>
void AnswerPrompt(std::function<Routine(ParameterTable)> show) {
    ScreenRequests::Answer<Request>(
        [show = std::move(show)](const Request& request) { GameManager::Run(show(request.Push)); });
}

/// The pushes by which the server opens and closes screens. It sits beside the session manager, so they work on
/// every scene.
class ServerPrompts final : public Component {
private:
    /// A handler that asks for the dialog with a copy of the push.
    template <class Request>
    static std::function<void(const EventData&)> Opens() {
        return [](const EventData& push) { ScreenRequests::Open(Request{.Push = push.Parameters}); };
    }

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
    PushHandler npc_menu_{this, push::OpenNpcMenu::kCode, Opens<open::NPC交互面板>()};
    PushHandler story_{this, push::任务对话_展示::kCode, Opens<open::剧情对话>()};
    PushHandler alert_{this, push::OpenAlertPanelEvent::kCode, Opens<open::提示框>(), Via::Both};
    PushHandler activity_{this, SubEventCode::提示_获得活动, Opens<open::获得活动提示>()};
    PushHandler confirm_{this, push::OpenConfirmPanelEvent::kCode, Opens<open::确认框>(), Via::Both};
    PushHandler quiz_{this, push::答题任务::kCode, Opens<open::答题界面>()};
    PushHandler amount_{this, push::道具_输入使用数量::kCode, Opens<open::道具数量输入框>()};
};

}  // namespace vesk
