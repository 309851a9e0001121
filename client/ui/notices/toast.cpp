/*
 * Adds each message as a row to the toast's list if there is a toast, and logs it either way.
 */
#include "client/ui/notices/toast.h"

#include "foundation/text/rich_text.h"

namespace vesk {

void 视图_冒泡消息::ShowMessage(const std::string& text) {
    const std::string shown = ShownText(text);
    if (Instance) {
        Instance->ItemViewModel.Emplace(shown);
        Instance->View->Show(/*instant=*/true);
    }
    LogInfo("{0}", shown);
}

void 视图_冒泡消息::Remove(const FadingRow& vm) {
    // Compared by address, since two rows may hold the same text.
    if (Instance) Instance->ItemViewModel.RemoveIf([&](const FadingRow& row) { return &row == &vm; });
}

void 视图_冒泡消息::OnStart() {
    // Long enough to read a sentence.
    AutoDestroy::ForEachRow(*this, ItemViewModel, Remove, {.delay = 1.8f, .second = 0.4f, .endValue = 0});
}

}  // namespace vesk
