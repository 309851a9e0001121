#pragma once

#include "client/ui/notices/fading_lines.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {

/// The toast: short lines over the current screen, which fade by themselves.
class 视图_冒泡消息 final : public BaseViewModel<视图_冒泡消息> {
public:
    struct MessageViewModel : FadingRow {
        explicit MessageViewModel(const std::string& content) : Content(this, "Content", content) {}
        Property<std::string> Content;
    };

    ObservableList<MessageViewModel> ItemViewModel{this, "ItemViewModel"};

    /// Rich text, as it stands. Without a toast in the scene it is only logged.
    static void ShowMessage(const std::string& text);
    static void ShowMessage(FormatString format, const auto& first, const auto&... more) {
        ShowMessage(Format(format, first, more...));
    }
    static void Remove(const FadingRow& vm);

private:
    void OnStart() override;
    void OnOpenMessagePop(const push::OpenMessagePop& push) { ShowMessage(push.Text); }

    PushHandler pop_{this, &视图_冒泡消息::OnOpenMessagePop, Via::Both};
};

}  // namespace vesk
