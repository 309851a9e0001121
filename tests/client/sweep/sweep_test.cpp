// Every handler of every screen, under the sanitizers. A new screen is swept as soon as its folder registers it.

#include "tests/support/client/sweep.h"

#include "app/game.h"
#include "client/startup/scenes/update_screen.h"
#include "client/ui/framework/screens.h"
#include "client/ui/framework/view_loader.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "shared/meta/rows/characters.h"
#include "shell/layouts.h"
#include "tests/support/client/client_test.h"
#include "tests/support/tables/tables.h"

namespace vesk::test {
namespace {

struct Setting {
    const char* name;
    Stage stage;
    const char* scene;
    bool shown;  ///< some screens listen, or act, only while they are visible
};

// Bases are constructed from left to right, so the sample tables stand before ClientTest and
// before the constructor looks up character 1.
class Sweep : protected SampleTables, public ClientTest, public testing::WithParamInterface<Setting> {
protected:
    static constexpr int kFramesToSettle = 50;

    Sweep() {
        log.AllowErrors();  // a handler may give up on a bad message; it may not crash or hang
        OpenPackedAssets();
        RegisterClient();
        视图_更新进度::PatchReady = true;
        GameManager::AddressKeyList = Assets::AllKeys();
        GameManager::CharacterMeta = MetaTable<CharacterObject>::ById(1);
        HeroIdentity::Id = ObjectId::FromNumber(1);
        if (GetParam().stage == Stage::World) FindWorldViews();
        BuildScene();
    }

    /// All but those that belong to an earlier scene alone.
    void FindWorldViews() {
        // Begins with every asset key that some view answers to, and narrows the set down from
        // there.
        for (const std::string& key : Assets::AllKeys()) {
            if (Screens::ViewWithKey(key)) views_.insert(key);
        }
        // Each earlier stage is built in a scene of its own, and the views found in it are struck
        // out.
        for (const Stage stage : {Stage::Launch, Stage::SignIn, Stage::Creation}) {
            Scene::Replace("", [stage](SceneObject& root) { Screens::Build(stage, root); });
            for (const UiView* view : Views::All()) views_.erase(ViewAddressKey(view->Id));
        }
        // An empty scene clears away the views of the last stage tried, Creation.
        Scene::Replace("", [](SceneObject&) {});
        const auto labelled = Assets::LoadLocations(std::string(Screens::kWorldLabel));
        Step();
        // This must follow the erasing: a view labelled for the world belongs here even if an
        // earlier stage shows it too.
        views_.insert(labelled.Result().begin(), labelled.Result().end());
    }

    void BuildScene() {
        Scene::Replace(GetParam().scene, [this](SceneObject& root) {
            Screens::Build(GetParam().stage, root);
            // The marker dies with its scene, so an empty handle shows that something has replaced
            // the scene.
            marker_ = root.AddChild("marker");
        });
        if (GetParam().stage == Stage::World) ConnectSiege();
        Step(kFramesToSettle);
        // The set is filled for the world stage alone; in the other stages this loop does nothing.
        for (const std::string& key : views_) GameManager::Run(UiDependencyLoader::LoadByKey(key));
        Step(kFramesToSettle);
        for (UiView* view : Views::All()) {
            if (GetParam().shown) view->Show(/*instant=*/true);
        }
        Step();
        // Without this check a scene that left at once would pass with few or no handlers swept.
        if (!marker_) throw std::runtime_error("the scene left by itself, so its screens can't be swept");
    }

    // Puts things back after a message, so that the next handler meets a full scene and a live
    // connection. The step comes first because a handler may leave the scene or drop the line only
    // in a later frame. Requests and errors are thrown away, since the sweep judges neither.
    void AfterEachMessage() {
        Step();
        if (!marker_) BuildScene();
        if (!server.IsConnected()) server.Accept();
        server.Take();
        siege_server.Take();
        log.TakeErrors();
        log.Clear();
    }

private:
    std::set<std::string> views_;
    Handle<SceneObject> marker_;
};

// In the world the siege line is swept as well, after the main one, with the same clean-up after
// each message.
TEST_P(Sweep, NoMessageCrashesAHandler) {
    const auto after_each = [this] { AfterEachMessage(); };
    size_t codes = SweepHandlers(main_line, server, after_each);
    if (GetParam().stage == Stage::World) codes += SweepHandlers(siege_line, siege_server, after_each);
    std::printf("swept %zu codes with %zu views\n", codes, Views::All().size());
}

TEST_P(Sweep, EveryLayoutNamesOnlyWhatItsViewModelHas) {
    for (const UiView* view : Views::All()) {
        const Bindable* model = view->ViewModel;
        // A view without a model or a layout has no names to compare.
        if (!model || view->Options.layout.empty()) continue;
        const std::optional<std::string> layout = shell::LayoutText(view->Options.layout);
        // A missing layout ends the test here, as the next line dereferences the text.
        ASSERT_TRUE(layout) << view->Options.layout << " is not among the layouts built into the program";
        EXPECT_THAT(MissingNames(*layout, *model), testing::IsEmpty()) << view->Options.layout;
    }
}

// The world runs twice, hidden and shown, because its handlers may take different paths. The empty
// prefix gives names such as Sweep.NoMessageCrashesAHandler/WorldShown.
INSTANTIATE_TEST_SUITE_P(, Sweep,
                         testing::Values(Setting{"SignIn", Stage::SignIn, "Level1", true},
                                         Setting{"Creation", Stage::Creation, "Level2", true},
                                         Setting{"WorldHidden", Stage::World, "Level3", false},
                                         Setting{"WorldShown", Stage::World, "Level3", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vesk::test
