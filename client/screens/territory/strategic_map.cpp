// Unreached: no way in the game opens the older menu of a tile's actions. It stays unopened, beside the live screens,
// and is no pattern for a new one (docs/architecture.md).
#include "client/screens/territory/strategic_map.h"

namespace vesk {

void 视图_SLG_战略地图::Fill(LandVector cell, const std::vector<SLGMenuType>& menus) {
    X = cell.X;
    Y = cell.Y;
    MenuList.Rebuild([&] {
        for (const SLGMenuType menu : menus) {
            const auto row = MenuList.Emplace();
            row->MenuType = menu;
            row->Name = EnumName(menu);
            row->ClickCommand = [this, &row = *row] { OnClickMenu(row); };
        }
    });
}

void 视图_SLG_战略地图::OnClickMenu(const MenuItemViewModel& row) {
    if (View) View->Hide(/*instant=*/true);
    NetworkFactory::Send(request::SLG_点击地块菜单{.Lv = LandVector(X, Y), .Menu = row.MenuType});
}

}  // namespace vesk
