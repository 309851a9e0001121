/*
 * Registers the battle's skill effects, adds the battlefield to the world scene and then registers
 * the command input.
 */
#include "client/battle/register.h"

#include "client/battle/behaviours/skill_effects.h"
#include "client/battle/flow/battlefield.h"
#include "client/battle/input/register.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterBattle() {
    RegisterSkillEffects();
    Screens::AddToScene(Stage::World, AddBattlefield);
    RegisterBattleInput();
}

}  // namespace vesk
