/*
 * Appends the message to the list on show, emptying it first if the shortened title differs or a
 * hundred lines are already held.
 */
#include "client/ui/dialogs/gift_notice.h"

#include "foundation/text/rich_text.h"

namespace vesk {

void 视图_礼物提示框::Show(const std::string& title, const std::string& message) {
    constexpr size_t kMostLines = 100;
    const std::string shown_title = ShownText(title, kLongestShownName);
    if (Title != shown_title || ItemList.size() >= kMostLines) ItemList.Clear();
    ItemList.Emplace()->Content = message;
    Title = shown_title;
    View->Show();
}

}  // namespace vesk
