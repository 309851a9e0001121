#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {

/// A title and a message, which every dialog of this kind has.
struct DialogTexts {
    explicit DialogTexts(Bindable* dialog) : Title(dialog, "Title"), Message(dialog, "Message", "确认吗?") {}

    Property<std::string> Title, Message;
};

/// A question with two answers. The server asks it, or client code that passes what to do on a yes.
class ConfirmForm : public DialogTexts {
public:
    Action Accept, Refuse;

    void OpenConfirm(const std::string& title, const std::string& message, std::function<void()> action);
    void OnOpenConfirmPanelEvent(const push::OpenConfirmPanelEvent& push);

protected:
    /// `acceptance` is where a yes is sent. A no goes to the main connection alone.
    ConfirmForm(ScreenBase* dialog, Via acceptance);

private:
    void OnAccept();
    void OnRefuse();

    ScreenBase& dialog_;
    Via acceptance_;
    std::function<void()> ClientAcceptAction;
};

/// The confirm dialog.
class 视图_确认框 final : public BaseViewModel<视图_确认框>, public ConfirmForm {
public:
    视图_确认框() : ConfirmForm(this, Via::Both) {}

    static Routine ShowAsync(ParameterTable parameters);
};

/// The alert: a message with one button.
class 视图_提示框 final : public BaseViewModel<视图_提示框>, public DialogTexts {
public:
    视图_提示框() : DialogTexts(this) {}

    Property<bool> ShowQQ{this, "ShowQQ"};
    Action Accept{this, "Accept", &视图_提示框::OnAccept};
    Action CopyQQGroup{this, "CopyQQGroup", &视图_提示框::OnCopyQQGroup};

    static Routine ShowAsync(ParameterTable parameters);
    void OnOpenAlertPanelEvent(const push::OpenAlertPanelEvent& push);
    void Show(const std::string& title, const std::string& message);

private:
    void OnAccept();
    void OnCopyQQGroup();
};

}  // namespace vesk
