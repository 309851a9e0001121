#pragma once

#include "engine/views/widgets.h"
#include "shared/codes/activity_codes.h"

// Members that make a button send one fixed request. `code` is the name of an `OperationEventCode`.

namespace vesk {

/// First makes the views of a node, so that the screen which shows the answer is there to hear it.
class SubOperationSender : Owner {
public:
    SubOperationSender(Button& button, std::string code, std::string dependency_graph_name = {},
                       std::string dependency_node_name = {});
};

/// On the siege connection.
class FactionBattleSubOperationSender : Owner {
public:
    FactionBattleSubOperationSender(Button& button, std::string code);
};

/// Asks the server to show one entry of its configuration.
class ReadSystemConfigButton : Owner {
public:
    ReadSystemConfigButton(Button& button, int32_t id);
};

/// Joins the activity of that name.
class ActivityInvoker : Owner {
public:
    ActivityInvoker(Button& button, std::string activity_name);
};

/// Chooses an entry of an activity's menu: of the virtual activity, or else of the one of that name.
class ActivityOperationSender : Owner {
public:
    ActivityOperationSender(Button& button, VirtualActivityType activity_id, std::string activity_name, uint8_t code);
};

}  // namespace vesk
