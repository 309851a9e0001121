#pragma once

#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <optional>

namespace vesk::shell {

/// The frame's crew: a few threads that share out a frame's work with the thread that makes it. Whatever the crew has
/// not taken up by the time that it is wanted is done by the thread that wants it, so that no frame waits for one of
/// them to wake, and none depends on how soon one does.
namespace crew {

/// Threads at work on a frame at once, the caller's among them.
constexpr int kThreads = 4;

/// Runs `work` for each of `count` parts, here and on the crew, and returns when all are done. Parts are taken up
/// in order by whichever thread is free first.
void SideBySide(int count, const std::function<void(int)>& work);

/// Hands `work` to the crew.
void Start(std::function<void()> work);

/// What the crew works out meanwhile, for the thread that asked for it.
template <class Result>
class Later {
public:
    /// `work` must own or share all that it uses.
    explicit Later(std::function<Result()> work) : state_(std::make_shared<State>(std::move(work))) {
        Start([state = state_] { state->Run(); });
    }

    /// Waits for it, or works it out here if the crew has not begun it.
    Result& Get() {
        state_->Run();
        state_->done.wait();
        return *state_->result;
    }

private:
    struct State {
        explicit State(std::function<Result()> work) : work(std::move(work)) {}
        void Run() {
            if (taken.exchange(true)) return;
            result = work();
            // What the work held goes here, not wherever the last of this state goes.
            work = nullptr;
            done.count_down();
        }
        std::function<Result()> work;
        std::atomic<bool> taken = false;
        std::optional<Result> result;
        std::latch done{1};
    };

    std::shared_ptr<State> state_;
};

}  // namespace crew
}  // namespace vesk::shell
