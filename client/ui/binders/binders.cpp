/*
 * Connects bound values to the widgets on the same object. `ImageBinder` turns a name into an
 * asset key and loads it, `TextMeshBinder` formats a value into a label, and the last component
 * swaps plain spaces for non-breaking ones.
 */
#include "client/ui/binders/binders.h"

#include "client/net/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/binding/data_context.h"
#include "foundation/text/strings.h"

namespace vesk {

void ImageBinder::OnFirstActivated() {
    image_ = Object().Get<Sprite>();
    if (!image_) return LogError("Require Image Component");
    // Invisible until `LoadSprite` has a picture to show.
    image_->Alpha = 0;
    BindPath(*this, path, [this](const BoundValue& name) { SetSprite(BoundText(name)); });
}

void ImageBinder::SetSprite(const std::string& name) {
    // On the session, so that hiding the image does not stop the load.
    if (!name.empty()) GameManager::Run(LoadSprite(name));
}

Routine ImageBinder::LoadSprite(std::string name) {
    // Lets go of the previous picture's load before looking for the new one, even if no key is
    // then found.
    load_.Release();
    const std::vector<std::string>& keys = GameManager::AddressKeyList;
    // The slash and the extension make the match whole: "7" finds ".../7.png" but not
    // ".../17.png".
    const auto found = std::ranges::find_if(keys, [file = "/" + name + ".png"](const std::string& key) {
        return Contains(key, "Avatar") && Contains(key, file);
    });
    if (found == keys.end()) {
        LogDebug("test888 not found image {0}", name);
        co_return;
    }
    const std::string key = *found;
    load_ = Assets::LoadBytes(key);
    // The routine isn't stopped with the binder's object being hidden, so the image is checked
    // again after the wait.
    if (!co_await load_ || !image_) co_return;
    image_->Picture = key;
    image_->Alpha = 1;
}

void TextMeshBinder::OnFirstActivated() {
    const Handle<TextLabel> label = Object().Get<TextLabel>();
    if (!label) return LogError("Require Text Component");
    BindPath(*this, path, [this, label](const BoundValue& value) {
        const auto* real = std::get_if<double>(&value);
        const auto* whole = std::get_if<int64_t>(&value);
        // Numbers stay numbers, so that `formatString` can apply numeric formats; anything else is
        // passed as text.
        const FormatArgument argument = real    ? FormatArgument(*real)
                                        : whole ? FormatArgument(*whole)
                                                : BoundText(value);
        if (label)
            label->Text =
                formatString.empty() ? argument.Text() : Format(FormatString::Trusted(formatString), argument);
    });
}

void NonBreakingSpaceTextComponent::OnLateUpdate() {
    TextLabel* label = Object().Get<TextLabel>();
    // Runs each frame, but after a replacement no plain space is left, so the label is written
    // again only when new text brings one.
    if (label && Contains(label->Text, " ")) label->Text = ReplaceAll(label->Text, " ", "\u00A0");
}

}  // namespace vesk
