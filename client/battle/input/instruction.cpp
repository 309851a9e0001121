/*
 * Carries out what the command buttons start. The battle screen calls OnInit at the press, which
 * either sends at once or opens a target panel, and OnClickTarget when a unit is tapped. Finished
 * commands go back to the screen through the static helpers, which do nothing while there is no
 * screen.
 */
#include "client/battle/input/instruction.h"

#include "client/battle/input/battle_screen.h"
#include "client/battle/input/command_panel.h"
#include "client/net/game_manager.h"
#include "client/ui/notices/toast.h"
#include "shared/meta/rows/battles.h"
#include "shared/meta/rows/characters.h"

namespace vesk {

bool BattleInstruction::IsListed(std::string_view name) {
    return MetaTable<BattleInstructionObject>::ByName(name) != nullptr;
}

void BattleInstruction::SendAction(BattleCommand command) {
    if (战斗界面::Instance) 战斗界面::Instance->SendAction(std::move(command));
}

void BattleInstruction::ShowSelectTarget(const std::string& node, const std::string& title,
                                         const std::string& description) {
    if (战斗界面::Instance) 战斗界面::Instance->ShowSelectTargetNode(node, title, description);
}

void BI_物理攻击::OnInit() {
    ShowSelectTarget(BattleGraph::kAttackTarget, kName, "对敌人造成物理伤害");
}

// An attack missing from the table of commands is dropped without a message, though its target
// panel still opens.
void BI_物理攻击::Strike(const CombatSeat& seat) {
    if (IsListed(kName)) SendAction({kName, BattleInstructionType::普攻, seat});
}

void BI_技能::OnFirstActivated() {
    const auto& character = *GameManager::CharacterMeta;
    // Index 1 takes the first skill and 2 the second; any other index, or no character yet, leaves
    // SpellMeta null.
    if (character) SpellMeta = SkillIndex == 1 ? character->Skill1 : SkillIndex == 2 ? character->Skill2 : nullptr;
    if (!SpellMeta) return;
    if (视图_战斗_手动指令* panel = 视图_战斗_手动指令::Instance) {
        (SkillIndex == 1 ? panel->SpellName1 : panel->SpellName2) = SpellMeta->Name;
        (SkillIndex == 1 ? panel->SpellSprite1 : panel->SpellSprite2) = SpellMeta->Icon;
    }
    // The skill's button listens to this and takes over the name.
    SkillText = SpellMeta->Name;
}

void BI_技能::OnInit() {
    if (!SpellMeta) return LogDebug("请选择技能");
    ShowSelectTarget(BattleGraph::kAttackTarget, SpellMeta->Name, SpellMeta->Level1);
}

void BI_技能::OnClickTarget(const CombatSeat& seat) {
    if (!SpellMeta) return LogDebug("请选择技能");
    SendAction({SpellMeta->Name, BattleInstructionType::技能, seat, static_cast<uint8_t>(SpellMeta->Id)});
}

// Only a notice: nothing is sent and no target panel opens.
void BI_保护::OnInit() {
    视图_冒泡消息::ShowMessage("保护功能还在开发中");
}

}  // namespace vesk
