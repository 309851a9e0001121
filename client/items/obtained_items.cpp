/*
 * Fills the list of received items from a caller or from a server push, and opens the pop-up that
 * shows it.
 */
#include "client/items/obtained_items.h"

namespace vesk {

void 视图_获得道具提示::ShowProps(const std::vector<IntIntItem>& items) {
    if (Instance) Instance->LoadProps(items);
    Show();
}

void 视图_获得道具提示::Show() {
    if (Instance && !Instance->ViewModelList.empty()) Instance->View->Show();
}

void 视图_获得道具提示::On提示_获得道具(const push::提示_获得道具& push) {
    LoadProps(push.Items);
    if (push.Show) View->Show();
}

}  // namespace vesk
