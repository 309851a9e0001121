/*
 * Draws and sounds what surrounds a unit's puppet, driven by the view model. OnCreated makes the
 * target ring; the first activation finds the view model and then builds plate, auras, buffs and
 * message channels from it. After that, bound properties switch the parts on and off, OnUpdate
 * moves the bars and sets the auras' alpha, and a new entry in the header list sets off the signs
 * of a blow. The facing comes from the side on which the figure stands of its parent, and decides
 * where the stars, glow, glyphs, speech and sparks go.
 */
#include "client/battle/units/unit_look.h"

#include "client/battle/units/flourish.h"
#include "client/battle/units/unit_binder.h"
#include "engine/binding/object_list.h"
#include "engine/core/clock.h"
#include "engine/platform/platform.h"

namespace vesk {
namespace {

constexpr Color kHealth{0xd0, 0x45, 0x2f}, kMana{0x4f, 0x8f, 0xc4}, kGold{0xff, 0xd9, 0x70};
constexpr Color kInk{0x24, 0x1d, 0x1a, 0xe6}, kFlush{0xff, 0x8a, 0x7a}, kAshen{0xb8, 0xb0, 0xa8};
/// Among the figures and not over them, so that no name hides a nearer face or a blow.
constexpr int kPlateOrder = DrawOrder::kStanding;
constexpr float kBarWidth = 3.2f;
/// The share of a bar that drains or fills in a second.
constexpr float kBarSpeed = 2;

constexpr Flourish kSpark{"impact", Flourish::Motion::Burst, 4.6f};
constexpr Flourish kSmoke{"summon_smoke", Flourish::Motion::Rise, 6.5f};

// The flag is a pointer to a member, so one constant table serves all units.
struct BuffMark {
    Property<bool> BattleItemViewModel::* flag;
    const char* glyph;
    Color color;
};
// The order here is the order in which the glyphs pile up.
constexpr BuffMark kBuffMarks[] = {
    {&BattleItemViewModel::加攻, "攻", kGold},
    {&BattleItemViewModel::加防, "防", kGold},
    {&BattleItemViewModel::加速, "速", kGold},
    {&BattleItemViewModel::灼烧, "灼", {0xff, 0x9a, 0x4a}},
    {&BattleItemViewModel::眩晕, "晕", {0xd9, 0xb8, 0xff}},
    {&BattleItemViewModel::流血, "血", {0xff, 0x7a, 0x6a}},
    {&BattleItemViewModel::减速, "缓", {0x9a, 0xd4, 0xff}},
    {&BattleItemViewModel::魅惑, "魅", {0xff, 0xa8, 0xd0}},
    {&BattleItemViewModel::破防, "破", {0xd9, 0xb8, 0xff}},
};

/// How the texts of one channel are set. Each new one starts a line away from those that are still there.
struct Channel {
    // Where the first text starts, above the figure's origin; `line` is the step to the next and
    // may be negative, to go down.
    float height;
    float line;
    float font_size;
    // How far a text drifts up in its first 0.6 s.
    float rise;
    std::optional<Color> bubble;
};
constexpr Channel kDamage{4.6f, 1.3f, 0.62f, 2};
constexpr Channel kBody{2, -1.4f, 0.66f, 0.9f};
constexpr Channel kSpeech{6.2f, 2.2f, 0.85f, 0, kInk};

void AddChannel(SceneObject& figure, BattleItemViewModel::MessageList& list, const Channel& channel) {
    figure.AddChild(std::string(list.MemberName())).Add<ObjectList>(list, [&list, channel](SceneObject& text) {
        // Three places are used in turn. For damage, a list of one text gives 4.6, two give 5.9,
        // three give 7.2, and four start over at 4.6.
        text.LocalPosition.y = channel.height + channel.line * static_cast<float>((list.size() - 1) % 3);
        TextLabel& label = text.Add<TextLabel>();
        label.FontSize = channel.font_size;
        label.MaxWidth = 6.2f;
        label.Bubble = channel.bubble;
        if (!channel.bubble) label.Order += 1;  // numbers over speech
        text.Add<BattleTextBinder>();
        Tween(label).MoveLocal(text, text.LocalPosition + Vec3(0, channel.rise, 0), 0.6f);
    });
}

// Any type but the two named here gets the blue glow; the caller has already ruled out Nil.
Color WeaponGlow(WeaponEffectType type) {
    if (type == WeaponEffectType::增伤) return {0xff, 0x8a, 0x4a};
    return type == WeaponEffectType::气血 ? Color{0x8a, 0xff, 0xa8} : Color{0x8a, 0xd0, 0xff};
}

float Approach(float from, float to) {
    const float step = kBarSpeed * Clock::DeltaTime();
    return from + std::clamp(std::clamp(to, 0.0f, 1.0f) - from, -step, step);
}

}  // namespace

void UnitLook::OnCreated() {
    // Made here and not with the other auras, because it needs nothing from the view model and
    // MarkAsTarget uses it without a check.
    ring_ = AddSprite(EffectArt("target"), {5.6f, 3}, {0, 0}, DrawOrder::kGroundMark + 1);
    ring_->SetEnabled(false);
    auras_.push_back(ring_);
}

void UnitLook::OnFirstActivated() {
    // Has to come first, as the steps below read the view model.
    unit_ = DataContext::SourceOf<BattleItemViewModel>(Object());
    AddPlate();
    AddAuras();
    AddBuffs();
    AddChannels();
    unit_->IsLeaving.Listen(this, [this](bool) { OnLeaving(); });
    kSmoke.Play(Object(), Vec3(0));
}

void UnitLook::OnUpdate() {
    bars_->SetHp(Approach(bars_->HpImage->Fill, unit_->HpBar));
    bars_->SetMp(Approach(bars_->MpImage->Fill, unit_->MpBar));
    // Swings between 0.6 and 1, about once in 1.26 s.
    const auto breath = static_cast<float>(0.8 + 0.2 * std::sin(5 * Clock::RealTime()));
    // This writes the alpha of every aura in each frame, so an aura is hidden by its enabled state
    // and not by its alpha.
    for (Sprite* aura : auras_) aura->Alpha = unit_->Hp() > 0 || aura == ring_ ? breath : 0;
    // The flush of a blow is left alone until the tween in OnHurt clears it. A unit killed by that
    // blow therefore turns ashen only after the flush.
    if (Puppet* body = Body(); body && body->Tint != kFlush) body->Tint = unit_->Hp() > 0 ? Color() : kAshen;
}

void UnitLook::AddPlate() {
    const auto add_bar = [this](Color color, float height, float thickness, float fill, Property<bool>& shown) {
        StatusBar& bar = Object().Add<StatusBar>(color);
        bar.Size = {kBarWidth, thickness};
        bar.Offset.y = height;
        bar.Order = kPlateOrder;
        // Starts at the present value, so that a unit which enters wounded doesn't show its bar
        // draining from full.
        bar.Fill = std::clamp(fill, 0.0f, 1.0f);
        shown.Bind(this, [&bar](bool on) { bar.SetEnabled(on); });
        return &bar;
    };
    StatusBar* hp = add_bar(kHealth, -0.55f, 0.45f, unit_->HpBar, unit_->ShowHpBar);
    StatusBar* mp = add_bar(kMana, -0.9f, 0.3f, unit_->MpBar, unit_->ShowMpBar);
    bars_ = Object().Add<BattleUnitBar>(*hp, *mp);

    TextLabel& name = AddLine(-2.1f, 0.85f, {});
    unit_->MmoName.Bind(this, [&name](const std::string& text) { name.Text = text; });
    unit_->NameColor.Bind(this, [&name](Color color) { name.Tint = color; });
    // Read once, unlike the name: a later change of the title isn't shown.
    if (unit_->ShowTitle) AddLine(-3, 0.8f, kGold).Text = unit_->MmoTitle;

    TextLabel& stars = AddLine(-0.4f, 0.8f, kGold);
    // The end of the bar on the side the unit faces: -1.6 if it faces left, otherwise 1.6.
    stars.Offset.x = (FacesLeft() ? -1 : 1) * kBarWidth / 2;
    stars.Order += 1;
    unit_->Star.Bind(this, [&stars](uint8_t count) { stars.Text = count > 0 ? Format("{0}★", count) : ""; });
}

void UnitLook::AddAuras() {
    // The seal and the weapon's glow are settled here once, and later changes of their types have
    // no effect.
    if (unit_->底座类型 != BottomEffectType::Nil) {
        const bool immortal = unit_->底座类型 == BottomEffectType::仙将底座;
        Sprite& base = AddSprite(EffectArt("seal"), {5.6f, 2.8f}, {0, 0}, DrawOrder::kGroundMark);
        base.Tint = immortal ? Color{0x5a, 0xc8, 0xe8} : Color{0xf0, 0x9a, 0x2a};
        auras_.emplace_back(base);
    }
    if (unit_->武器特效 != WeaponEffectType::Nil) {
        Sprite& glow =
            AddSprite(EffectArt("glint"), Vec2(2.8f), {FacesLeft() ? -1.2f : 1.2f, 2.9f}, DrawOrder::kEffect);
        glow.Tint = WeaponGlow(unit_->武器特效);
        auras_.emplace_back(glow);
    }
}

void UnitLook::AddBuffs() {
    const auto show_while = [this](Property<bool>& flag, Sprite& sprite) {
        flag.Bind(this, [&sprite](bool on) { sprite.SetEnabled(on); });
        auras_.emplace_back(sprite);
    };
    show_while(unit_->眩晕, AddSprite(EffectArt("stun"), Vec2(3.4f),
                                      {0, Puppet::kHeight * BattleItemBinder::kFigureScale}, DrawOrder::kEffect));
    show_while(unit_->灼烧, AddSprite(EffectArt("fire"), Vec2(2.4f), {0, 0.9f}, DrawOrder::kEffect));

    // The glyphs pile up behind the figure, five to a column.
    std::vector<TextLabel*> glyphs;
    for (const BuffMark& mark : kBuffMarks) glyphs.push_back(&AddLine(0, 0.8f, mark.color));
    // Lays out all glyphs anew, since one that goes moves up those after it. The seventh shown has
    // six before it, so it stands in the second column, second from the bottom: 2.6 to the side
    // and 0.9 up. The list of labels is captured by value because it must outlive this method.
    const auto arrange = [this, glyphs](bool) {
        int shown = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const bool on = *unit_.*kBuffMarks[i].flag;
            glyphs[i]->Text = on ? kBuffMarks[i].glyph : "";
            glyphs[i]->Offset = Vec2((FacesLeft() ? 1 : -1) * (1.7f + 0.9f * (shown / 5)), 0.9f * (shown % 5));
            shown += on;
        }
    };
    for (const BuffMark& mark : kBuffMarks) (*unit_.*mark.flag).Listen(this, arrange);
    // The first layout, for flags that are already set; the argument isn't used.
    arrange(true);
}

void UnitLook::AddChannels() {
    AddChannel(Object(), unit_->HeaderMessageList, kDamage);
    AddChannel(Object(), unit_->BodyMessageList, kBody);
    // The child object is named after its list, and the lookup below needs that name, so the
    // channel must be added first.
    AddChannel(Object(), unit_->UserMessageList, kSpeech);
    // Towards the middle of the field, or the outermost seats would speak off the screen.
    Object().Find("UserMessageList")->LocalPosition.x = FacesLeft() ? -1.9f : 1.9f;
    unit_->HeaderMessageList.Changed.Listen(this, [this](ListChange change) {
        if (change.kind == ListChange::Kind::Inserted) OnHurt();
    });
}

// The label goes on the figure's own object, as the sprites of AddSprite do. OnLeaving fades what
// it finds there.
TextLabel& UnitLook::AddLine(float height, float font_size, Color color) {
    TextLabel& label = Object().Add<TextLabel>();
    label.Offset.y = height;
    label.FontSize = font_size;
    label.Tint = color;
    label.Order = kPlateOrder;
    return label;
}

Sprite& UnitLook::AddSprite(Art picture, Vec2 size, Vec2 offset, int order) {
    Sprite& sprite = Object().Add<Sprite>(std::move(picture), Sprite::kMiddle, order);
    sprite.Size = size;
    sprite.Offset = offset;
    return sprite;
}

void UnitLook::OnHurt() {
    // The kind of a blow is said just before its damage.
    const bool special = !unit_->BodyMessageList.empty();
    // A fatal blow sounds as a fall even if it was a special one.
    Platform::Get().sound.Play("音效", unit_->Hp() <= 0 ? "倒下" : special ? "暴击" : "受击");
    kSpark.Play(Object(), {FacesLeft() ? -0.9f : 0.9f, 0, 0});
    Puppet* body = Body();
    // Without a model the sound and the spark are still given, and only the flush is left out.
    if (!body) return;
    body->Tint = kFlush;
    Tween(*body).Pause(0.16f).Call([body] { body->Tint = Color(); });
}

void UnitLook::OnLeaving() {
    kSmoke.Play(Object(), Vec3(0), false, 0.3f);
    // OnUpdate would otherwise set the auras' alpha again in each frame and undo the fade below.
    auras_.clear();
    for (Drawable* part : Object().GetAllBelow<Drawable>()) {
        // Takes the parts on the figure's own object and the puppet. The floating texts are on
        // child objects and run their own course.
        if (&part->Object() == &Object() || part == Body()) Tween(*part).Pause(0.4f).Fade(part->Alpha, 0, 0.3f);
    }
}

// Null as long as the view model has no model, so callers must check.
Puppet* UnitLook::Body() const {
    return unit_->Model ? unit_->Model->Object().Get<Puppet>() : nullptr;
}

}  // namespace vesk
