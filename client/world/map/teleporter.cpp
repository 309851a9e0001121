/*
 * Builds a teleporter's look, trigger box and label, and sends its id to the server when an armed
 * foot sensor enters it. Nothing here moves the hero; that is left to the answer.
 */
#include "client/world/map/teleporter.h"

#include "client/net/network_factory.h"
#include "client/world/avatars/name_plate.h"
#include "engine/drawing/drawables.h"
#include "shared/protocol/messages/world.h"

namespace vesk {
namespace {

constexpr Vec3 kTriggerSize{4.5f, 4, 4};
constexpr float kLabelHeight = 2.2f;
constexpr Color kLabelColor{0xC8, 0xF5, 0xE6};

}  // namespace

void MmoTeleporter::Build(SceneObject& object) {
    object.Add<Sprite>("art/scenery/teleporter.svg", Sprite::kMiddle, DrawOrder::kGroundMark + 1);
    object.Add<BoxCollider>(kTriggerSize, Vec3(0), ColliderRole::Trigger);
    TextLabel& label = object.Add<TextLabel>();
    label.Offset.y = kLabelHeight;
    label.Tint = kLabelColor;
    label.LayoutRank = NamePlate::kFixtureRank;
    object.Add<MmoTeleporter>();
}

void MmoTeleporter::OnCreated() {
    // The text is made once, here, so TargetName has to be filled before this runs.
    if (TextLabel* label = Object().Get<TextLabel>()) label->Text = "至" + TargetName;
}

void FooterTrigger::OnTriggerEnter(Collider& trigger) {
    LogDebug("{0} steps into {1}", Object().Name, trigger.Object().Name);
    const MmoTeleporter* teleporter = trigger.Object().Get<MmoTeleporter>();
    // Triggers without an MmoTeleporter, and sensors that aren't armed, get no further than the
    // log line.
    if (CanTriggerEnter2D && teleporter)
        NetworkFactory::Send(request::TriggerTeleport{.TeleportId = teleporter->TeleportId});
}

}  // namespace vesk
