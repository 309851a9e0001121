/*
 * Holds the one running engine and fixes the order of a frame. The clock advances first, so that
 * what follows reads the new frame's time; updates, tweens, path agents and physics come next,
 * then animation, late updates and layout. `Platform::Get` reaches the engine's platform through a
 * process-wide pointer that the constructor sets and the destructor clears.
 */
#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/statics.h"
#include "engine/motion/tween.h"
#include "engine/paths/path_agent.h"
#include "engine/physics/colliders.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/views/graph.h"

namespace vesk {
namespace {

Platform* running = nullptr;

}  // namespace

Platform& Platform::Get() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

Engine::Engine(Platform platform) : platform_(std::move(platform)) {
    if (running) throw std::logic_error("an engine is running already");
    running = &platform_;
    if (!platform_.data_directory.empty()) Preferences::Open(platform_.data_directory / "preferences.json");
}

Engine::~Engine() {
    Scene::Clear();
    routines::StopAll();
    ResetStatics();
    // A second pass, for objects made while the routines and statics were torn down.
    Scene::Clear();
    // Cleared last, so that what is torn down above can still call `Platform::Get`.
    running = nullptr;
}

void Engine::Step(double real_seconds) {
    Clock::Advance(real_seconds);
    platform_.http.Poll();
    Assets::Step();
    Scene::ActivatePending();
    GameEvents::Deliver();
    Input::BeginFrame();
    FramePhases::Begin.Raise();

    Scene::Update();
    routines::Resume(false, Scene::ActivatePending);
    Tween::Step();
    PathAgent::StepAll();
    Physics::Step();
    FramePhases::Animate.Raise();
    Scene::LateUpdate();

    FramePhases::Layout.Raise();
    routines::Resume(true, Scene::ActivatePending);
    Scene::ActivatePending();
    Scene::FreeDead();
}

}  // namespace vesk
