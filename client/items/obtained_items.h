#pragma once

#include "client/items/rows/prop_row.h"
#include "shared/protocol/messages/items.h"

namespace vesk {

/// The pop-up that lists what the player has just received.
class 视图_获得道具提示 final : public BaseViewModel<视图_获得道具提示> {
public:
    ObservableList<PropItemViewModel> ViewModelList{this, "ViewModelList"};

    /// Item ids and amounts, in place of those it held. Then as `Show`.
    static void ShowProps(const std::vector<IntIntItem>& items);
    /// Opens it unless it is empty. A push may have filled it without opening it.
    static void Show();

private:
    void LoadProps(const std::vector<IntIntItem>& items) { ViewModelList.Assign(PropRows(items)); }
    void On提示_获得道具(const push::提示_获得道具& push);

    PushHandler obtained_{this, &视图_获得道具提示::On提示_获得道具};
};

}  // namespace vesk
