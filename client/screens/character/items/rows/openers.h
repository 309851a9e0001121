#pragma once

#include <functional>
#include <string>

#include "shared/codes/item_codes.h"
#include "shared/model/object_id.h"

namespace vesk {

/// Pop-ups of the generals' folder that the character's screens open. That folder sets them as it registers its
/// screens; until it does, a call does nothing.
struct GeneralsOpeners {
    /// The bag picker for the divine weapons or artifacts of one part. The titles are rich text; the empty id is the
    /// character.
    using EquipmentPicker =
        std::function<void(const std::string& title1, const std::string& title2, EquipmentTypeCode mode,
                           EquipmentPartTypeCode part, const ObjectId& general)>;
    static inline EquipmentPicker ShowEquipmentPicker;

    static void OpenEquipmentPicker(const std::string& title1, const std::string& title2, EquipmentTypeCode mode,
                                    EquipmentPartTypeCode part, const ObjectId& general) {
        if (ShowEquipmentPicker) ShowEquipmentPicker(title1, title2, mode, part, general);
    }
};

}  // namespace vesk
