#pragma once

#include "engine/views/widgets.h"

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

}  // namespace vesk
