/*
 * Sets up a scene with the registered screens and steps the client until asynchronous work is
 * done. LoadView and OpenNode each start a load and then step until it has finished, so that a
 * test can use the result on the next line.
 */
#include "tests/support/screens/screen_test.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/framework/view_loader.h"
#include "client/ui/notices/toast.h"
#include "client/ui/register.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"

namespace vesk::test {

ScreenTest::ScreenTest(std::initializer_list<void (*)()> registrations, Stage stage) {
    RegisterUi();
    for (const auto add_folder : registrations) add_folder();
    Scene::Replace(Format("Level{0}", stage), [stage](SceneObject& scene) { Screens::Build(stage, scene); });
    const auto world_screens = Assets::LoadLocations(std::string(Screens::kWorldLabel));
    Step();
    if (stage != Stage::World) return;
    // As the world makes them.
    for (const std::string& key : world_screens.Result()) {
        // One screen at a time, in the order of the result: each is finished before the next is
        // begun.
        const AssetOperation making = UiDependencyLoader::Make(key);
        StepUntil([&] { return making.IsDone(); });
    }
}

void ScreenTest::LoadView(const std::string& key) {
    const RoutineHandle loading = GameManager::Run(UiDependencyLoader::LoadByKey(key));
    StepUntil([&] { return !loading.IsRunning(); });
}

void ScreenTest::OpenNode(const std::string& graph, const std::string& node) {
    // A failed ASSERT leaves only this method, not the test. It spares the wait below for a node
    // that can't come.
    ASSERT_TRUE(GraphNodeLoader::HasNode(graph, node)) << graph << "/" << node;
    GraphNodeLoader::LoadNode(graph, node);
    StepUntil([&] { return Graphs::Find(graph)->IsAt(node); });
}

std::vector<std::string> ScreenTest::TakeToasts() {
    std::vector<std::string> lines;
    for (const auto& line : 视图_冒泡消息::Instance->ItemViewModel) lines.push_back(line->Content);
    // The lines were copied out above, so clearing loses nothing, and the next call returns only
    // newer ones.
    视图_冒泡消息::Instance->ItemViewModel.Clear();
    return lines;
}

}  // namespace vesk::test
