/*
 * Plays one floating message in the label beside the component. The first activation takes the
 * message from the data context, Show queues its animation, and Finish blanks the label and
 * reports the end.
 */
#include "client/battle/units/floating_text.h"

#include "engine/binding/data_context.h"

namespace vesk {

void BattleTextBinder::OnFirstActivated() {
    Text = Object().Get<TextLabel>();
    if (!Text) return LogError("Require Text Component");
    view_model_ = DataContext::SourceOf<HeaderMessageTextItemViewModel>(Object());
    if (!view_model_) return;
    view_model_->MyBinder = this;
    Show(view_model_->Message);
}

void BattleTextBinder::Show(const FloatingMessage& message) {
    Text->Text = message.text;
    Text->Tint = message.color;
    // Comes after the tint, which would otherwise bring its own alpha along.
    Text->Tint.a = 255;

    Tween sequence(*this);
    const auto swell = [&](float peak, float rest) {
        sequence.Scale(Object(), Vec3(peak), 0.3f).Scale(Object(), Vec3(rest), 0.3f);
    };
    if (message.style == ClientMessageStyle::重度缩放) {
        swell(3.5f, 2.5f);
    } else if (message.style == ClientMessageStyle::轻度缩放) {
        swell(2.5f, 2);
    } else {
        sequence.Run(3, [this](float share) { Text->Alpha = 1 - share / 2; }, Ease::InQuad);
    }
    sequence.Call([this] { Finish(); });
}

void BattleTextBinder::Finish() {
    Text->Alpha = 0;
    Text->Text.clear();
    // Stays last, because the callback may take the item off its list and so end its life.
    if (view_model_ && view_model_->OnAnimationFinished) view_model_->OnAnimationFinished(*view_model_);
}

}  // namespace vesk
