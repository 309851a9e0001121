#pragma once

#include "engine/platform/platform.h"
#include "engine/routines/routine.h"

namespace vesk {

/// An HTTP request that a routine can wait for: `const HttpResponse answer = co_await WebCall({.url = address});`
/// It is cancelled when its last copy goes, as when its routine is stopped.
class WebCall {
public:
    explicit WebCall(HttpRequest request) : transfer_(Platform::Get().http.Start(std::move(request))) {}

    const HttpTransfer& Transfer() const { return *transfer_; }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine) const {
        Until([transfer = transfer_] { return transfer->done; }).await_suspend(routine);
    }
    HttpResponse await_resume() const { return transfer_->response; }

private:
    std::shared_ptr<const HttpTransfer> transfer_;
};

}  // namespace vesk
