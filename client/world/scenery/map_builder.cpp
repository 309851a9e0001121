/*
 * Builds a map's scene objects from its plan: one ground object, obstacles for the regions that
 * block, and a child for each fixture. The ground starts with an empty picture of the right size,
 * which GroundPainting fills when it is created. The plan's y becomes the scene's z throughout.
 */
#include "client/world/scenery/map_builder.h"

#include "client/world/scenery/ground_painter.h"
#include "client/world/scenery/stirring.h"
#include "engine/drawing/drawables.h"
#include "engine/physics/colliders.h"

namespace vesk::scenery {
namespace {

/// A standing prop's picture has this much room below its foot, for the shadow.
constexpr float kBelowTheFoot = 0.4f;
constexpr float kSignSize = 0.8f;
constexpr Color kSignColor{0xF2, 0xD5, 0x83};

/// Paints the ground beside it when the map is first shown: most maps of a visit never are.
class GroundPainting final : public Component {
public:
    explicit GroundPainting(std::shared_ptr<const MapPlan> plan) : plan_(std::move(plan)) {}

private:
    void OnCreated() override { Object().Get<GroundPicture>()->Picture = PaintGround(*plan_); }

    // Shared, because the painting may come long after BuildMap has returned.
    std::shared_ptr<const MapPlan> plan_;
};

void BuildGround(SceneObject& ground, const std::shared_ptr<const MapPlan>& plan) {
    ground.Layer = Layers::kGround;
    // Must be there before the painting runs, which looks it up on this object.
    ground.Add<GroundPicture>(Art(), plan->size);
    ground.Add<GroundPainting>(plan);
    // The box's top is level with the ground: a plan of 100 by 60 gives a centre of (50, -0.5,
    // 30), so it fills heights -1 to 0 from the origin to the far corner.
    ground.Add<BoxCollider>(Vec3(plan->size.x, 1, plan->size.y), Vec3(plan->size.x, -1, plan->size.y) / 2.0f);
}

void BuildFixture(SceneObject& object, const Fixture& fixture) {
    const Prop& prop = *fixture.prop;
    object.LocalPosition = {fixture.place.x, 0, fixture.place.y};
    object.LocalScale = Vec3(fixture.scale);
    Sprite& sprite = prop.flat ? object.Add<Sprite>(prop.picture, Sprite::kMiddle, DrawOrder::kGroundMark)
                               : object.Add<Sprite>(prop.picture);
    sprite.Mirrored = fixture.mirrored;
    // Lowers the picture by the room for the shadow, so that the foot itself stands on the place.
    if (!prop.flat) sprite.Offset.y = -kBelowTheFoot;
    if (prop.roams > 0 || !prop.wisps.empty()) object.Add<Stirring>(fixture.prop, object, sprite);

    if (prop.blocks != Vec2(0)) {
        // Moved north by half its depth: a depth of 2 covers 0 to 2 from the foot, so one can walk
        // up to the front.
        object.Add<BoxCollider>(Vec3(prop.blocks.x, 0, prop.blocks.y), Vec3(0, 0, prop.blocks.y / 2),
                                ColliderRole::Obstacle);
    }
    if (prop.opens != Vec2(0))
        object.Add<BoxCollider>(Vec3(prop.opens.x, 0, prop.opens.y), Vec3(0), ColliderRole::Passage);
    if (!fixture.sign.empty()) {
        TextLabel& sign = object.Add<TextLabel>(fixture.sign);
        sign.Order = sprite.Order;
        sign.Offset = prop.sign;
        sign.FontSize = kSignSize;
        sign.Tint = kSignColor;
    }
}

}  // namespace

void BuildMap(SceneObject& map, const std::shared_ptr<const MapPlan>& plan) {
    // This function and the one for fixtures capture by reference, so they rely on being run
    // within AddChild.
    map.AddChild("Ground", [&](SceneObject& ground) { BuildGround(ground, plan); });
    for (const Region& region : plan->regions) {
        if (region.surface->blocks) map.Add<PolygonCollider2D>(region.outline.Points(), ColliderRole::Obstacle);
    }
    for (const Fixture& fixture : plan->fixtures)
        map.AddChild(fixture.prop->picture.Source(), [&](SceneObject& object) { BuildFixture(object, fixture); });
}

}  // namespace vesk::scenery
