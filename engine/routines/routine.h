#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/owner.h"

namespace vesk {

struct RoutineRun;

/// What a routine waits for. Every wait but the end of the frame lasts at least until the next frame.
struct Wait {
    std::function<bool()> is_over;  ///< asked once a frame; empty is always over
    bool end_of_frame = false;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}
};

Wait NextFrame();
/// After this frame's layout, when sizes can be read and new objects are bound.
Wait EndOfFrame();
/// On the scaled clock.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

/// A coroutine that runs on a component (`Component::StartRoutine`) or inside another routine (`co_await`, which takes
/// at least a frame and passes an error on). It does nothing until then.
///
/// A routine outlives its caller's arguments, so it takes them by value; the compiler refuses anything else, lambdas
/// included. The exception is an `Owner`, such as `*this`, which the routine keeps from being freed.
class [[nodiscard]] Routine {
public:
    struct Promise {
        template <class... Arguments>
        explicit Promise(const Arguments&... arguments) {
            (Keep(arguments), ...);
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class T>
        void Keep(const T& argument) {
            if constexpr (std::is_base_of_v<Owner, T>) pins.push_back(argument.Pin());
        }

        std::vector<std::shared_ptr<const Owner>> pins;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(std::coroutine_handle<Promise> handle) : handle_(handle) {}
    std::coroutine_handle<Promise> handle_;
};

/// A started routine. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    /// A routine may stop itself: it then runs on to its next wait and ends there.
    void Stop();
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

/// The scheduler, for the engine's own use.
namespace routines {
RoutineHandle Start(Routine routine);
/// Resumes those whose wait is over, calling `before_each` first.
void Resume(bool end_of_frame, void (*before_each)());
void StopAll();
}  // namespace routines

template <class T>
concept SafeRoutineParameter =
    (std::is_reference_v<T> ? std::is_base_of_v<Owner, std::remove_cvref_t<T>> : !std::is_same_v<T, std::string_view>);

}  // namespace vesk

template <class... Parameters>
struct std::coroutine_traits<vesk::Routine, Parameters...> {
    static_assert((vesk::SafeRoutineParameter<Parameters> && ...),
                  "A routine takes its arguments by value, and is a function or a member of an Owner");
    using promise_type = vesk::Routine::Promise;
};
