/*
 * Builds the button lists for the character and the general, and ties each button to the
 * instruction it starts. A press hands the instruction and the button's owner to the battle
 * screen, which keeps it pending and runs it. Input stage events set Turn, and GeneralsTurn
 * follows from it.
 */
#include "client/battle/input/command_panel.h"

#include "client/battle/input/battle_screen.h"
#include "client/battle/input/pickers.h"

namespace vesk {

BattleInstructionSetter::BattleInstructionSetter(BiOwner owner, Handle<BattleInstruction> instruction, std::string text,
                                                 std::string icon)
    : Owner(owner),
      BI(std::move(instruction)),
      Text(this, "Text", std::move(text)),
      Icon(this, "Icon", std::move(icon)) {
    // The press does nothing while there is no battle screen or no instruction behind the button.
    btn.Clicked.Listen(this, [this] {
        if (战斗界面::Instance && BI) 战斗界面::Instance->SetBI(*BI, Owner);
    });
}

void 视图_战斗_手动指令::OnStart() {
    Turn.Bind(this, [this](BiOwner owner) { GeneralsTurn = owner == BiOwner::武将; });
    using enum BiOwner;
    // With two owners, both buttons share one instruction component. That is why the owner belongs
    // to the button and is passed along at each press.
    const auto add = [this](std::initializer_list<BiOwner> owners, BattleInstruction* instruction, const char* text,
                            const char* icon) {
        for (const BiOwner owner : owners) {
            (owner == 人物 ? CharacterCommands : GeneralCommands).Emplace(owner, instruction, text, icon);
        }
    };
    // The calls from here on set the order of the buttons in both lists.
    add({人物, 武将}, &Object().Add<BI_物理攻击>(), "攻击", "art/ui/attack.svg");
    AddSkill(1, SpellSprite1);
    AddSkill(2, SpellSprite2);
    add({人物, 武将}, BI_道具::Instance, "道具", "art/ui/item.svg");
    add({人物, 武将}, &Object().Add<BI_防御>(), "防御", "art/ui/defend.svg");
    add({武将}, &Object().Add<BI_保护>(), "保护", "技能_盾");
    add({人物}, BI_召唤::Instance, "召唤", "art/ui/summon.svg");
    add({人物}, &Object().Add<BI_召还>(), "召还", "art/ui/recall.svg");
    add({人物}, &Object().Add<BI_逃跑>(), "逃跑", "art/ui/flee.svg");

    Messages::Listen<BattleInputStageEvent>(this, [this](const BattleInputStageEvent& event) {
        if (event.Stage != InputStageTypeCode::Ready) Turn = event.Stage == InputStageTypeCode::Animal ? 武将 : 人物;
    });
}

// Skills go only into the character's list. The button starts with a general label and icon, and
// takes the real ones when the skill component fills SkillText and the panel's SpellSprite for its
// index.
void 视图_战斗_手动指令::AddSkill(uint8_t index, Property<std::string>& sprite) {
    BI_技能& skill = Object().Add<BI_技能>(index);
    BattleInstructionSetter* button = CharacterCommands.Emplace(BiOwner::人物, skill, "技能", "art/ui/skill.svg").get();
    skill.SkillText.Listen(button, [button](const std::string& name) { button->Text = name; });
    sprite.Listen(button, [button](const std::string& icon) { button->Icon = icon; });
}

}  // namespace vesk
