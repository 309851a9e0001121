/*
 * Queues attribute changes and releases them into the visible list at least 0.3 seconds apart, so
 * that several at once appear one after another; Remove takes each row out again.
 */
#include "client/world/hud/attribute_tip.h"

namespace vesk {
namespace {

constexpr float kSecondsApart = 0.3f;

}  // namespace

void 视图_属性提升提示::ShowMessage(const std::string& title, int32_t old_value, int32_t new_value, bool percentage) {
    // Widened first, since the difference of two 32-bit values can overflow 32 bits.
    const int64_t diff = int64_t{new_value} - old_value;
    if (!Instance || old_value == 0 || diff == 0) return;
    // As a percentage, a rise from 100 to 350 reads "+2.5%". A loss brings its own minus sign.
    const std::string amount = percentage ? Format("{0}%", static_cast<float>(diff) / 100) : Format("{0}", diff);
    Instance->message_queue_.push(
        std::make_shared<MessageViewModel>(title, diff > 0 ? "+" + amount : amount, diff > 0));
}

void 视图_属性提升提示::Remove(const FadingRow& line) {
    // Compares addresses, so of two rows with the same text only the one meant goes.
    if (Instance) Instance->ItemViewModel.RemoveIf([&](const FadingRow& row) { return &row == &line; });
}

void 视图_属性提升提示::OnStart() {
    LogDebug("{0}", ClassName());
    属性提升自动销毁::ForEachRow(*this, ItemViewModel, Remove, {.delay = 1.2f, .second = 0.5f, .endValue = 0});
    StartRoutine(Release());
}

Routine 视图_属性提升提示::Release() {
    for (;;) {
        co_await Seconds(kSecondsApart);
        if (message_queue_.empty()) continue;
        ItemViewModel.Add(message_queue_.front());
        message_queue_.pop();
        View->Show(/*instant=*/true);
    }
}

}  // namespace vesk
