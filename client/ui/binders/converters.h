#pragma once

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace vesk {

/// Sprites by name. A sprite is the catalogue's key of a picture, and its name is that of the file.
class SpriteSet {
public:
    SpriteSet() = default;
    /// Of two with one name the first is kept.
    explicit SpriteSet(const std::vector<std::string>& sprites);

    static std::string NameOf(std::string_view sprite);
    const std::string* Find(const std::string& name) const;

private:
    std::unordered_map<std::string, std::string> sprites_;
};

/// Turns an icon's name into its sprite, for layouts.
class IconConverter final : public Component {
public:
    static inline Handle<IconConverter> Instance;
    static inline Static<vesk::SpriteSet> SpriteSet;

    std::string converterName = "SpriteNameConverter";
    std::string nullSprite = "Address/Avatar/null.png";
    std::string emptySprite = "Address/Avatar/empty.png";
    std::string missingSprite = "Address/Avatar/missing.png";

    static void SetSpriteSet(vesk::SpriteSet sprite_set) { SpriteSet = std::move(sprite_set); }

    BoundValue Convert(const BoundValue& name) const;
    BoundValue ConvertBack(const BoundValue& sprite) const;

private:
    void OnCreated() override;
};

/// Turns a stage of rebirth into its colour, for layouts.
class StageColorConverter final : public Component {
public:
    Color Stage1{0x00, 0xFF, 0x06};
    Color Stage2{0xD1, 0x85, 0x00};
    Color Stage3{0x00, 0xFF, 0xFC};

    BoundValue Convert(const BoundValue& stage) const;
    BoundValue ConvertBack(const BoundValue&) const { return int64_t{1}; }

private:
    void OnCreated() override;
};

}  // namespace vesk
