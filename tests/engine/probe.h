#pragma once

#include "engine/scene/scene.h"
#include "tests/support/engine/engine_test.h"

namespace vesk::test {

using Trace = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its hooks, and runs what a test has put in them.
struct Probe : Singleton<Probe> {
    explicit Probe(Trace* trace, std::string name = "") : trace(trace), name(std::move(name)) {}

    void Note(const std::string& hook) {
        trace->push_back(name + hook);
        if (on.contains(hook)) on[hook]();
    }
    void OnCreated() override {
        Singleton::OnCreated();
        Note("created");
    }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstActivated() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    Trace* trace;
    std::string name;
    std::map<std::string, std::function<void()>> on;
};

/// A component with nothing of its own.
struct Host : Component {};

/// The trace is a base so that it outlives the engine, whose end still writes to it.
struct Traced {
    Trace trace;
};
struct TracingTest : Traced, EngineTest {};

}  // namespace vesk::test
