// Unreached: no scene of the game holds the older avatar, which walks and steers its own labels. It stays unused,
// beside the live code, and is no pattern for new code (docs/architecture.md).
#include "client/world/older/mmo_item.h"

#include "client/net/network_factory.h"
#include "client/world/map/vector_converter.h"
#include "shared/protocol/messages/world.h"

namespace vesk {
namespace {

constexpr float kSpeed = 3;
constexpr Color kRed{0xFF, 0, 0};
constexpr Color kBlue{0, 0, 0xFF};

// The share goes to the bar if there is one, and otherwise to the set's own field: 30 of 120 gives
// 0.25. A maximum of 0 or less gives 0 instead of a division by zero. Nothing is clamped here.
void Fill(MmoItem::BarSet& set, int32_t value, int32_t maximum) {
    if (set.Bar) set.Bar->Tint = set.Color;
    (set.Bar ? set.Bar->Fill : set.DefaulValue) =
        maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
}

}  // namespace

// The second argument is ignored, and NameText is left alone.
void MmoItem::Init(const std::string& name, const std::string&) {
    (TitleText.Text ? TitleText.Text->Text : TitleText.DefaultValue) = name;
}

void MmoItem::BattleInit(BattleUnitOrder position, int32_t hp, int32_t hp_max, int32_t mp, int32_t mp_max) {
    UnitPosition = position;
    // The values are stored before the bars are set, because SetHpBar and SetMpBar divide by the
    // maxima. As hp_ already equals hp, the change that SetHpBar works out is 0.
    hp_ = hp;
    hp_max_ = hp_max;
    mp_max_ = mp_max;
    HpBar.Slot = SlotAt("hp", HpBarPosition);
    HpBar.Color = kRed;
    MpBar.Slot = SlotAt("mp", MpBarPosition);
    MpBar.Color = kBlue;
    SetHpBar(hp);
    SetMpBar(mp);
}

int32_t MmoItem::SetHpBar(int32_t hp) {
    Fill(HpBar, hp, hp_max_);
    // The exchange stores the new value and yields the old one, so going from 80 to 65 gives -15.
    // The subtraction is done in 64 bits, where it can't overflow.
    return static_cast<int32_t>(int64_t{hp} - std::exchange(hp_, hp));
}

void MmoItem::SetMpBar(int32_t mp) {
    // Without a maximum the bar keeps what it showed.
    if (mp_max_ > 0) Fill(MpBar, mp, mp_max_);
}

void MmoItem::SetHeadMessagePop(const std::string& content, float seconds) {
    if (!HeadText.Text) return;
    TextLabel& label = *HeadText.Text;
    // An earlier fade is stopped first, or it would go on dimming the new text.
    head_fade_.Kill();
    label.Text = content;
    label.Alpha = 1;
    head_fade_ = Tween(label).Fade(label.Alpha, 0, seconds);
}

void MmoItem::SetDestination(Vector target) {
    // Following takes precedence: the order is dropped, and the server hears nothing of it.
    if (follow_target_) return;
    agent_->Destination = VectorConverter::VectorToVector2(target);
    agent_->SearchPath();
    agent_->IsStopped = false;
    // The server gets the target as it was given, while the agent walks to the point converted for
    // the scene.
    NetworkFactory::Send(request::SetDestination{.Destination = target});
}

void MmoItem::StopFollowUp() {
    follow_target_ = nullptr;
    // OnUpdate left the target's last position here, and the agent would still have it as its
    // goal.
    agent_->Destination.reset();
}

void MmoItem::OnCreated() {
    // Walking, stopping and teleporting use the agent without a check, so they must not be called
    // before this.
    agent_ = Object().GetOrAdd<PathAgent>();
    agent_->Speed = kSpeed;
    NameText.Slot = SlotAt("name", NamePosition);
    TitleText.Slot = SlotAt("title", TitlePosition);
    HeadText.Slot = SlotAt("head", HeadPosition);
}

void MmoItem::OnUpdate() {
    if (follow_target_) agent_->Destination = follow_target_->Position();
}

void MmoItem::OnLateUpdate() {
    // The widgets are objects of their own and don't move with the avatar, so each is put on its
    // slot again. One without a slot stays where it is.
    ForEachWidget([](SceneObject& widget, const SceneObject* slot) {
        if (slot) widget.SetPosition(slot->Position());
    });
}

void MmoItem::OnEnabled() {
    // Being separate objects, the widgets have to be told of enabling, disabling and destruction
    // one by one.
    ForEachWidget([](SceneObject& widget, const SceneObject*) { widget.SetActive(true); });
}

void MmoItem::OnDisabled() {
    ForEachWidget([](SceneObject& widget, const SceneObject*) { widget.SetActive(false); });
}

void MmoItem::OnDestroyed() {
    ForEachWidget([](SceneObject& widget, const SceneObject*) { widget.Destroy(); });
}

SceneObject& MmoItem::SlotAt(const char* name, Vec3 place) {
    // A child that already has the name is used where it stands, so a second BattleInit adds no
    // slots.
    if (SceneObject* slot = Object().Find(name)) return *slot;
    return Object().AddChild(name, [place](SceneObject& slot) { slot.LocalPosition = place; });
}

void MmoItem::ForEachWidget(const std::function<void(SceneObject&, const SceneObject*)>& visit) const {
    for (const TextSet* set : {&NameText, &TitleText, &HeadText}) {
        // The slot may be null here, as the bars have none before BattleInit; a visitor that uses
        // it must check.
        if (set->Text) visit(set->Text->Object(), set->Slot);
    }
    for (const BarSet* set : {&HpBar, &MpBar}) {
        if (set->Bar) visit(set->Bar->Object(), set->Slot);
    }
}

}  // namespace vesk
