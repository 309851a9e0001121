#pragma once

#include "client/battle/units/seats.h"
#include "engine/binding/property.h"
#include "shared/meta/rows/spells.h"
#include "shared/model/object_id.h"
#include "shared/protocol/messages/battle.h"

// What the command buttons do. The two that open a list are in pickers.h.

namespace vesk {

struct BattleCommand {
    /// As auto mode shows it.
    std::string name;
    BattleInstructionType type{};
    Handle<const CombatSeat> seat = {};
    uint8_t skill_id = 0;
    int16_t prop_id = 0;
    ObjectId general_id = {};
};

/// A command from the press of its button until it is sent.
class BattleInstruction : public Component {
public:
    vesk::BiOwner BiOwner{};

    /// Its button was pressed.
    virtual void OnInit() = 0;
    /// A unit was tapped while it is pending.
    virtual void OnClickTarget(const CombatSeat&) {}

protected:
    /// Whether the table of commands has this one. Most are not sent otherwise.
    static bool IsListed(std::string_view name);
    static void SendAction(BattleCommand command);
    static void ShowSelectTarget(const std::string& node, const std::string& title, const std::string& description);
};

/// The plain attack.
class BI_物理攻击 final : public BattleInstruction {
public:
    static constexpr const char* kName = "物理攻击";

    /// Also what a tap does when nothing is pending.
    static void Strike(const CombatSeat& seat);

    void OnInit() override;
    void OnClickTarget(const CombatSeat& seat) override { Strike(seat); }
};

/// One of the two skills of the character's class.
class BI_技能 final : public BattleInstruction {
public:
    explicit BI_技能(uint8_t skill_index) : SkillIndex(skill_index) {}

    /// 1 or 2.
    const uint8_t SkillIndex;
    Property<std::string> SkillText{this, "SkillText"};
    MetaRow<SpellObject> SpellMeta;

    void OnInit() override;
    void OnClickTarget(const CombatSeat& seat) override;

private:
    void OnFirstActivated() override;
};

/// A command that needs no target, and is sent at the press.
template <BattleInstructionType kType>
class InstantInstruction final : public BattleInstruction {
public:
    void OnInit() override {
        const std::string name = Format("{0}", kType);
        if (kType == BattleInstructionType::逃跑 || IsListed(name)) SendAction({name, kType});
    }
};

/// Recall, defend and flee.
using BI_召还 = InstantInstruction<BattleInstructionType::召还>;
using BI_防御 = InstantInstruction<BattleInstructionType::防御>;
using BI_逃跑 = InstantInstruction<BattleInstructionType::逃跑>;

/// Protect, which no server takes yet.
class BI_保护 final : public BattleInstruction {
public:
    void OnInit() override;
};

}  // namespace vesk
