// The loading screen hides nothing but a world that is whole: the map, everyone on it, and what the server opens first.

#include "client/net/session_news.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/hud/minimap_dial.h"
#include "client/world/hud/opening_story.h"
#include "client/world/map/map_manager.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

constexpr uint8_t kHulao = 2;

class Arriving : public Journey {
protected:
    static bool Covered() { return LevelLoadingScreen::Instance && LevelLoadingScreen::Instance->IsVisible(); }

    /// The map, the hero and every NPC of the map are drawn, and the dial reads where the hero stands.
    static std::string WhatIsMissing(uint8_t map_id) {
        const MetaRow<MapObject> map = MapManager::Meta();
        if (!map || map->Id != map_id) return "the map";
        const std::optional<Vec3> hero = HeroManager::Position();
        const auto& self = HeroManager::Instance ? HeroManager::Instance->ViewModel : nullptr;
        const MmoItemBinder* body = self ? self->MyBinder.Get() : nullptr;
        if (!hero || !body || !body->ModelBox->Model) return "the hero";
        const size_t npcs =
            MetaTable<NpcObject>::Where([&](const NpcObject& npc) { return npc.Map->Id == map_id; }).size();
        const auto& avatars = MmoManager::Instance->MmoViewModelList;
        const bool drawn = std::ranges::all_of(
            avatars, [](const auto& one) { return one->MyBinder && one->MyBinder->ModelBox->Model; });
        if (avatars.size() <= npcs || !drawn) return "the people of the map";
        const 视图_小地图HUD& dial = *视图_小地图HUD::Instance;
        if (dial.MapName != map->Name || std::abs(dial.CurrentX - hero->x) > 1) return "the dial";
        return {};
    }

    /// Fails on any frame that shows the world before it is whole; `also` is what else must be in place then.
    void AwaitWholeWorld(uint8_t map_id, const std::function<std::string()>& also = {}) {
        int frames = 0;
        Await("the world to be uncovered", [&] {
            if (Covered()) return false;
            std::string missing = WhatIsMissing(map_id);
            if (missing.empty() && also) missing = also();
            EXPECT_EQ(missing, "") << "uncovered " << frames << " frames before it is there";
            ++frames;
            return true;
        });
    }
};
VESK_IN_BOTH_ORIENTATIONS(Arriving);

TEST_P(Arriving, ANewcomersStoryBeginsUnderTheLoadingScreen) {
    SignIn("newbie");
    Tap("enter");
    if (GetParam() == Orientation::Portrait) Tap("法师");
    Type("名字", "常山客");
    Tap("创建角色");
    Await("the world's loading screen", [] { return WorldLoader::IsLoading(); });
    AwaitWholeWorld(18, [] {
        const 视图_初始剧情* story = 视图_初始剧情::Instance;
        return story && story->IsVisible() ? "" : "the story";
    });
    See("点击继续");
    Picture("arriving_story");
}

TEST_P(Arriving, AMapIsShownWholeAfterTheCacheIsCleared) {
    EnterWorld();
    AwaitWholeWorld(18);
    Tap("设置");
    Tap("清空缓存");
    See("操作成功");
    Press(Key::Escape);
    sandbox.Call("transport", {{1, kHulao}});
    Await("the map's loading screen", [] { return Covered() || MapManager::Meta()->Id == kHulao; });
    AwaitWholeWorld(kHulao);
    Picture("arriving_after_clearing");
}

}  // namespace
}  // namespace vesk::test
