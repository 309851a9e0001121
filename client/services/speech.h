#pragma once

#include <functional>
#include <string>

#include "client/services/service.h"

namespace vesk {

/// Records the player's voice and turns it into text.
class Speech : public Service<Speech> {
public:
    struct Listener {
        std::function<void(const std::string& file_path, const std::string& file_id, const std::string& text)> heard;
        std::function<void(const std::string& message)> failed;
    };

    virtual void StartRecording() {}
    /// Ends in one call to the listener.
    virtual void StopRecording(Listener listener) { listener.failed("语音识别不可用"); }
};

}  // namespace vesk
