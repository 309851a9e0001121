#pragma once

namespace vesk {

/// The screens of a general's equipment.
void RegisterGeneralEquipment();

}  // namespace vesk
