/*
 * Turns puppets from the asset catalogue into model templates and equips raw images with a preview
 * camera and binder. A template's builder gives its object a puppet, a clip player, a weapon child
 * and a `CharacterModel`. Model rows are resolved to a known key, or to the default one.
 */
#include "client/ui/figures/model_templates.h"

#include "client/net/game_manager.h"
#include "client/ui/figures/character_model.h"
#include "client/ui/figures/raw_image_binder.h"
#include "engine/assets/assets.h"
#include "engine/drawing/raw_image.h"

namespace vesk {
namespace {

/// The puppet "puppets/S/N.json" is the figure of the template "S/N.prefab".
constexpr std::string_view kPuppetFolder = "puppets/";

void BuildPreview(SceneObject& object) {
    object.Layer = Layers::kRawImage;
    RawImageBinder& binder = object.Add<RawImageBinder>();
    // Must be set before the binder's first activation, which sizes this camera's texture.
    binder.RenderCamera = AddPreviewCamera(object.AddChild("Camera"));
}

}  // namespace

void BuildModel(SceneObject& object, const Art& figure) {
    Puppet& puppet = object.Add<Puppet>(figure);
    puppet.Player = object.Add<ClipPlayer>();
    puppet.Weapon = object.AddChild("Weapon");
    // Puppet and model refer to the same child, which is how switching `Weapon` off on the model
    // reaches the figure.
    object.Add<CharacterModel>().Weapon = puppet.Weapon;
}

void RegisterFigures() {
    for (const std::string& key : Assets::AllKeys()) {
        if (!key.starts_with(kPuppetFolder)) continue;
        const auto name = std::filesystem::path(key.substr(kPuppetFolder.size())).replace_extension(".prefab");
        Assets::AddTemplate(name, [figure = Art(key)](SceneObject& object) { BuildModel(object, figure); }, {"Model"});
    }
    RawImage::Equip = BuildPreview;
}

std::string ModelKeyOrDefault(const ModelObject& meta, std::string_view complaint) {
    if (std::ranges::count(*GameManager::AddressKeyList, meta.ModelPrefab) > 0) return meta.ModelPrefab;
    LogWarning("{0}{1}", complaint, meta.ModelPrefab);
    return std::string(GameManager::DefaultModelName);
}

}  // namespace vesk
