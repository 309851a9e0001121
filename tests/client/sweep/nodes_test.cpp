// Every node that a button or a row leads to is shown by a registered screen, or is declared as planned.

#include "app/game.h"
#include "client/startup/system/stronger.h"
#include "client/ui/framework/screens.h"
#include "client/world/hud/dock_entries.h"
#include "tests/support/client/client_test.h"

namespace vesk::test {
namespace {

std::string Describe(NodeId node) {
    return std::string(node.graph) + "/" + std::string(node.name);
}

// A linear search through the planned nodes, which compares the whole node and not just its name.
bool IsPlanned(NodeId node) {
    return std::ranges::find(nodes::planned::kAll, node) != std::end(nodes::planned::kAll);
}

using Nodes = ClientTest;

TEST_F(Nodes, EachNodeThatIsLedToIsShownByAScreenOrPlanned) {
    RegisterClient();
    std::vector<NodeId> named;
    for (const DockEntry& entry : DockEntries()) {
        // An entry with a drawer is passed over, so its node needs neither a screen nor a plan.
        if (!entry.drawer) named.push_back(entry.node);
    }
    for (const auto& way : 视图_我要变强::Ways()) named.push_back(way.node);
    named.insert(named.end(), {nodes::系统设置, nodes::帮助中心, nodes::分享界面, nodes::客户端更新, nodes::TapTap活动,
                               nodes::我要变强, nodes::小地图, nodes::聊天频道, nodes::每日签到, nodes::背包});

    for (const NodeId node : named) {
        // Comparing two bools for inequality is an exclusive or: a node with both a screen and a
        // plan fails, and so does one with neither. The message tells which.
        EXPECT_NE(Screens::Shows(node), IsPlanned(node))
            << Describe(node) << (IsPlanned(node) ? " has a screen now, and is no longer planned" : " has no screen");
    }
    // The opposite direction: a plan that no button or row leads to fails, so the planned list
    // can't outlive its uses.
    for (const NodeId node : nodes::planned::kAll) {
        EXPECT_TRUE(std::ranges::find(named, node) != named.end()) << Describe(node) << " is planned for nothing";
    }
}

}  // namespace
}  // namespace vesk::test
