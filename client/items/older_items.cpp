// Unreached: no way in the game opens the older item panels. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#include "client/items/older_items.h"

#include "shared/protocol/messages/items.h"

namespace vesk {

void PropViewModel::OnCreated() {
    (*PropFactory::ViewModelDictionary)[ClassName()] = Handle<PropViewModel>(this);
}

void PropViewModel::DoAction(const MenuItemViewModel& item) {
    NetworkFactory::Send(request::PropAction{.Id = Id(), .Action = item.Code});
    if (const auto view = Object().Get<UiView>()) view->Hide(/*instant=*/false);
}

void TreasureMapViewModel::OnUpdateModel() {
    if (MapModel) CustomContent = Format("{0}({1},{2})", MapModel->Map, MapModel->X, MapModel->Y);
}

}  // namespace vesk
