#pragma once

#include "engine/physics/colliders.h"

namespace vesk {

/// Marks a trigger as a way to another map.
struct MmoTeleporter final : Component {
    int32_t TeleportId = 0;
    std::string FromName, TargetName;

    /// The template: a glowing ring that names where it leads.
    static void Build(SceneObject& object);

private:
    void OnCreated() override;
};

/// At an avatar's feet. Armed, as only the hero's is, it asks for the teleporter that it steps into.
class FooterTrigger final : public TriggerSensor {
public:
    bool CanTriggerEnter2D = false;

private:
    void OnTriggerEnter(Collider& trigger) override;
};

}  // namespace vesk
