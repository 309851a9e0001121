// Unreached: no way in the game opens the older menu of a tile's actions. It stays unopened, beside the live screens,
// and is no pattern for a new one (docs/architecture.md).
#pragma once

#include <vector>

#include "client/ui/screen.h"
#include "shared/codes/territory_codes.h"
#include "shared/protocol/messages/land.h"

namespace vesk {

/// An older menu of a tile's actions: the cell and one button an action. Nothing opens it any more; the tile detail
/// does its work.
class 视图_SLG_战略地图 final : public BaseViewModel<视图_SLG_战略地图> {
public:
    struct MenuItemViewModel : Bindable {
        SLGMenuType MenuType{};
        Property<std::string> Name{this, "Name"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<int16_t> X{this, "X"}, Y{this, "Y"};
    ObservableList<MenuItemViewModel> MenuList{this, "MenuList"};

    /// Shows the cell and its actions.
    void Fill(LandVector cell, const std::vector<SLGMenuType>& menus);

private:
    void OnClickMenu(const MenuItemViewModel& row);
};

}  // namespace vesk
