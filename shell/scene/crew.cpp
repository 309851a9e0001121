#include "shell/scene/crew.h"

#include <QThreadPool>

#include "foundation/log/log.h"

namespace vesk::shell::crew {
namespace {

QThreadPool& Pool() {
    // Left to the end of the process, which ends its threads: one may only wake after the last frame.
    static QThreadPool* const pool = [] {
        auto* const threads = new QThreadPool;
        threads->setMaxThreadCount(kThreads - 1);
        return threads;
    }();
    return *pool;
}

}  // namespace

void Start(std::function<void()> work, Wanted wanted) {
    Pool().start(std::move(work), wanted == Wanted::ThisFrame ? 1 : 0);
}

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        LogError("work of the frame's crew failed: {0}", error.what());
    } catch (...) {
        LogError("work of the frame's crew failed");
    }
}

void SideBySide(int count, const std::function<void(int)>& work) {
    struct Parts {
        explicit Parts(int count) : left(count) {}
        std::atomic<int> next = 0;
        std::latch left;
        std::atomic<bool> failed = false;
        // Written by the part that failed first, and read once all are done.
        std::exception_ptr failure;
    };
    const auto parts = std::make_shared<Parts>(count);
    // One of the crew that wakes when all was taken finds no part left, and never touches `work`.
    const auto take = [parts, count, &work] {
        for (int part; (part = parts->next++) < count; parts->left.count_down()) {
            try {
                work(part);
            } catch (...) {
                if (!parts->failed.exchange(true)) parts->failure = std::current_exception();
            }
        }
    };
    for (int other = 1; other < std::min(count, kThreads); ++other) Start(take);
    take();
    parts->left.wait();
    if (parts->failure) std::rethrow_exception(parts->failure);
}

}  // namespace vesk::shell::crew
