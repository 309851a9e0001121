#pragma once

#include "client/ui/framework/navigation.h"
#include "client/ui/screen.h"

namespace vesk {

/// The social book's pages: friends, requests, suggestions, search and mail, one node of the graph "好友" each. Every
/// page holds this strip; a tab opens its page's node.
class FriendsPages final : public ScreenPart {
public:
    static constexpr const char* kGraph = "好友";
    static constexpr std::string_view kPages[] = {"好友", "好友申请", "推荐好友", "搜索玩家", "邮件"};

    FriendsPages(ScreenBase& screen, std::string_view page)
        : ScreenPart(screen),
          PageIndex(this, "PageIndex", static_cast<int32_t>(std::ranges::find(kPages, page) - std::begin(kPages))) {}

    /// The tab of the page that holds it.
    Property<int32_t> PageIndex;
    Action 打开页面{this, "打开页面", [](int32_t index) {
                        if (index >= 0 && static_cast<size_t>(index) < std::size(kPages))
                            GraphNodeLoader::LoadNode(std::string(kGraph), std::string(kPages[index]));
                    }};
};

}  // namespace vesk
