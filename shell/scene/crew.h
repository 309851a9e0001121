#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <utility>

namespace vesk::shell {

/// The frame's crew: a few threads that share out a frame's work with the thread that makes it. Whatever the crew has
/// not taken up by the time that it is wanted is done by the thread that wants it, so that no frame waits for one of
/// them to wake, and none depends on how soon one does. It is the scene's only way off the frame's thread.
namespace crew {

/// Threads at work on a frame at once, the caller's among them.
constexpr int kThreads = 4;

/// When work handed to the crew is wanted. What this frame waits for is taken up before what only the next one will.
enum class Wanted { ThisFrame, NextFrame };

/// Runs `work` for each of `count` parts, here and on the crew, and returns when all are done. Parts are taken up
/// in order by whichever thread is free first. A part that throws ends that part alone; once all are done, the first
/// such error is thrown here.
void SideBySide(int count, const std::function<void(int)>& work);

/// Hands `work` to the crew. It must not throw.
void Start(std::function<void()> work, Wanted wanted = Wanted::ThisFrame);

/// Logs why work of the crew failed, on the thread that wanted it.
void LogFailure(const std::exception_ptr& failure);

/// What the crew works out meanwhile, for the thread that asked for it.
template <class Result>
class Later {
public:
    /// `work` must own or share all that it uses.
    explicit Later(std::function<Result()> work, Wanted wanted = Wanted::ThisFrame)
        : state_(std::make_shared<State>(std::move(work))) {
        Start([state = state_] { state->Run(); }, wanted);
    }
    /// What the crew has not begun is dropped, and what it has is waited for, so that none of it outlives this.
    ~Later() {
        if (!state_->taken.exchange(true)) state_->Finish();
        state_->done.wait();
    }
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;

    /// Waits for it, or works it out here if the crew has not begun it. Nothing if the work threw, which ends that
    /// work alone and is logged here, once.
    Result* Get() {
        state_->Run();
        state_->done.wait();
        if (state_->failure) LogFailure(std::exchange(state_->failure, nullptr));
        return state_->result ? &*state_->result : nullptr;
    }

private:
    struct State {
        explicit State(std::function<Result()> work) : work(std::move(work)) {}
        void Run() noexcept {
            if (taken.exchange(true)) return;
            try {
                result = work();
            } catch (...) {
                failure = std::current_exception();
            }
            Finish();
        }
        void Finish() noexcept {
            // What the work held goes here, not wherever the last of this state goes.
            work = nullptr;
            done.count_down();
        }
        std::function<Result()> work;
        std::atomic<bool> taken = false;
        // Written by whoever took the work, and read once it is done.
        std::optional<Result> result;
        std::exception_ptr failure;
        std::latch done{1};
    };

    std::shared_ptr<State> state_;
};

}  // namespace crew
}  // namespace vesk::shell
