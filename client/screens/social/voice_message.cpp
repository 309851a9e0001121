/*
 * Turns a press on the microphone into text and sends it as a chat line. Pressing starts the
 * recorder, releasing stops it and hands over two static callbacks: success fills the fields of
 * the live instance, failure closes the view. Send then posts the text on the chosen channel.
 */
#include "client/screens/social/voice_message.h"

#include "client/screens/social/chat.h"
#include "client/services/speech.h"
#include "client/ui/notices/toast.h"
#include "foundation/text/rich_text.h"

namespace vesk {

void 视图_语音消息::ChooseChannel(const std::string& tab_name) {
    PageTab = ParseEnum<ChatChannelTypeCode>(tab_name).value_or(ChatChannelTypeCode::世界);
    PageIndex = PageTab == ChatChannelTypeCode::世界 ? 0 : PageTab == ChatChannelTypeCode::当前 ? 1 : -1;
}

void 视图_语音消息::按下话筒() {
    LogDebug("按下话筒");
    Recording = true;
    Content = "";
    View->Show(/*instant=*/true);
    Speech::Get().StartRecording();
}

void 视图_语音消息::松开话筒() {
    LogDebug("松开话筒");
    Recording = false;
    Speech::Get().StopRecording({录音完成, 录音失败});
}

void 视图_语音消息::录音完成(const std::string& file_path, const std::string& file_id, const std::string& result) {
    // The view may be gone by the time the result arrives.
    if (!Instance) return;
    Instance->Content = result;
    Instance->FileId = file_id;
    Instance->FilePath = file_path;
}

void 视图_语音消息::录音失败(const std::string& error_message) {
    视图_冒泡消息::ShowMessage(Literal(error_message));
    if (Instance) Instance->View->Hide(/*instant=*/true);
}

void 视图_语音消息::Send() {
    LogDebug("发送:{0}", FileId);
    // A refused line leaves the view open with its text, so the player can try again.
    if (!SendChatLine(PageTab, Content)) return;
    View->Hide(/*instant=*/true);
    视图_冒泡消息::ShowMessage("发送成功");
}

}  // namespace vesk
