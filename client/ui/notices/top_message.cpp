/*
 * Shows and clears a single line of text, each new message replacing the last.
 */
#include "client/ui/notices/top_message.h"

#include "client/net/game_manager.h"
#include "foundation/text/rich_text.h"

namespace vesk {

void TopMessageViewModel::Show(const std::string& message) {
    // The text is prepared now and captured by value, so it outlives the caller's string.
    GameManager::Run(WhenLoaded([message = ShownText(message, kLongestShownNotice)](TopMessageViewModel& top) {
        top.Message = message;
        top.View->Show();
    }));
}

void TopMessageViewModel::Hide() {
    if (!Instance) return;
    Instance->Message = "";
    Instance->View->Hide();
}

}  // namespace vesk
