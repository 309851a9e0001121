#pragma once

#include "sandbox/feature.h"

// Stamina: what taking part in an activity costs. It comes back slowly with time, up to a cap.

namespace vesk::sandbox {

/// What one entry into an activity that charges it costs.
constexpr int32_t kStaminaPerEntry = 5;

/// Marks an activity of the table as one whose entries cost stamina, for the list of activities to say so.
void ChargesStamina(const std::string& activity);
bool CostsStamina(const std::string& activity);

/// Takes one entry's stamina, after crediting what time has brought back. When there is too little it refuses, and
/// the client is told to offer where more comes from.
void SpendStamina(Player& player);
/// All the stamina that the character has ever spent on activities.
int64_t StaminaSpent(Player& player);

}  // namespace vesk::sandbox
