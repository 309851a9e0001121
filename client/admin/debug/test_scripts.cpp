/*
 * Implements the test components, most of which register themselves as named binding sources on
 * first activation and then wait for their actions. Those actions publish results through
 * properties or the log. Icon loads are kept in members, so that a later release action can reach
 * what a routine loaded. The level shown is read back from the preferences, which makes them the
 * one source of its state.
 */
#include "client/admin/debug/test_scripts.h"

#include "client/ui/binders/converters.h"
#include "client/ui/guide/guide_mask.h"
#include "client/world/avatars/mmo_item_view_model.h"
#include "engine/binding/sources.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace vesk {
namespace {

std::string PointText(Vec3 point) {
    return Format("({0:F2}, {1:F2}, {2:F2})", point.x, point.y, point.z);
}

}  // namespace

void DebugAnimation::OnFirstActivated() {
    Sources::Add("DebugAnimation", *this);
}

void ModelTest::OnFirstActivated() {
    Sources::Add("ModelTest", *this);
}

// Each unit strikes the next, and the last strikes the first: with two, A hits B and then B hits
// A. The list is taken by value because the routine outlives the call. Handles are tested on every
// turn, since a unit may vanish during the wait before it.
Routine ModelTest::Sequence(std::vector<Handle<BattleTestUnit>> units) {
    for (size_t index = 0; index < units.size(); ++index) {
        const Handle<BattleTestUnit>& attacker = units[index];
        const Handle<BattleTestUnit>& target = units[(index + 1) % units.size()];
        if (!attacker || !target) co_return;
        co_await attacker->Attack(*target);
    }
}

// The parent's y plus its height is its top edge, from which the point's height is subtracted. A
// point at (130, 220) in a parent at (100, 50) with height 200 lands at (30, 30).
Vec2 TestUiBind::LocalPoint(Vec3 screen_point, Rect parent) {
    return {screen_point.x - parent.x, parent.y + parent.height - screen_point.y};
}

void TestUiBind::OnFirstActivated() {
    Sources::Add("TestUiBind", *this);
}

void TestUiBind::Follow() {
    if (!trans || !mCamera) return;
    const Vec3 position = trans->Position();
    LogDebug("tran position is {0}", PointText(position));
    const Vec3 screen_point = mCamera->Project(position);
    LogDebug("screen point is {0}", PointText(screen_point));
    const std::optional<Rect> parent = textParent.Bounds();
    // Without bounds the text keeps its former place, and Following is left as it was.
    if (!parent) return;
    const Vec2 point = LocalPoint(screen_point, *parent);
    LogDebug("p is {0}", Format("({0:F2}, {1:F2})", point.x, point.y));
    // The place is worked out once per call: if the object or camera moves later, the text stays
    // until the action runs again.
    TextX = point.x;
    TextY = point.y;
    Following = true;
}

void TestBind::OnFirstActivated() {
    Sources::Add("TestBind", *this);
    PlayerName = "aaa";
    ModelName = "东方剑客";
    MmoItemViewModel avatar(/*npc_id=*/1, /*model_type_id=*/1);
    avatar.SetTitle("斧头帮帮主");
    avatar.ShowName = true;
}

void IconLoaderTest::OnFirstActivated() {
    Sources::Add("IconLoaderTest", *this);
    const std::vector<int32_t> list{1, 2};
    LogDebug("{0}", std::ssize(list));
}

Routine IconLoaderTest::LoadSpriteSet() {
    t1_ = Assets::LoadLocations(SpriteSetLabel);
    // The routine waits on its own copy of the load, so a second start that replaces the member
    // doesn't change which load this run reads.
    const AssetLoad<std::vector<std::string>> load = t1_;
    if (!co_await load) co_return;
    IconConverter::SetSpriteSet(SpriteSet(load.Result()));
    // Clamps before the cast, so that a size beyond the range of int32_t can't turn negative.
    SpriteCount = static_cast<int32_t>(std::min<size_t>(load.Result().size(), INT32_MAX));
    SpriteSetLoaded = true;
}

Routine IconLoaderTest::LoadArrow() {
    t2_ = Assets::LoadBytes(ArrowSprite);
    const AssetLoad<std::string> load = t2_;
    // The property receives the sprite's key, not the loaded bytes, and only if the load succeeds.
    if (co_await load) Arrow = ArrowSprite;
}

void IconLoaderTest::OnReleaseT1() {
    if (!t1_.IsValid()) return;
    t1_.Release();
    SpriteCount = 0;
    SpriteSetLoaded = false;
}

void IconLoaderTest::OnReleaseT2() {
    t2_.Release();
    Arrow = "";
}

void IconLoaderTest::OnUnloadUnusedAssets() {
    Platform::Get().device.UnloadUnusedAssets();
}

void LevelSelector::OnCreated() {
    Sources::Add("LevelSelector", *this);
    // Takes up the level stored by an earlier run; with none stored, the default of -1 means that
    // no level is loaded.
    UpdateCurrentLoadedLevel();
}

void GameInput::OnFirstActivated() {
    Sources::Add("GameInput", *this);
}

void GManager::OnCreated() {
    // The first instance stays: a later one destroys its own object and returns before it can
    // replace Instance or become persistent.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().MakePersistent();
}

void debuger::OnFirstActivated() {
    Sources::Add("debuger", *this);
}

void debuger::ClearHighlight() {
    if (RectGuidanceController::Instance) RectGuidanceController::Instance->ClearTaget();
}

void fighttest::OnCreated() {
    resolution = Platform::Get().device.CanvasSize();
    Gather();
}

void fighttest::OnUpdate() {
    const Vec2 size = Platform::Get().device.CanvasSize();
    if (size.x != resolution.x && size.y != resolution.y) resolution = size;
}

void fighttest::Gather() {
    // Cleared first so that gathering again doesn't list the same children twice. A missing box is
    // skipped, and the children are kept rather than the boxes themselves.
    boxes_.clear();
    SceneObject& root = Scene::Root();
    root.Find("worldspace");
    for (const char* name : {"left box", "right box"}) {
        SceneObject* box = root.Find(name);
        if (!box) continue;
        for (SceneObject* child : box->Children()) boxes_.emplace_back(child);
    }
}

void TestAwake::OnCreated() {
    LogError("test awake is awake");
}

}  // namespace vesk
