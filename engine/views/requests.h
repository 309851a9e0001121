#pragma once

#include <functional>

#include "engine/core/statics.h"
#include "foundation/log/log.h"

namespace vesk {

/// Carries a request to open a screen from the folder that asks to the folder that owns the screen, where the first
/// may not include the second: a screen of another folder, or a dialog that the session opens for the server. A
/// request is a struct with a `kName` and what the screen needs to open; it is declared below both folders, and
/// answered once, by the folder that owns the screen when it registers. Until one answers, a request does nothing.
class ScreenRequests {
public:
    /// For the folder that owns the screen, when it registers. A request has one answer: a second is refused.
    template <class Request>
    static void Answer(std::function<void(const Request&)> answer) {
        auto& held = *AnswerOf<Request>();
        if (held) return LogWarning("{0} is answered already: a second answer is refused", Request::kName);
        held = std::move(answer);
    }

    template <class Request>
    static void Open(const Request& request) {
        const auto& answer = *AnswerOf<Request>();
        if (!answer) return LogWarning("no folder opens {0}", Request::kName);
        answer(request);
    }

    /// Whether a folder answers the request: a button that would send it otherwise hides.
    template <class Request>
    static bool CanOpen() {
        return static_cast<bool>(*AnswerOf<Request>());
    }

private:
    template <class Request>
    static Static<std::function<void(const Request&)>>& AnswerOf() {
        static Static<std::function<void(const Request&)>> answer;
        return answer;
    }
};

}  // namespace vesk
