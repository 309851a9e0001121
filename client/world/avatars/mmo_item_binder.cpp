/*
 * Connects an avatar's view model to its scene object: changes of model name, position, leader and
 * destination become loading, teleporting, following and walking. Activation finds the parts,
 * stores the binder in the view model and then binds the properties. The stored binder is also how
 * a follower finds its leader's object. Whether figures and speech bubble are shown is decided in
 * one place, from the binder's own flag and the view model's `HideAll`.
 */
#include "client/world/avatars/mmo_item_binder.h"

#include "client/ui/figures/model_templates.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/avatars/name_plate.h"
#include "client/world/map/teleporter.h"
#include "engine/assets/assets.h"
#include "engine/binding/data_context.h"

namespace vesk {
namespace {

constexpr Vec3 kBodySize{3, Puppet::kHeight, 0.6f};
constexpr Color kBubblePaper{0xFB, 0xF4, 0xE2};
constexpr Color kBubbleInk{0x24, 0x1D, 0x1A};
constexpr float kBubbleSeconds = 3;
constexpr float kBubbleLastAlpha = 0.5f;

}  // namespace

// Both parts are required. If both are missing, the message names just the model box.
bool WalkerBinder::FindParts() {
    ModelBox = Object().Get<CharacterModelBox>();
    MmoPath = Object().Get<vesk::MmoPath>();
    if (!ModelBox || !MmoPath) LogError("Require {0} Component", ModelBox ? "MmoPath" : "CharacterModelBox");
    return ModelBox && MmoPath;
}

// A name without a table row leaves the present model and any running load as they are.
void WalkerBinder::LoadModel(const std::string& name) {
    const MetaRow<ModelObject> meta = MetaTable<ModelObject>::ByName(name);
    if (!meta) return;
    model_load_.Release();
    model_load_ = Assets::Instantiate(KeyOf(*meta), {.parent = &Object()});
    StartRoutine(TakeModel(model_load_, meta));
}

Routine WalkerBinder::TakeModel(AssetOperation load, MetaRow<ModelObject> meta) {
    if (!co_await load || !load.Instance()) co_return;
    ModelBox->Model = load.Instance()->Get<CharacterModel>();
    if (ModelBox->Model) ModelBox->Model->FaceViewer(*meta);
    OnModelLoaded();
}

void WalkerBinder::SetDestination(Vec3 position) {
    // A position of exactly zero means no destination, so the avatar is not sent to the origin.
    if (MmoPath && position != Vec3(0)) MmoPath->SetDestination(position);
}

void MmoItemBinder::Build(SceneObject& object) {
    // The model box and the path go on before the binder, which looks for both when it is first
    // activated.
    object.Add<CharacterModelBox>().FooterTrigger = object.Add<FooterTrigger>();
    object.Add<vesk::MmoPath>();
    object.Add<MmoItemBinder>();
    object.Add<NamePlate>();
}

void MmoItemBinder::OnFirstActivated() {
    if (!FindParts()) return;
    ViewModel = DataContext::SourceOf<MmoItemViewModel>(Object());
    if (!ViewModel) return;
    MmoItemViewModel& avatar = *ViewModel;
    // Set before the bindings; followers wait for this pointer before they start.
    avatar.MyBinder = this;
    MmoPath->OnTargetReachedAction = [&avatar] { avatar.OnReachedTargetCommand.Execute(); };
    AddTapTarget();

    avatar.ModelName.Bind(this, [this](const std::string& name) { LoadModel(name); });
    avatar.TeleportPosition.Bind(this, [this](Vec3 position) { TeleportToPosition(position); });
    avatar.FollowUpTarget.Bind(this, [this](const auto& follower) { StartFollowUp(follower); });
    avatar.Destination.Bind(this, [this](Vec3 position) { SetDestination(position); });
    avatar.HideAll.Listen(this, [this](bool) { ShowOrHide(); });
}

std::string MmoItemBinder::KeyOf(const ModelObject& meta) const {
    return ModelKeyOrDefault(meta);
}

void MmoItemBinder::AddTapTarget() {
    // Those whom the hero walks up to count as ground, or a tap on a head would send it to the ground far behind.
    const bool is_goal = ViewModel->MmoType == MmoTypeCode::Npc || ViewModel->MmoType == MmoTypeCode::Monster;
    Object().AddChild("Body", [is_goal](SceneObject& body) {
        if (is_goal) body.Layer = Layers::kVirtualGround;
        // The centre is raised by half the height, so the box stands on the object's origin: a
        // height of 2 would put the centre at 1 and span 0 to 2.
        body.Add<BoxCollider>(kBodySize, Vec3(0, kBodySize.y / 2, 0));
    });
}

void MmoItemBinder::Say(const std::string& message) {
    if (message.empty()) return;
    if (!MessageText) {
        MessageText = Object().Add<TextLabel>();
        MessageText->Bubble = kBubblePaper;
        MessageText->Tint = kBubbleInk;
        MessageText->Order = DrawOrder::kOverhead + 1;
        MessageText->Offset.y = NamePlate::kMarkHeight;
        // It gives way to the controls over the world, as the names do, and moves with its speaker's name.
        MessageText->LayoutRank = NamePlate::kPlayerRank;
    }
    TextLabel& bubble = *MessageText;
    // An earlier fade would go on dimming the new message and clear it too soon.
    message_fade_.Kill();
    bubble.Text = message;
    bubble.Alpha = 1;
    // The squared ease keeps the text readable for longer: halfway through the 3 seconds a quarter
    // of the fade is done, so alpha is 0.875. At the end the text is cleared and the label kept
    // for the next message.
    message_fade_ = Tween(bubble).Fade(bubble.Alpha, kBubbleLastAlpha, kBubbleSeconds, Ease::InQuad).Call([&bubble] {
        bubble.Text.clear();
    });
    ShowOrHide();
}

void MmoItemBinder::Visible(bool visible) {
    if (std::exchange(visible_, visible) != visible) ShowOrHide();
}

// Figures need both `visible_` and no `HideAll`, while the bubble follows `HideAll` alone. It runs
// after a new bubble as well, so that one made while everything is hidden stays hidden.
void MmoItemBinder::ShowOrHide() {
    const bool hidden = ViewModel && ViewModel->HideAll;
    for (Puppet* figure : Object().GetAllBelow<Puppet>()) figure->SetEnabled(visible_ && !hidden);
    if (MessageText) MessageText->SetEnabled(!hidden);
}

void MmoItemBinder::TeleportToPosition(Vec3 position) {
    if (MmoPath) MmoPath->Teleport(position);
    if (!ViewModel || !MmoManager::Instance) return;
    // Followers are moved along with their leader, and stopped first so that they don't walk on
    // towards an old goal.
    for (const auto& follower : MmoManager::Instance->FollowersOf(*ViewModel)) {
        follower->StopMove();
        follower->TeleportTo(position);
    }
}

void MmoItemBinder::StartFollowUp(const std::shared_ptr<const MmoItemViewModelFollower>& follower) {
    // An earlier start may still be waiting for its leader, and would take over later if it were
    // left running.
    follow_start_.Stop();
    if (follower) {
        // `Follow` takes its argument by value, so the routine keeps its own copy across frames.
        follow_start_ = StartRoutine(Follow(*follower));
    } else if (auto* setter = Object().Get<MmoDestinationSetter>()) {
        setter->target = nullptr;
    }
}

// Waits frame by frame until the leader has a binder, and gives up if the leader's view model goes
// away first. It then jumps to the leader, taking its own followers along, before it starts to
// walk behind.
Routine MmoItemBinder::Follow(MmoItemViewModelFollower follower) {
    while (follower.ViewModel && !follower.ViewModel->MyBinder) co_await NextFrame();
    if (!follower.ViewModel) co_return;
    SceneObject& leader = follower.ViewModel->MyBinder->Object();
    TeleportToPosition(leader.Position());
    Object().GetOrAdd<MmoDestinationSetter>().Follow(leader, follower.Order);
    MmoPath->CanMove = true;
}

}  // namespace vesk
