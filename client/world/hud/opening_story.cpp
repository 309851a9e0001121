/*
 * Steps through two pictures by tap: each showing starts at the first, and a tap on the second
 * reports the end to the server and loads the default node.
 */
#include "client/world/hud/opening_story.h"

#include "client/ui/framework/navigation.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk {

void 视图_初始剧情::OnShowStart() {
    Step1 = true;
    Step2 = false;
}

void 视图_初始剧情::Advance() {
    if (Step1) {
        Step1 = false;
        Step2 = true;
    } else if (Step2) {
        NetworkFactory::Send(request::初始剧情播放完毕{});
        GraphNodeLoader::LoadNode("其他", "default");
    }
}

}  // namespace vesk
