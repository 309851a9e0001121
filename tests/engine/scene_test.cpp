/*
 * Checks the life of scene objects: the order of hooks, errors, destruction, messages, nested
 * places, scene loads, asset instances and tweens. Most tests let probes or callbacks write to the
 * trace, run a few frames and compare the whole list, so a hook that runs twice or too early shows
 * up as well. Loads and tweens advance with the frames, which lets a test act between the request
 * and its result.
 */
#include "engine/assets/assets.h"
#include "engine/core/messages.h"
#include "engine/motion/tween.h"
#include "tests/engine/probe.h"

namespace vesk::test {
namespace {

using SceneTest = TracingTest;

TEST_F(SceneTest, ComponentsBuiltTogetherAreAllCreatedBeforeAnyStarts) {
    SceneObject& object = SceneObject::Create("pair", [&](SceneObject& pair) {
        pair.Add<Probe>(&trace, "a ");
        pair.AddChild("child").Add<Probe>(&trace, "b ");
        // No hook runs while the build function is still adding components.
        EXPECT_THAT(trace, IsEmpty());
    });
    Step();
    object.SetActive(false);
    object.Destroy();
    // Created and enabled come in pairs, parent before child, as soon as the object is built; the
    // first activation waits for the frame. Destroying an inactive object does not disable it a
    // second time.
    EXPECT_THAT(trace,
                ElementsAre("a created", "a enabled", "b created", "b enabled", "a first", "b first", "a update",
                            "b update", "a late", "b late", "a disabled", "b disabled", "a destroyed", "b destroyed"));
}

TEST_F(SceneTest, AnErrorInOneHookLeavesTheFrameGoing) {
    Spawn<Probe>(&trace, "a ").on["update"] = [] { throw std::runtime_error("boom"); };
    Spawn<Probe>(&trace, "b ");
    Step();
    // The failed update costs neither the other probe its update nor the same probe its late
    // update.
    EXPECT_THAT(trace, testing::IsSupersetOf({"b update", "a late"}));
    EXPECT_EQ(log.TakeErrors("boom"), 1u);
}

TEST_F(SceneTest, ADestroyedObjectReadsAsAbsentButCanStillBeCalled) {
    // The shared pointer keeps the probe's memory, so it can be called after its destruction,
    // while handles to it already read as empty.
    const auto kept = Share(Spawn<Probe>(&trace));
    const Handle<SceneObject> object = kept->Object();
    kept->on["update"] = [&] { kept->Object().Destroy(); };
    Step(2);

    EXPECT_FALSE(Probe::Instance);
    EXPECT_FALSE(object);
    EXPECT_THROW(Probe::Instance->Note("x"), std::logic_error);
    kept->Object().SetPosition({1, 2, 3});
    // A component added to a destroyed object runs no hooks, and its object is not counted in the
    // scene.
    kept->Object().AddChild("late").Add<Probe>(&trace, "late ");
    kept->Destroy();
    EXPECT_FALSE(kept->After(0, [] { FAIL(); }).IsRunning());
    Step();
    // The object is destroyed in its own update, so no late update follows.
    EXPECT_THAT(trace, ElementsAre("created", "enabled", "first", "update", "disabled", "destroyed"));
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, MessagesReachThoseWhoWereListeningInOrder) {
    struct News {};
    Host &first = Spawn<Host>(), &second = Spawn<Host>();
    Messages::Listen<News>(&first, [&](const News&) {
        trace.push_back("first");
        second.Destroy();
    });
    Messages::Listen<News>(&second, [&](const News&) { trace.push_back("second"); });
    Messages::Send(News{});
    Messages::Send(News{});
    // The second listener is destroyed while the first message is being sent and still gets that
    // one, but not the next.
    EXPECT_THAT(trace, ElementsAre("first", "second", "first"));
}

TEST_F(SceneTest, PlacesNestAndYawTurnsTowardsX) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.LocalPosition = {10, 0, 0};
    parent.LocalRotation = Euler(0, 90, 0);
    parent.LocalScale = Vec3(2);
    SceneObject& child = parent.AddChild("child");
    child.LocalPosition = {0, 0, 1};
    // Scale makes the child's offset (0, 0, 2), and the yaw of 90 degrees turns it to (2, 0, 0),
    // which added to x = 10 gives 12. Setting a place goes the other way: 4 units along x become 2
    // along the local z.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5);
    child.SetPosition({14, 0, 0});
    EXPECT_LT(glm::distance(child.LocalPosition, Vec3(0, 0, 2)), 1e-5);
}

TEST_F(SceneTest, ASceneLoadSparesOnlyPersistentObjects) {
    Assets::AddScene("next", [](SceneObject& scene) { scene.AddChild("new"); });
    const Handle<Host> passing = Spawn<Host>(), lasting = Spawn<Host>();
    lasting->Object().MakePersistent();
    const AssetOperation load = Assets::LoadScene("next");
    // The old scene stays until the next frame.
    EXPECT_TRUE(passing);
    Step();
    EXPECT_EQ(load.PercentComplete(), 1);
    EXPECT_EQ(Scene::Name(), "next");
    EXPECT_TRUE(!passing && lasting && Scene::Root().Find("new"));
}

TEST_F(SceneTest, InstancesBelongToTheirOperationAndFailuresGoToTheHandler) {
    Assets::AddTemplate("thing", [&](SceneObject& object) { object.Add<Host>(); }, {"label"});
    Assets::SetFailureHandler(
        [&](const AssetFailure& failure) { trace.push_back(Format("{0} {1}", failure.subject, failure.invalid_key)); });
    SceneObject& doomed = SceneObject::Create("doomed");
    AssetOperation kept = Assets::Instantiate("thing", {.position = Vec3(1, 2, 3)});
    // The first of these loses its parent before it is made, the second has an unknown key. Both
    // end as failed, but just the unknown key reaches the failure handler.
    const AssetOperation orphan = Assets::Instantiate("thing", {&doomed}), missing = Assets::Instantiate("nothing");
    const auto labelled = Assets::LoadLocations("label");
    // Released before it is done, this operation leaves no object, as the count at the end shows.
    Assets::Instantiate("thing").Release();
    doomed.Destroy();
    EXPECT_FALSE(kept.IsDone() || missing.IsDone());

    Step();
    EXPECT_EQ(kept.Instance()->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(orphan.IsDone() && !orphan.Succeeded() && missing.IsDone() && !missing.Succeeded());
    EXPECT_THAT(trace, ElementsAre("nothing True"));
    EXPECT_THAT(labelled.Result(), ElementsAre("thing"));
    // Releasing the operation destroys its instance.
    kept.Release();
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, TweensLandExactlyAndEndSilentlyWithTheirTarget) {
    SceneObject &mover = SceneObject::Create("mover"), &doomed = SceneObject::Create("doomed");
    const auto note = [&](const char* what) { return [this, what] { trace.push_back(what); }; };
    Tween(mover)
        .Move(mover, {0.3f, 0, 0}, 0.1f)
        .With()
        .Scale(mover, Vec3(2), 0.2f)
        .Move(mover, {0.7f, 0, 0.1f}, 0.1f)
        .Call(note("landed"));
    Tween(doomed).Pause(0.1f).Call(note("orphan"));
    Tween killed = Tween(mover).Pause(0.1f).Call(note("killed"));
    Step();
    doomed.Destroy();
    killed.Kill();
    Step(4);
    // Five frames of 0.04 seconds make 0.2: the first move has landed and the second has yet to
    // leave. The places are compared exactly, so a rounding error at the end of a move would fail.
    EXPECT_EQ(mover.Position(), Vec3(0.3f, 0, 0));
    Step(3);
    EXPECT_EQ(mover.Position(), Vec3(0.7f, 0, 0.1f));
    EXPECT_THAT(trace, ElementsAre("landed"));
}

}  // namespace
}  // namespace vesk::test
