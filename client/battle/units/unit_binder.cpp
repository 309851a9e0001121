/*
 * Puts a battle unit on the field and keeps its model, place and facing in step with its view
 * model. Build makes the object with a child figure, which carries the model and UnitLook. On
 * first activation the binder ties itself to the model's name, the place and the angle: a name or
 * an angle starts a routine, while a place is applied directly. Turn may run before LoadModel is
 * done, so it waits for the model handle in ModelBox, which LoadModel fills.
 */
#include "client/battle/units/unit_binder.h"

#include "client/battle/units/unit_look.h"
#include "client/ui/figures/model_templates.h"
#include "client/ui/framework/battle_state.h"
#include "engine/assets/assets.h"
#include "engine/binding/data_context.h"
#include "engine/physics/colliders.h"

namespace vesk {
namespace {

constexpr Vec3 kBodySize{3.6f, Puppet::kHeight, 1};
constexpr Vec3 kOutOfSight{9999};
constexpr float kRunningSpeed = 15;
constexpr float kShortestRun = 0.2f, kLongestRun = 0.5f;

}  // namespace

void BattleItemBinder::Build(SceneObject& object) {
    SceneObject& figure = object.AddChild("Figure");
    object.Add<CharacterModelBox>();
    object.Add<BoxCollider>(kBodySize, Vec3(0, kBodySize.y / 2, 0));
    object.Add<BattleItemBinder>().Figure = figure;
    figure.Add<UnitLook>();
}

Vec2 BattleItemBinder::TapPoint() const {
    return BattleState::BattleCamera->Project(Figure->ToWorld({0, kBodySize.y / 2, 0}));
}

void BattleItemBinder::RunTo(Vec3 place, std::function<void()> arrived) {
    const float seconds = std::abs(Object().LocalPosition.x - place.x) / kRunningSpeed;
    const Handle<CharacterModel> model = ModelBox->Model;
    // A fallen unit, or one without a model, still moves to the place, but without the walk clip.
    const bool on_foot = model && ViewModel->Hp() > 0 && place != Object().LocalPosition;
    if (on_foot) model->SwitchWalk();
    // The switch to idle comes before `arrived`, so that it can't replace a clip which `arrived`
    // starts.
    Tween(*this)
        .MoveLocal(Object(), place, std::clamp(seconds, kShortestRun, kLongestRun), Ease::InOutQuad)
        .Call([model] {
            // A blow may have come meanwhile, and someone waits for the end of that clip.
            if (model && model->Player->Current()->Name() == model->WalkClip.name) model->SwitchIdle();
        })
        .Call(std::move(arrived));
}

void BattleItemBinder::Say(const std::string& message, Color color, Vec2 offset) {
    if (!MessageText) MessageText = Object().Add<TextLabel>();
    MessageText->Text = message;
    MessageText->Tint = {color.r, color.g, color.b};
    MessageText->Offset = offset;
    MessageText->Alpha = 1;
    Tween(*MessageText).Fade(MessageText->Alpha, 0, 1.5f);
}

void BattleItemBinder::OnFirstActivated() {
    ModelBox = Object().Get<CharacterModelBox>();
    if (!ModelBox) return LogError("Require CharacterModelBox Component");
    ViewModel = DataContext::SourceOf<BattleItemViewModel>(Object());
    ViewModel->ModelName.Bind(this, [this](const std::string& name) { StartRoutine(LoadModel(name)); });
    ViewModel->TeleportPosition.Bind(this, [this](Vec3 place) { Object().LocalPosition = place; });
    ViewModel->Angle.Bind(this, [this](float angle) { StartRoutine(Turn(angle)); });
}

Routine BattleItemBinder::LoadModel(std::string name) {
    const MetaRow<ModelObject> meta = MetaTable<ModelObject>::ByName(name);
    // An empty or unknown name leaves the present model alone, since this comes before the
    // release.
    if (name.empty() || !meta) co_return;

    model_instance_.Release();
    model_instance_ = Assets::Instantiate(ModelKeyOrDefault(*meta, "***小错误：模型不存在："),
                                          {.parent = Figure, .position = kOutOfSight});
    if (!co_await model_instance_) co_return;
    try {
        model_instance_.Instance()->LocalPosition = Vec3(0);
        model_instance_.Instance()->LocalScale = Vec3(kFigureScale);
        ModelBox->Model = model_instance_.Instance()->Get<CharacterModel>();
        ModelBox->Model->FaceViewer(*meta);
        ModelBox->Model->ModelMeta = meta;
        ViewModel->SetModelReady(*this);
    } catch (const std::exception& error) {
        // IsModelLoaded goes by this handle, so a model that failed halfway doesn't count as
        // loaded.
        ModelBox->Model = nullptr;
        LogError("加载战斗模型出错 {0},{1},{2}", meta->Id, meta->Name, error.what());
    }
}

Routine BattleItemBinder::Turn(float angle) {
    // At 90 degrees the sine is 1 and the figure goes to x = -1.9; at 270 it goes to 1.9. UnitLook
    // tells the facing from this sign.
    Figure->LocalPosition.x = std::copysign(kStepBack, -std::sin(glm::radians(angle)));
    // The collider belongs to the parent object, so it doesn't follow the figure by itself.
    Object().Get<BoxCollider>()->Center.x = Figure->LocalPosition.x;
    if (!IsModelLoaded()) co_await Until([this] { return IsModelLoaded(); });
    ModelBox->Model->SetAngle(angle, /*is_2d=*/true);
}

}  // namespace vesk
