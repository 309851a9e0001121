#pragma once

namespace vesk {

/// The battle's overlay, and the graph of its commands.
void RegisterBattleInput();

}  // namespace vesk
