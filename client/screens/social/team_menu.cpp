#include "client/screens/social/team_menu.h"

#include "shared/meta/rows/models.h"

namespace vesk {

void 视图_队员详情::OnOpenPlayerMenuEvent(const push::队伍_队员详情& push) {
    LogDebug("OnOpenPlayerMenuEvent");
    // Key 3 names a model here, not a class. An unknown one leaves no face, rather than the last member's.
    const MetaRow<ModelObject> model = MetaTable<ModelObject>::ById(push.ModelId);
    Open(PlayerMenuPush(push), model ? model->IconPrefab : "");
}

}  // namespace vesk
