#pragma once

#include "engine/core/statics.h"
#include "shared/meta/meta_table.h"
#include "shared/model/object_id.h"

namespace vesk {

struct AnimalItemViewModel;
struct AnimalSpellViewModel;
struct EquipmentObject;

/// What a screen has selected, for the screen that it opens next. A row stays here after its list has dropped it.
struct UiState {
    static inline Static<std::shared_ptr<AnimalItemViewModel>> SelectedAnimal;
    static inline Static<MetaRow<EquipmentObject>> SelectedAnimalEquipment, SelectedPlayerEquipment;
    static inline Static<std::shared_ptr<AnimalSpellViewModel>> SelectedAnimalSpell;
    static inline Static<ObjectId> SelectedPropId;
};

}  // namespace vesk
