#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// The line at the top of the screen, for errors and short notices. It goes away by itself.
class TopMessageViewModel final : public BaseViewModel<TopMessageViewModel> {
public:
    Property<std::string> Message{this, "Message"};

    static void Show(const std::string& message);
    static void Hide();
};

}  // namespace vesk
