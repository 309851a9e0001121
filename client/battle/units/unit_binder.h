#pragma once

#include "client/battle/units/battle_unit.h"
#include "engine/assets/operation.h"

namespace vesk {

/// A unit's object on the field: it loads the model, puts it on its seat and turns it.
///
/// The object's place is where blades meet. The figure stands a step behind it, so that an attacker who runs right up
/// to a target's place ends face to face with it.
class BattleItemBinder final : public Component {
public:
    static constexpr float kStepBack = 1.9f;
    /// A little smaller than on the map, so that twenty have room.
    static constexpr float kFigureScale = 0.92f;

    Handle<CharacterModelBox> ModelBox;
    Handle<BattleItemViewModel> ViewModel;
    /// Carries the model and all that is drawn about it.
    Handle<SceneObject> Figure;
    Handle<TextLabel> MessageText;
    Vec3 Destination{0};

    /// The template of a unit, for an object whose data context is one.
    static void Build(SceneObject& object);

    bool IsModelLoaded() const { return ModelBox && ModelBox->Model; }
    /// The middle of the figure, on the canvas.
    Vec2 TapPoint() const;
    /// Runs to a place in the field. `arrived` is not called if the unit is taken off it meanwhile.
    void RunTo(Vec3 place, std::function<void()> arrived);
    /// A line that fades, apart from the unit's three channels.
    void Say(const std::string& message, Color color, Vec2 offset);

private:
    void OnFirstActivated() override;
    void OnDestroyed() override { model_instance_.Release(); }
    Routine LoadModel(std::string name);
    Routine Turn(float angle);

    AssetOperation model_instance_;
};

}  // namespace vesk
