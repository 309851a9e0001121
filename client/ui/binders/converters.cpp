/*
 * Supplies the values that layouts show for icon names and rebirth stages. Each converter
 * component registers a bound Convert under a name when it is created, and bindings reach it by
 * that name. Icon names are looked up in a static sprite set, which other code fills through
 * SetSpriteSet.
 */
#include "client/ui/binders/converters.h"

#include "engine/binding/conversion.h"
#include "engine/binding/sources.h"
#include "engine/scene/scene_object.h"

namespace vesk {

SpriteSet::SpriteSet(const std::vector<std::string>& sprites) {
    for (const std::string& sprite : sprites) {
        // emplace leaves an existing entry alone, so a duplicate costs a warning and the earlier
        // sprite stays.
        if (!sprites_.emplace(NameOf(sprite), sprite).second)
            LogWarning("Sprite name {0} already exist.", NameOf(sprite));
    }
}

std::string SpriteSet::NameOf(std::string_view sprite) {
    // Drops directory and extension: "Icons/sword.png" becomes "sword", so equal file names in two
    // directories collide.
    return std::filesystem::path(sprite).stem();
}

const std::string* SpriteSet::Find(const std::string& name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

BoundValue IconConverter::Convert(const BoundValue& name) const {
    // Null is tested before the text is taken, which keeps its picture apart from that of an empty
    // name.
    if (std::holds_alternative<std::monostate>(name)) return nullSprite;
    const std::string text = BoundText(name);
    if (text.empty()) return emptySprite;
    const std::string* sprite = SpriteSet->Find(text);
    return sprite ? *sprite : missingSprite;
}

BoundValue IconConverter::ConvertBack(const BoundValue& sprite) const {
    return std::holds_alternative<std::monostate>(sprite) ? sprite : vesk::SpriteSet::NameOf(BoundText(sprite));
}

void IconConverter::OnCreated() {
    // A second instance goes before it registers, so the name stays bound to the first.
    if (Instance) return Object().Destroy();
    Instance = this;
    Converters::Add(converterName, this, std::bind_front(&IconConverter::Convert, this));
}

BoundValue StageColorConverter::Convert(const BoundValue& stage) const {
    const std::optional<double> number = BoundNumber(stage);
    // An empty optional equals neither 2 nor 3, so a value that is no number gets Stage1, as does
    // any other number.
    return number == 2 ? Stage2 : number == 3 ? Stage3 : Stage1;
}

void StageColorConverter::OnCreated() {
    Converters::Add(ClassName(), this, std::bind_front(&StageColorConverter::Convert, this));
}

}  // namespace vesk
