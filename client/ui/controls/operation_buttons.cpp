/*
 * Wires buttons to fixed requests. Each constructor stores its parameters in a click handler, and
 * names are resolved to codes or activity ids at the click, so an unknown name shows up as a
 * logged error then and nothing is sent. Most requests go through NetworkFactory, while the
 * faction battle sender uses the siege connection.
 */
#include "client/ui/controls/operation_buttons.h"

#include "client/net/game_manager.h"
#include "client/net/network_factory.h"
#include "client/net/siege_connection.h"
#include "client/ui/framework/view_loader.h"
#include "shared/meta/rows/activities.h"
#include "shared/protocol/messages/system.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk {
namespace {

// Logs an unknown name itself, so callers only have to stop on an empty result.
std::optional<OperationEventCode> CodeNamed(const std::string& name) {
    const auto code = ParseEnum<OperationEventCode>(name);
    if (!code) LogError("there is no sub operation {0}", name);
    return code;
}

// The names are taken by value because they are needed after the wait, when the caller's strings
// may be gone.
Routine LoadAndSend(std::string code_name, std::string graph_name, std::string node_name) {
    // The wait comes before the send, since an answer that arrived before the views exist would
    // find no screen to hear it.
    co_await UiDependencyLoader::LoadDependencyByNodeName(graph_name, node_name);
    const auto code = CodeNamed(code_name);
    // An unknown code ends the routine here, with the views already loaded.
    if (!code) co_return;
    LogDebug("send sub operation {0}", code);
    NetworkFactory::SendOperationEvent(*code);
}

}  // namespace

// The handler keeps copies of all three names and copies them again into each routine, so every
// click starts a complete attempt of its own.
SubOperationSender::SubOperationSender(Button& button, std::string code, std::string dependency_graph_name,
                                       std::string dependency_node_name) {
    // On the session, so that the request goes out even if the button's screen closes meanwhile.
    button.Clicked.Listen(this,
                          [=] { GameManager::Run(LoadAndSend(code, dependency_graph_name, dependency_node_name)); });
}

FactionBattleSubOperationSender::FactionBattleSubOperationSender(Button& button, std::string code) {
    // The name is moved into the handler, as the constructor's parameter is gone by the time of a
    // click.
    button.Clicked.Listen(this, [name = std::move(code)] {
        const auto code = CodeNamed(name);
        if (!code) return;
        LogDebug("攻城战守护进程 send sub operation {0}", code);
        攻城战守护进程::SendOperationEvent(*code);
    });
}

ReadSystemConfigButton::ReadSystemConfigButton(Button& button, int32_t id) {
    button.Clicked.Listen(this, [id] { NetworkFactory::Send(request::弹出配置字段{.Id = id}); });
}

ActivityInvoker::ActivityInvoker(Button& button, std::string activity_name) {
    button.Clicked.Listen(this, [name = std::move(activity_name)] {
        // Looked up at each click, so the activity table need not be loaded when the button is
        // made.
        const auto activity = MetaTable<ActivityObject>::ByName(name);
        if (!activity) return LogError("未找到活动:{0}", name);
        NetworkFactory::Send(request::活动_调用{.Id = activity->Id});
    });
}

ActivityOperationSender::ActivityOperationSender(Button& button, VirtualActivityType activity_id,
                                                 std::string activity_name, uint8_t code) {
    button.Clicked.Listen(this, [activity_id, name = std::move(activity_name), code] {
        // A virtual activity takes precedence: unless the id is Nil, the name is ignored and no
        // table is read.
        if (activity_id != VirtualActivityType::Nil)
            return NetworkFactory::InvokeActivityMenu(ToNumber(activity_id), code);
        const auto activity = MetaTable<ActivityObject>::ByName(name);
        if (!activity) return LogError("未找到活动:{0},{1}", name, code);
        LogDebug("send activity operation {0},{1}", name, code);
        // The same call as for a virtual activity, here with the id from the table row.
        NetworkFactory::InvokeActivityMenu(activity->Id, code);
    });
}

}  // namespace vesk
