#pragma once

#include "client/battle/input/instruction.h"
#include "client/ui/screen.h"

namespace vesk {

/// A command's button: a press makes its instruction pending for its owner.
class BattleInstructionSetter final : public Bindable {
public:
    BattleInstructionSetter(BiOwner owner, Handle<BattleInstruction> instruction, std::string text, std::string icon);

    const BiOwner Owner;
    const Handle<BattleInstruction> BI;
    Property<std::string> Text, Icon;
    Button btn{this, "btn"};
};

/// The command buttons, for the character and then for the general.
class 视图_战斗_手动指令 final : public BaseViewModel<视图_战斗_手动指令> {
public:
    Property<std::string> SpellName1{this, "SpellName1"}, SpellName2{this, "SpellName2"};
    Property<std::string> SpellSprite1{this, "SpellSprite1"}, SpellSprite2{this, "SpellSprite2"};

    /// The most used first.
    ObservableList<BattleInstructionSetter> CharacterCommands{this, "CharacterCommands"};
    ObservableList<BattleInstructionSetter> GeneralCommands{this, "GeneralCommands"};
    /// Who was last asked for a command. Unlike the input stage, it holds while the panel fades.
    Property<BiOwner> Turn{this, "Turn"};
    Property<bool> GeneralsTurn{this, "GeneralsTurn"};

private:
    void OnStart() override;
    void AddSkill(uint8_t index, Property<std::string>& sprite);
};

}  // namespace vesk
