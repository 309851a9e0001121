/*
 * Checks the sample maps against the sample tables: the places named there can be reached on foot,
 * NPCs are not covered by scenery, and each map is drawn out to its corners. Every test shows one
 * map at a time, which also rescans the shared path grid, and then asks the grid or composes an
 * image through a camera. The tests are parameterised and run in landscape.
 */
#include "client/world/map/map_manager.h"
#include "client/world/scenery/register.h"
#include "engine/drawing/drawables.h"
#include "engine/paths/path_grid.h"
#include "engine/physics/colliders.h"
#include "shell/scene/composer.h"
#include "tests/support/journey/stage_test.h"
#include "tests/support/tables/tables.h"

namespace vesk {
namespace {

Vec2 Flat(Vector position) {
    return {position.X, position.Y};
}

// Map coordinates are flat, so Y becomes the world's z and the height is 0. The puppet's file name
// is the model's prefab name with its ending changed to .json.
Puppet& Stand(const NpcObject& npc, SceneObject& object) {
    object.LocalPosition = {npc.Position.X, 0, npc.Position.Y};
    return object.Add<Puppet>("puppets/" + ReplaceAll(npc.Model->ModelPrefab, ".prefab", ".json"));
}

class SampleMaps : public test::StageTest {
protected:
    // The tables are a member, so they are in place before this body runs. The scenery is
    // registered ahead of adding the MapManager, whose list is read straight away.
    SampleMaps() {
        RegisterScenery();
        maps = SceneObject::Create("maps").Add<MapManager>().MapList;
    }

    void Show(const MapObject& map) {
        // Exactly one object may carry the prefab's name. A failure here leaves Show but not the
        // calling test, which goes on with the previous map still shown.
        ASSERT_EQ(std::ranges::count(maps, map.Prefab, [](SceneObject* object) { return object->Name; }), 1);
        for (SceneObject* object : maps) object->SetActive(object->Name == map.Prefab);
        // Scans after the switch, so the grid describes the map now active.
        PathGrid::Active().Scan(Flat(map.Size));
    }

    test::SampleTables tables;
    std::vector<Handle<SceneObject>> maps;
};
VESK_IN_LANDSCAPE(SampleMaps);

TEST_P(SampleMaps, EveryPlaceThatTheTablesNameCanBeWalkedTo) {
    for (const MetaRow<MapObject>& map : MetaTable<MapObject>::ItemList()) {
        Show(*map);
        const auto expect_reachable = [&](Vec2 place, std::string_view what) {
            // Testing the place first avoids a search towards closed ground. The path's last point
            // is compared because a path that stops short must fail too.
            EXPECT_TRUE(PathGrid::Active().IsWalkable(place) &&
                        PathGrid::Active().FindPath(Flat(map->BornPosition), place).back() == place)
                << map->Name << ": " << what << " at " << place.x << "," << place.y;
        };
        expect_reachable(Flat(map->BornPosition), "the birthplace");
        for (const auto& npc : MetaTable<NpcObject>::ItemList()) {
            // Tasks lead the hero to either side.
            for (const float side : {-4.0f, 0.0f, 4.0f}) {
                if (npc->Map == map) expect_reachable(Flat(npc->Position) + Vec2(side, 0), npc->Name);
            }
        }
        for (const auto& teleporter : MetaTable<TeleporterObject>::ItemList()) {
            // A teleporter concerns two maps: it is entered on the one it starts from, and its
            // landing has to be reachable on its target.
            if (teleporter->From == map->Name) expect_reachable(Flat(teleporter->TeleportPosition), "a teleporter");
            if (teleporter->Target == map->Name) expect_reachable(Flat(teleporter->BornPosition), "a landing");
        }
        const auto is_closed = [](Vector stop) { return !PathGrid::Active().IsWalkable(Flat(stop)); };
        EXPECT_EQ(std::ranges::count_if(map->FreeRegion, is_closed), 0) << map->Name;
        // Each free point was tested for being open just above; a path is searched for every
        // fiftieth, starting with the first, to keep the number of searches down.
        for (size_t i = 0; i < map->FreeRegion.size(); i += 50) expect_reachable(Flat(map->FreeRegion[i]), "a stroll");
    }
}

TEST_P(SampleMaps, NoNpcIsHiddenByScenery) {
    constexpr QSize kAboutAFigure(64, 112);
    Camera& camera = SceneObject::Create("camera").Add<Camera>(CameraUse::Image);
    // Leaves the ground layer out of both pictures, so the comparison is about figures and
    // scenery.
    camera.CullingMask &= ~Layers::Mask(Layers::kGround);
    shell::ArtCache cache;
    for (const auto& npc : MetaTable<NpcObject>::ItemList()) {
        Show(*npc->Map);
        Puppet& figure = Stand(*npc, SceneObject::Create("npc"));
        camera.LookAt(figure.Object().Position() + Vec3(0, Puppet::kHeight / 2 + 0.5f, 0));
        const QImage in_place = shell::Compose(camera, kAboutAFigure, 1, cache).ToImage();
        // The figure is drawn again with an order just below the effects. If scenery covered part
        // of it in the first picture, the two images differ.
        figure.Order = DrawOrder::kEffect - 1;
        EXPECT_TRUE(in_place == shell::Compose(camera, kAboutAFigure, 1, cache).ToImage()) << npc->Name;
        // Removed before the next round, or it could stand in the next NPC's picture.
        figure.Object().Destroy();
    }
}

TEST_P(SampleMaps, EachIsDrawnToItsEdges) {
    Camera& camera = SceneObject::Create("camera").Add<Camera>(CameraUse::Image);
    const std::filesystem::path folder = test::BuildDirectory().parent_path() / "screens/landscape";
    std::filesystem::create_directories(folder);
    for (const MetaRow<MapObject>& map : MetaTable<MapObject>::ItemList()) {
        Show(*map);
        SceneObject& people = SceneObject::Create("people");
        for (const auto& npc : MetaTable<NpcObject>::ItemList()) {
            if (npc->Map == map) Stand(*npc, people.AddChild(npc->Name));
        }
        Frames();
        camera.LookAt({map->Size.X / 2, 0, map->Size.Y / 2});
        // The depth is foreshortened by the camera's tilt, hence the factor from its up vector,
        // and the zoom turns units into pixels. Two pixels less keep the picture just inside the
        // map's edges.
        const Vec2 size = Flat(map->Size) * Vec2(1, camera.View().up.z) * camera.Zoom - 2.0f;
        shell::ArtCache cache;
        const QImage picture = shell::Compose(camera, QSize(size.x, size.y), 1, cache).ToImage();
        // Opposite corners must be fully opaque; a map drawn too small or off centre would leave
        // one of them see-through.
        for (const QPoint corner : {picture.rect().topLeft(), picture.rect().bottomRight()})
            EXPECT_EQ(qAlpha(picture.pixel(corner)), 255) << map->Name;
        // Saved even when a corner check failed, so the picture can be looked at afterwards.
        picture.save(QString::fromStdString(folder / Format("map_{0}.png", ToLowerAscii(map->Prefab))));
        people.Destroy();
    }
}

}  // namespace
}  // namespace vesk
