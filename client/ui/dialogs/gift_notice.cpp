#include "client/ui/dialogs/gift_notice.h"

namespace vesk {

void 视图_礼物提示框::Show(const std::string& title, const std::string& message) {
    constexpr size_t kMostLines = 100;
    if (Title != title || ItemList.size() >= kMostLines) ItemList.Clear();
    ItemList.Emplace()->Content = message;
    Title = title;
    View->Show();
}

}  // namespace vesk
