/*
 * Registers the generals screen and two dialogs with their layouts; the first two entries are tied
 * to a node, the rename dialog to a category and name instead.
 */
#include "client/screens/generals/generals_register.h"

#include "client/screens/generals/general_rename.h"
#include "client/screens/generals/generals.h"
#include "client/screens/generals/star_detail.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterGeneralsScreen() {
    using enum ViewLayer;
    // File names are appended directly, so the closing slash is needed.
    const std::string here = "client/screens/generals/";
    const std::string common(Screens::kCommonCategory);
    Screens::Add<视图_武将>({.layout = here + "Generals.qml", .node = nodes::武将});
    Screens::Add<视图_升星详情>({.layout = here + "StarDetail.qml", .layer = Dialog, .node = nodes::升星详情});
    // Its opener loads it by this name.
    Screens::Add<视图_武将_改名>({.layout = here + "GeneralRename.qml", .view = {common, "武将改名"}, .layer = Dialog});
}

}  // namespace vesk
