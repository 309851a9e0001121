#pragma once

namespace vesk {

/// Opens the skill introduction on the skill in `UiState::SelectedAnimalSpell`, making its view if need be.
void ShowSkillIntroduction();

}  // namespace vesk
