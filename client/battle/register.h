#pragma once

namespace vesk {

/// The battlefield, its effects and the battle's overlay. It comes after the world's registration, whose camera the
/// field follows.
void RegisterBattle();

}  // namespace vesk
