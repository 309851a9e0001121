// Unreached: no scene of the game holds the older overlay's pieces. They stay unused, beside the live code, and are no
// pattern for new code (docs/architecture.md).
#pragma once

#include "client/ui/screen.h"
#include "shared/model/generals.h"

// Pieces of the older overlay. No scene holds them at present.

namespace vesk {

struct HeroPathReachedEvent;

/// A portrait with a level and two bars.
template <class T>
class UnitHudViewModel : public Singleton<T> {
public:
    Property<int32_t> Level{this, "Level"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<float> HpBar{this, "HpBar", 0.8f};
    Property<float> MpBar{this, "MpBar", 0.5f};

private:
    void OnCreated() override {
        Singleton<T>::OnCreated();
        BindingHelper::AddSource(this->ClassName(), *this);
    }
};

class PlayerHudViewModel final : public UnitHudViewModel<PlayerHudViewModel> {};

class AnimalHudViewModel final : public UnitHudViewModel<AnimalHudViewModel> {
public:
    /// The general on show.
    std::optional<AnimalEntity> Model;
};

/// Hides the sign that the hero is finding its way, once it has arrived or a battle starts.
class PathFindingViewModel final : public Component {
    void OnFirstActivated() override { view_ = Views::Find("path finding"); }
    void Hide();

    Handle<UiView> view_;
    MessageHandler<HeroPathReachedEvent> reached_{this, &PathFindingViewModel::Hide};
    MessageHandler<BattleStartMessage> battle_start_{this, &PathFindingViewModel::Hide};
};

}  // namespace vesk
