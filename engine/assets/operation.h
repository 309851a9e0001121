#pragma once

#include <optional>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

namespace vesk {

/// Something that the asset catalogue is doing. Copies are the same operation; one made by default is not valid.
/// `co_await` waits for its end and tells whether it succeeded.
class AssetOperation {
public:
    struct State {
        virtual ~State() = default;
        std::string subject;
        /// Called once a frame until it returns true. It fails by throwing.
        std::function<bool()> work;
        float percent = 0;
        int64_t downloaded_bytes = 0, total_bytes = 0;
        Handle<SceneObject> instance;
        bool done = false, succeeded = false, released = false;
    };

    AssetOperation() = default;
    explicit AssetOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ && !state_->released; }
    bool IsDone() const { return !IsValid() || state_->done; }
    bool Succeeded() const { return IsValid() && state_->succeeded; }
    /// From 0 to 1.
    float PercentComplete() const { return !IsValid() ? 0 : state_->done ? 1 : state_->percent; }
    int64_t DownloadedBytes() const { return state_ ? state_->downloaded_bytes : 0; }
    int64_t TotalBytes() const { return state_ ? state_->total_bytes : 0; }
    /// The object that an instantiation made.
    SceneObject* Instance() const { return IsValid() ? state_->instance.Get() : nullptr; }

    /// Abandons it if it is under way, and destroys its instance.
    void Release() {
        if (SceneObject* instance = Instance()) instance->Destroy();
        if (state_) state_->released = true;
    }

    /// Holds a copy, so a member that is awaited may be given another operation meanwhile.
    struct Awaiter;
    Awaiter operator co_await() const;

protected:
    std::shared_ptr<State> state_;
};

struct AssetOperation::Awaiter {
    AssetOperation operation;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine) const {
        Until([this] { return operation.IsDone(); }).await_suspend(routine);
    }
    bool await_resume() const { return operation.Succeeded(); }
};

inline AssetOperation::Awaiter AssetOperation::operator co_await() const {
    return {*this};
}

/// An operation that yields a value.
template <class T>
class AssetLoad : public AssetOperation {
public:
    struct ResultState : State {
        T result{};
    };

    AssetLoad() = default;
    explicit AssetLoad(std::shared_ptr<ResultState> state) : AssetOperation(std::move(state)) {}

    /// Empty unless it has succeeded.
    const T& Result() const {
        static const T kNone{};
        return Succeeded() ? static_cast<const ResultState&>(*state_).result : kNone;
    }
};

}  // namespace vesk
