/*
 * Runs the confirm and alert dialogs. A push is read first and handed to the dialog once it has
 * loaded. A confirm question carries either a client action, which a yes runs, or none, in which
 * case the yes is sent to the server. The alert expects no answer and sends none.
 */
#include "client/ui/dialogs/confirm.h"

#include "client/net/game_manager.h"
#include "client/net/siege_connection.h"
#include "client/ui/notices/toast.h"
#include "engine/platform/platform.h"
#include "foundation/text/rich_text.h"

namespace vesk {

ConfirmForm::ConfirmForm(ScreenBase* dialog, Via acceptance)
    : DialogTexts(dialog),
      Accept(dialog, "Accept", [this] { OnAccept(); }),
      Refuse(dialog, "Refuse", [this] { OnRefuse(); }),
      dialog_(*dialog),
      acceptance_(acceptance) {}

void ConfirmForm::OpenConfirm(const std::string& title, const std::string& message, std::function<void()> action) {
    // Replaced for each question, with null too, so that a server question does not run the action
    // left by an earlier client one.
    ClientAcceptAction = std::move(action);
    Message = ShownText(message);
    Title = ShownText(title, kLongestShownName);
    dialog_.View->Show();
}

void ConfirmForm::OnOpenConfirmPanelEvent(const push::OpenConfirmPanelEvent& push) {
    // The null action is what marks the question as the server's: OnAccept then sends the answer.
    OpenConfirm(push.Title, push.Text, nullptr);
}

void ConfirmForm::OnAccept() {
    // Hidden before the action runs. An action that opens the next question in this same dialog
    // would otherwise have it hidden again at once.
    dialog_.View->Hide(/*instant=*/true);
    LogDebug("你点击了接受按钮");
    if (const auto action = ClientAcceptAction) return action();  // a copy, as it may ask the next question
    NetworkFactory::Send(request::ConfirmOperation{.Accepted = true});
    // The siege connection gets the yes as well, but only in a form made with Via::Both, such as
    // the confirm dialog. The amount dialog passes Via::Main.
    if (acceptance_ == Via::Both) 攻城战守护进程::Send(request::ConfirmOperation{.Accepted = true});
}

void ConfirmForm::OnRefuse() {
    dialog_.View->Hide(/*instant=*/true);
    LogDebug("你点击了拒绝按钮");
    NetworkFactory::Send(request::ConfirmOperation{.Accepted = false});
}

Routine 视图_确认框::ShowAsync(ParameterTable parameters) {
    const auto message = MessageContract::Read<push::OpenConfirmPanelEvent>(parameters);
    return WhenLoaded([message](视图_确认框& dialog) { dialog.OnOpenConfirmPanelEvent(message); });
}

Routine 视图_提示框::ShowAsync(ParameterTable parameters) {
    const auto message = MessageContract::Read<push::OpenAlertPanelEvent>(parameters);
    return WhenLoaded([message](视图_提示框& dialog) { dialog.OnOpenAlertPanelEvent(message); });
}

void 视图_提示框::OnOpenAlertPanelEvent(const push::OpenAlertPanelEvent& push) {
    ShowQQ = push.ShowQQ;
    Show(push.Title, push.Text);
}

// Can also be called directly, without a push. Unlike OpenConfirm, it takes both texts as given,
// without ShownText.
void 视图_提示框::Show(const std::string& title, const std::string& message) {
    Message = message;
    Title.SetAndNotify(title);
    View->Show();
}

void 视图_提示框::OnAccept() {
    View->Hide(/*instant=*/true);
    LogDebug("你点击了接受按钮");
}

void 视图_提示框::OnCopyQQGroup() {
    const std::string& number = GameManager::Instance->LocalSettings.QQGroupNumber;
    // The number comes from the local settings, not from the push that opened the alert.
    Platform::Get().device.SetClipboard(number);
    视图_冒泡消息::ShowMessage("已复制群号 {0}", number);
}

}  // namespace vesk
