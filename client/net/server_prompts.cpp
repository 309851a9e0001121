#include "client/net/server_prompts.h"

#include "client/net/game_manager.h"
#include "engine/platform/platform.h"
#include "engine/views/view.h"

namespace vesk {

std::function<void(const EventData&)> ServerPrompts::Opens(Prompt prompt) {
    return [this, prompt](const EventData& push) {
        const auto opener = PromptOpeners->find(prompt);
        if (opener != PromptOpeners->end()) StartRoutine(opener->second(push.Parameters));
    };
}

void ServerPrompts::OnOpenUiNode(const EventData& push) {
    const auto graph = push.Read<std::string>(1);
    const auto node = push.Read<std::string>(2);
    LogDebug("will open graph {0},node {1}", graph, node);
    SessionUi::Get().LoadNode(graph, node);
}

void ServerPrompts::Ui_打开视图(const EventData& push) {
    StartRoutine(OpenViewAsync(push.Read<std::string>(1), push.Read<std::string>(2)));
}

Routine ServerPrompts::OpenViewAsync(std::string category, std::string view_name) {
    co_await SessionUi::Get().LoadDependencyByViewName(category, view_name);
    Views::Show(category, view_name, /*instant=*/true);
}

void ServerPrompts::On界面_关闭全部() {
    SessionUi::Get().ResetAllGraph("");
}

void ServerPrompts::On重置断开原因() {
    GameManager::DisconnectReason = ClientDisconnectReason::未知原因;
}

void ServerPrompts::On打开浏览器(const EventData& push) {
    const auto url = push.Read<std::string>(1);
    if (!Platform::Get().device.OpenUrl(url)) LogWarning("the browser did not open {0}", LoggableUrl(url));
}

void ServerPrompts::On打开淘宝(const EventData& push) {
    GameManager::打开淘宝(push.Read<std::string>(1));
}

void ServerPrompts::On打开QQ群(const EventData& push) {
    GameManager::JoinQQGroup(push.Read<std::string>(1));
}

}  // namespace vesk
