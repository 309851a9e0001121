#include "shell/scene/crew.h"

#include <QThreadPool>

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

void Start(std::function<void()> work) {
    Pool().start(std::move(work));
}

void SideBySide(int count, const std::function<void(int)>& work) {
    struct Parts {
        explicit Parts(int count) : left(count) {}
        std::atomic<int> next = 0;
        std::latch left;
    };
    const auto parts = std::make_shared<Parts>(count);
    // One of the crew that wakes when all was taken finds no part left, and never touches `work`.
    const auto take = [parts, count, &work] {
        for (int part; (part = parts->next++) < count; parts->left.count_down()) work(part);
    };
    for (int other = 1; other < std::min(count, kThreads); ++other) Start(take);
    take();
    parts->left.wait();
}

}  // namespace vesk::shell::crew
