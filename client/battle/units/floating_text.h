#pragma once

#include "engine/binding/property.h"
#include "engine/drawing/drawables.h"
#include "engine/motion/tween.h"

namespace vesk {

class BattleTextBinder;

/// Plain speech, a light swell, a heavy swell.
VESK_ENUM(ClientMessageStyle, uint8_t, 普通喊话 = 0, 轻度缩放 = 1, 重度缩放 = 2);

struct FloatingMessage {
    std::string text;
    ClientMessageStyle style{};
    Color color;
};

/// A number or a few words over a unit.
class HeaderMessageTextItemViewModel final : public Bindable {
public:
    explicit HeaderMessageTextItemViewModel(FloatingMessage message) : Message(std::move(message)) {}

    const FloatingMessage Message;
    std::function<void(HeaderMessageTextItemViewModel&)> OnAnimationFinished;
    Handle<BattleTextBinder> MyBinder;
};

/// Animates the item of its data context in the label beside it, and then lets the item go.
class BattleTextBinder final : public Component {
public:
    Handle<TextLabel> Text;

private:
    void OnFirstActivated() override;
    void Show(const FloatingMessage& message);
    void Finish();

    Handle<HeaderMessageTextItemViewModel> view_model_;
};

}  // namespace vesk
