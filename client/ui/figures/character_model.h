#pragma once

#include <optional>

#include "engine/drawing/drawables.h"
#include "engine/motion/clip.h"
#include "shared/meta/rows/models.h"

namespace vesk {

class FooterTrigger;

/// The five clips of a figure, and which follows which. Without a clip player, its operations throw.
class FigureClips : public Component {
public:
    /// That of its own object, unless it is set before the component is created.
    Handle<ClipPlayer> Player;
    Clip AttackClip{.name = "attack", .length = 0.8f, .fade = 0.1f, .marks = {0.5f}};
    Clip DamageClip{.name = "damage", .length = 0.44f, .fade = 0.05f};
    Clip WalkClip{.name = "walk", .length = 0.48f, .loops = true};
    std::optional<Clip> IdleClip = Clip{.name = "idle", .length = 1.92f, .loops = true};
    std::optional<Clip> DieClip = Clip{.name = "die", .length = 0.88f};

    virtual void SwitchIdle();
    virtual void SwitchWalk();
    /// From its start; it returns to idle by itself.
    virtual ClipState& PlayAttack();
    /// Null without a clip for it.
    ClipState* SwitchDie();
    /// Faces `angle` degrees of yaw. With `is_2d`, a landscape build also leans it towards the camera.
    void SetAngle(float angle, bool is_2d);

protected:
    void OnCreated() override;
    void OnFirstActivated() override;
    /// From its start; it goes on to die or to idle by itself.
    ClipState& PlayDamage(bool die);

private:
    ClipState& PlayOnce(const Clip& clip, std::function<void()> at_end);
};

/// The animated figure of every character: heroes, NPCs, battle units and previews.
class CharacterModel final : public FigureClips {
public:
    /// Switching it off takes the weapon out of the figure's hand.
    Handle<SceneObject> Weapon;
    /// Its gender gives the voice of an attack. Whoever loads the model sets it.
    MetaRow<ModelObject> ModelMeta;
    bool IsWalking = false;

    void SwitchIdle() override;
    void SwitchWalk() override;
    ClipState& PlayAttack() override;
    using FigureClips::PlayDamage;
    /// Turns it to the viewer, as a model of that row stands when it has just been loaded.
    void FaceViewer(const ModelObject& meta);

private:
    void OnCreated() override;
};

/// A part of a figure that is animated by itself.
class CharacterModelPart final : public FigureClips {
public:
    ClipState& PlayerDamage(bool die) { return PlayDamage(die); }
};

/// What carries a model on the map or in a battle. It makes the mount points that it wasn't given.
class CharacterModelBox final : public Component {
public:
    /// Above and below the figure, for name tags and floor effects.
    Handle<SceneObject> Header, Footer;
    Handle<CharacterModel> Model;
    Handle<vesk::FooterTrigger> FooterTrigger;
    /// The figures that were below it when it was created.
    std::vector<Handle<Puppet>> MeshRenderers;

private:
    void OnCreated() override;
};

}  // namespace vesk
