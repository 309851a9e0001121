#pragma once

#include <string>

#include "shared/meta/rows/models.h"

namespace vesk {

class Art;
class SceneObject;

/// Makes the object the animated figure of a puppet, as every model template does.
void BuildModel(SceneObject& object, const Art& figure);

/// Adds a template with a `CharacterModel` for every puppet in the catalogue, under the label "Model", and makes the
/// layouts' model previews work. Call it after `Assets::Open`.
void RegisterFigures();

/// The key of the row's template. If that is not among the known keys, logs `complaint` and the key, and gives that of
/// the default soldier.
std::string ModelKeyOrDefault(const ModelObject& meta, std::string_view complaint = "***小错误1：模型不存在：");

}  // namespace vesk
