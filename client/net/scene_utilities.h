#pragma once

#include <optional>
#include <string>

#include "engine/core/statics.h"
#include "engine/drawing/camera.h"
#include "engine/scene/scene_object.h"
#include "shared/codes/operation_codes.h"
#include "shared/model/object_id.h"
#include "shared/protocol/conversion.h"

// Small general parts for building scenes.

namespace vesk {

/// Keeps the first object that carries it for the whole run; a later one removes itself.
class DontDestroy final : public Component {
public:
    static inline Handle<DontDestroy> Instance;

private:
    void OnCreated() override {
        if (Instance) return Object().Destroy();
        Instance = this;
        Object().MakePersistent();
    }
};

/// Switches its object on when it is created.
class ForceEnable final : public Component {
    void OnCreated() override { Object().SetActive(true); }
};

/// Marks an object with an operation and the thing that it is about.
struct GameOperationSender final : Component {
    OperationCode Code{};
    std::string Id;
};

/// A character has its figure in the scene.
struct CharacterReadyMEssage {
    ObjectId Id;
    uint8_t ModelTypeId;
    std::string Name;
    std::string Title;

    /// The last one sent.
    static Static<std::optional<CharacterReadyMEssage>> e;
    static void Trigger(ObjectId id, uint8_t model_type_id, std::string name, std::string title);
};

namespace Utility {

/// Where the camera shows the object, in the units of a canvas with that scale.
inline Vec3 WorldPositionToUiPosition(const Camera& camera, Vec3 canvas_scale, const SceneObject& object) {
    return camera.Project(object.Position()) / canvas_scale;
}

/// False for an absent key. Unlike `ParameterTable::Get`, a value of another type throws a WireError.
template <class T>
bool TryParse(const ParameterTable& table, TableKey key, T& value) {
    value = T{};
    VeskProtocol::ConvertExact(table, key, value);
    return table.Contains(key);
}

}  // namespace Utility
}  // namespace vesk
