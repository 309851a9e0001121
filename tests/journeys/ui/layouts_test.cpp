// Every layout of the world, built and shown on the real window at once: none may loop or fail as it settles.

#include "client/net/game_manager.h"
#include "client/ui/framework/screens.h"
#include "client/ui/framework/view_loader.h"
#include "engine/assets/assets.h"
#include "engine/views/view.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Layouts = Journey;
VESK_IN_BOTH_ORIENTATIONS(Layouts);

TEST_P(Layouts, EveryViewOfTheWorldSettlesWithoutABindingLoop) {
    // The dungeon's detail, shown with none chosen, says so and goes back to the list.
    log.AllowErrors("你未选择任何副本");
    EnterWorld();
    for (const std::string& key : Assets::AllKeys()) {
        if (Screens::ViewWithKey(key)) GameManager::Run(UiDependencyLoader::LoadByKey(key));
    }
    Pass(2);
    size_t shown = 0;
    for (UiView* view : Views::All()) {
        view->Show(/*instant=*/true);
        ++shown;
    }
    Pass(2);
    EXPECT_GT(shown, 100u);
}

}  // namespace
}  // namespace vesk::test
