// Unreached: no way in the game opens the older character panel. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#include "client/screens/character/older/point_widgets.h"

namespace vesk {

ValueEditor::ValueEditor(std::string name, int32_t init_point, Handle<PlayerPointEditor> owner)
    : init_point_(init_point), current_point_(init_point), owner_(owner) {
    ElementName = std::move(name);
    AddButton.Clicked.Listen(this, [this] { Add(); });
    SubtractButton.Clicked.Listen(this, [this] { Subtract(); });
    Refresh();
}

void ValueEditor::Add() {
    if (!owner_ || owner_->FreePoint() <= 0) return;
    ++current_point_;
    owner_->FreePoint(owner_->FreePoint() - 1);
    Refresh();
}

void ValueEditor::Subtract() {
    if (!owner_ || current_point_ <= init_point_) return;
    --current_point_;
    owner_->FreePoint(owner_->FreePoint() + 1);
    Refresh();
}

void ValueEditor::Refresh() {
    PointText = Format("{0}", current_point_);
    ShowSubtract = init_point_ < current_point_;
}

void PlayerPointEditor1::OnFirstActivated() {
    if (!points_) return;
    points_->ValueChanged.Listen(this, [this](int32_t value) {
        Text = Format("{0}", value);
        ShowReset = value != init_point_;
    });
    BindingHelper::AddSource("PlayerPointEditor", *this);
}

}  // namespace vesk
