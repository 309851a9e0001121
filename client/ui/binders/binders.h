#pragma once

#include "engine/assets/operation.h"
#include "engine/drawing/drawables.h"

// Layouts bind by themselves. These bind what is drawn in the scene to the data context above it.

namespace vesk {

/// Shows, in the sprite beside it, the portrait or icon whose name is at `path`.
class ImageBinder final : public Component {
public:
    explicit ImageBinder(std::string source_path) : path(std::move(source_path)) {}

    const std::string path;

    /// An empty name, or one without a picture, leaves the image as it is.
    void SetSprite(const std::string& name);

private:
    void OnFirstActivated() override;
    void OnDestroyed() override { load_.Release(); }
    Routine LoadSprite(std::string name);

    Handle<Sprite> image_;
    AssetOperation load_;
};

/// Shows the value at `path` in the label beside it.
class TextMeshBinder final : public Component {
public:
    explicit TextMeshBinder(std::string source_path, std::string format = {})
        : path(std::move(source_path)), formatString(std::move(format)) {}

    const std::string path;
    const std::string formatString;

private:
    void OnFirstActivated() override;
};

/// Keeps the label beside it from breaking at spaces.
class NonBreakingSpaceTextComponent final : public Component {
    void OnLateUpdate() override;
};

}  // namespace vesk
