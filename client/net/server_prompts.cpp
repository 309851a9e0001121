/*
 * Carries out the server's screen pushes by calling the session's screens, the platform or the
 * session manager. Showing a view runs as a routine, since its dependencies have to load first.
 */
#include "client/net/server_prompts.h"

#include "client/net/game_manager.h"
#include "engine/platform/platform.h"
#include "engine/views/view.h"

namespace vesk {

void ServerPrompts::OnOpenUiNode(const push::OpenUiNode& push) {
    LogDebug("will open graph {0},node {1}", push.Graph, push.Node);
    SessionUi::Get().LoadNode(push.Graph, push.Node);
}

void ServerPrompts::Ui_打开视图(const push::Ui_打开视图& push) {
    StartRoutine(OpenViewAsync(push.Category, push.Name));
}

// The strings are taken by value because the routine can outlive the push they came from. `Show`
// runs only after the awaited load has finished.
Routine ServerPrompts::OpenViewAsync(std::string category, std::string view_name) {
    co_await SessionUi::Get().LoadDependencyByViewName(category, view_name);
    Views::Show(category, view_name, /*instant=*/true);
}

void ServerPrompts::On界面_关闭全部(const push::界面_关闭全部&) {
    SessionUi::Get().ResetAllGraph("");
}

void ServerPrompts::On重置断开原因(const push::重置断开原因&) {
    GameManager::DisconnectReason = ClientDisconnectReason::未知原因;
}

void ServerPrompts::On打开浏览器(const push::打开浏览器& push) {
    // A failure is only logged, and through `LoggableUrl` rather than as the raw address.
    if (!Platform::Get().device.OpenUrl(push.Url)) LogWarning("the browser did not open {0}", LoggableUrl(push.Url));
}

void ServerPrompts::On打开淘宝(const push::打开淘宝& push) {
    GameManager::打开淘宝(push.Url);
}

void ServerPrompts::On打开QQ群(const push::打开QQ群& push) {
    GameManager::JoinQQGroup(push.Key);
}

}  // namespace vesk
