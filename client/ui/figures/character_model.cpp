/*
 * Drives a figure's clips and turns it. Idle and walk loop, while attack and damage start over and
 * leave an end callback that goes on to idle or die. The character variant adds a walking flag and
 * an attack voice, and the box component fills in missing mount points and gathers the puppets
 * below it.
 */
#include "client/ui/figures/character_model.h"

#include "engine/platform/platform.h"

namespace vesk {
namespace {

constexpr float kSwitchFade = 0.25f;
constexpr float kGreatestTilt = 20;
constexpr float kHeaderHeight = Puppet::kHeight + 0.7f;

/// Pitch and roll. They go round once with the angle, in a straight line through each quadrant.
Vec2 Tilt(float angle) {
    // The range test is negated so that NaN also ends up without a tilt.
    if (!(angle >= 0 && angle <= 360)) return {0, 0};
    constexpr std::array<Vec2, 5> kAtRightAngles{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    // An angle of 360 would give quadrant 4, which has no pair after it; held at 3, it gets part 1
    // and the same tilt as 0.
    const size_t quadrant = std::min(static_cast<size_t>(angle / 90), size_t{3});
    const float part = angle / 90 - static_cast<float>(quadrant);
    // For 45 degrees the quadrant is 0 and the part 0.5, so the tilt is (-10, -10).
    return kGreatestTilt * glm::mix(kAtRightAngles[quadrant], kAtRightAngles[quadrant + 1], part);
}

}  // namespace

void FigureClips::SwitchIdle() {
    if (IdleClip) Player->Play(*IdleClip, kSwitchFade);
}

void FigureClips::SwitchWalk() {
    Player->Play(WalkClip);
}

ClipState& FigureClips::PlayAttack() {
    // `SwitchIdle` is virtual, so for a `CharacterModel` the end of an attack also clears
    // `IsWalking`.
    return PlayOnce(AttackClip, [this] { SwitchIdle(); });
}

ClipState& FigureClips::PlayDamage(bool die) {
    return PlayOnce(DamageClip, [this, die] { die ? static_cast<void>(SwitchDie()) : SwitchIdle(); });
}

ClipState* FigureClips::SwitchDie() {
    return DieClip ? &Player->Play(*DieClip, kSwitchFade) : nullptr;
}

void FigureClips::SetAngle(float angle, bool is_2d) {
    const Vec2 tilt = is_2d && !IsPortrait() ? Tilt(angle) : Vec2(0);
    Player->Object().SetRotation(Euler(tilt.x, angle, tilt.y));
}

void FigureClips::OnCreated() {
    if (!Player) Player = Object().Get<ClipPlayer>();
}

void FigureClips::OnFirstActivated() {
    if (Player) SwitchIdle();
}

ClipState& FigureClips::PlayOnce(const Clip& clip, std::function<void()> at_end) {
    ClipState& state = Player->Play(clip);
    state.Restart();
    // Endings left by an earlier play must go, or an idle from a first hit would run beside the
    // die of a second.
    state.ClearEndCallbacks();
    // `at_end` holds a bare `this`, so the handle checks that the figure still exists when the
    // clip ends.
    state.AddEndCallback([self = Handle(this), at_end = std::move(at_end)] {
        if (self) at_end();
    });
    return state;
}

void CharacterModel::SwitchIdle() {
    FigureClips::SwitchIdle();
    IsWalking = false;
}

void CharacterModel::SwitchWalk() {
    IsWalking = true;
    FigureClips::SwitchWalk();
}

ClipState& CharacterModel::PlayAttack() {
    ClipState& state = FigureClips::PlayAttack();
    if (ModelMeta && ModelMeta->Gender == GenderTypeCode::女) Platform::Get().sound.Play("音效", "女攻击");
    if (ModelMeta && ModelMeta->Gender == GenderTypeCode::男) Platform::Get().sound.Play("音效", "男攻击");
    return state;
}

void CharacterModel::FaceViewer(const ModelObject& meta) {
    // A fix of 0 gives yaw 180, where a landscape build leans by pitch 20 without roll.
    SetAngle(static_cast<float>(meta.RotationFix) + 180, true);
}

void CharacterModel::OnCreated() {
    FigureClips::OnCreated();
    if (!Player) LogWarning("模型不完整 {0}", Object().Name);
}

void CharacterModelBox::OnCreated() {
    if (!Header)
        Header = Object().AddChild("Header", [](SceneObject& header) { header.LocalPosition.y = kHeaderHeight; });
    if (!Footer) Footer = Object().AddChild("Footer");
    for (Puppet* puppet : Object().GetAllBelow<Puppet>()) MeshRenderers.emplace_back(puppet);
}

}  // namespace vesk
