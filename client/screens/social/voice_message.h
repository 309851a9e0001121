#pragma once

#include "client/ui/screen.h"
#include "shared/codes/codes.h"

namespace vesk {

/// The voice message: what was said into the chat bar's microphone, as text to send on a channel.
class 视图_语音消息 final : public BaseViewModel<视图_语音消息> {
public:
    Property<bool> Recording{this, "Recording"};
    Property<std::string> Content{this, "Content"};
    Property<std::string> FilePath{this, "FilePath"};
    Property<std::string> FileId{this, "FileId"};
    Property<ChatChannelTypeCode> PageTab{this, "PageTab", ChatChannelTypeCode::世界};
    /// The place of its tab, 世界 before 当前; -1 for a channel that has none.
    Property<int32_t> PageIndex{this, "PageIndex"};
    Action 发送录音{this, "发送录音", &视图_语音消息::Send};
    Action OnClickChannelType{this, "OnClickChannelType", &视图_语音消息::ChooseChannel};

    void 按下话筒();
    void 松开话筒();
    static void 录音完成(const std::string& file_path, const std::string& file_id, const std::string& result);
    static void 录音失败(const std::string& error_message);

private:
    void ChooseChannel(const std::string& tab_name);
    void Send();
};

}  // namespace vesk
