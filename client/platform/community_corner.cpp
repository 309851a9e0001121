/*
 * Wires the community view's site button and copies the dock's unread state into the view's own
 * properties.
 */
#include "client/platform/community_corner.h"

#include "client/net/game_manager.h"
#include "client/world/hud/dock.h"
#include "foundation/text/format.h"

namespace vesk {

视图_社区动态::视图_社区动态()
    : site_(官方网站, [] { return GameManager::Settings->ApiServer + std::string(kSitePage); }) {}

void 视图_社区动态::OnStart() {
    if (!视图_Dock::Instance) return;
    const auto mirror = [this](auto&&...) {
        // Either change rereads both, so the text agrees with them: a set dot and a count of 3
        // give "3 条新动态".
        动态红点 = *视图_Dock::Instance->内嵌动态红点;
        动态数量 = *视图_Dock::Instance->内嵌动态数量;
        未读提示 = *动态红点 ? Format("{0} 条新动态", *动态数量) : std::string("暂无新动态");
    };
    视图_Dock::Instance->内嵌动态红点.Bind(this, mirror);
    视图_Dock::Instance->内嵌动态数量.Listen(this, mirror);
}

}  // namespace vesk
