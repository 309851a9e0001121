#pragma once

#include "client/screens/social/player_menu.h"
#include "shared/protocol/messages/teams.h"

namespace vesk {

/// The menu of a team member, which a tap on the member's row or in the strip asks for.
class 视图_队员详情 final : public BaseViewModel<视图_队员详情, PlayerMenu> {
    void OnOpenPlayerMenuEvent(const push::队伍_队员详情& push);

    PushHandler menu_{this, &视图_队员详情::OnOpenPlayerMenuEvent};
};

}  // namespace vesk
