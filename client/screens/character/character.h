#pragma once

#include "client/items/rows/gain_row.h"
#include "client/items/tabs/equipment_slots.h"
#include "client/items/tabs/skills.h"
#include "client/items/tabs/skins.h"
#include "shared/codes/character_codes.h"
#include "shared/protocol/messages/character.h"
#include "shared/protocol/messages/hud.h"

namespace vesk {

/// The character screen: the hero's record, attributes, skills and talents, the five worn parts in one of three modes,
/// the skins, and the account's statistics.
class 视图_角色 final : public BaseViewModel<视图_角色> {
public:
    using PageTabCode = AnimalPageTab;

    Property<ObjectId> Id{this, "Id"};
    Property<int32_t> UserId{this, "UserId"}, PlayerId{this, "PlayerId"};
    Property<std::string> PlayerName{this, "PlayerName"}, PlayerTitle{this, "PlayerTitle"};
    Property<int32_t> CharacterType{this, "CharacterType"}, Level{this, "Level"};
    Property<uint8_t> Stage{this, "Stage"};
    /// The rebirths and the level, as "2转 30级", or "30级" before the first rebirth.
    Property<std::string> LevelText{this, "LevelText"};
    /// Rebirth is still open.
    Property<bool> ShowUpStage{this, "ShowUpStage"};
    Property<int64_t> Exp{this, "Exp"}, ExpMax{this, "ExpMax"};
    Property<float> ExpProgress{this, "ExpProgress"};
    Property<uint8_t> MapId{this, "MapId"}, X{this, "X"}, Y{this, "Y"};
    Property<int32_t> Hp{this, "Hp"}, HpMax{this, "HpMax"}, Mp{this, "Mp"}, MpMax{this, "MpMax"};
    Property<int32_t> Ap{this, "Ap"}, Sp{this, "Sp"}, Df{this, "Df"}, Mf{this, "Mf"};
    Property<float> HpProgress{this, "HpProgress"}, MpProgress{this, "MpProgress"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<std::string> Spell1Name{this, "Spell1Name"}, Spell1Desc{this, "Spell1Desc"};
    Property<std::string> Spell2Name{this, "Spell2Name"}, Spell2Desc{this, "Spell2Desc"};
    Property<RaceTypeCode> Race{this, "Race"};
    Property<int32_t> TotalPower{this, "TotalPower"}, PlayerPower{this, "PlayerPower"};

    // The statistics page.
    Property<int32_t> AdAmount{this, "AdAmount"}, BattleAmount{this, "BattleAmount"};
    Property<int32_t> MakeSpellAmount{this, "MakeSpellAmount"}, RefineAmount{this, "RefineAmount"};
    Property<int32_t> CheckUseAmount{this, "CheckUseAmount"}, MarketPayAmount{this, "MarketPayAmount"};
    Property<int32_t> MarketIncomeAmount{this, "MarketIncomeAmount"}, ShopCrystalAmount{this, "ShopCrystalAmount"};
    Property<std::string> CreatedAt{this, "CreatedAt"}, ServerName{this, "ServerName"};
    Property<std::string> FactionNationName{this, "FactionNationName"};

    /// Whether the titles screen exists, whose button the layout shows only then.
    Property<bool> HasTitles{this, "HasTitles"};
    /// Whether the skill introduction exists, which a skill's button opens.
    Property<bool> HasSkillIntro{this, "HasSkillIntro"};
    /// Whether the talent reroll screen exists, whose button the layout shows only then.
    Property<bool> HasTalentReroll{this, "HasTalentReroll"};
    Property<bool> HasUnsaved{this, "HasUnsaved"};
    Property<uint8_t> ActiveNumber{this, "ActiveNumber"};

    ObservableList<GainItemViewModel> GainList{this, "GainList"};

    // The pages, each with its own members.
    EquipmentSlots<CharacterEquipment> Equipment{*this};
    SkillsTab Skills{*this};
    /// Until the server describes a skin, the hero's own look.
    SkinsTab<CharacterSkins> Skins{*this, [this] { return *ModelName; }};

    Action 角色改名{this, "角色改名", &视图_角色::OnRename};
    Action 增加经验值{this, "增加经验值", &视图_角色::OnAddExperience};
    Action 称谓{this, "称谓", &视图_角色::OnTitles};
    Action 激活天赋1{this, "激活天赋1", [] { ActivateTalents(PlayerSpellSolutionType::方案1); }};
    Action 激活天赋2{this, "激活天赋2", [] { ActivateTalents(PlayerSpellSolutionType::方案2); }};
    Action 激活天赋3{this, "激活天赋3", [] { ActivateTalents(PlayerSpellSolutionType::方案3); }};
    Action 开始洗练{this, "开始洗练", [] { NetworkFactory::Send(request::角色_天赋_洗练{}); }};
    Action 开始洗练2{this, "开始洗练2", [] { NetworkFactory::Send(request::角色_天赋_洗练2{}); }};
    Action 开始洗练3{this, "开始洗练3", [] { NetworkFactory::Send(request::角色_天赋_洗练3{}); }};
    Action 保存新技能{this, "保存新技能", [] { NetworkFactory::Send(request::角色_天赋_保存{}); }};
    Action 保存新技能2{this, "保存新技能2", [] { NetworkFactory::Send(request::角色_天赋_保存2{}); }};
    Action 保存新技能3{this, "保存新技能3", [] { NetworkFactory::Send(request::角色_天赋_保存3{}); }};
    Action ClickPageTab{this, "ClickPageTab", [this](int32_t tab) { SetPageTab(tab); }};
    Action ClickAnimalPageTab{this, "ClickAnimalPageTab", [this](int32_t tab) { SetPageTab(tab); }};

private:
    void OnStart() override;
    void OnShowStart() override;
    void SetPageTab(int32_t tab);
    static void ActivateTalents(PlayerSpellSolutionType plan) {
        NetworkFactory::Send(request::角色_天赋_激活{.Plan = plan});
    }
    void OnRename();
    void OnAddExperience();
    void OnTitles();
    std::shared_ptr<AnimalSpellViewModel> FixSpell(const MetaRow<SpellObject>& skill);
    void SetAttributes(const CreatureAttribute& attributes);

    void 角色_详情(const push::角色_详情& push);
    void 角色_经验值(const push::角色_经验值& push);
    void On角色_血量更新(const push::角色_血量更新& push);
    void On角色_法量更新(const push::角色_法量更新& push);
    void On角色_统计数据(const push::角色_统计数据& push);

    /// Sent back with each show, so that the server can tell what the screen has seen. Before the first record, a
    /// time that no record has.
    DateTime updated_at_{1970, 1, 1};

    PushHandler detail_{this, &视图_角色::角色_详情};
    PushHandler experience_{this, &视图_角色::角色_经验值};
    PushHandler health_{this, &视图_角色::On角色_血量更新};
    PushHandler mana_{this, &视图_角色::On角色_法量更新};
    PushHandler statistics_{this, &视图_角色::On角色_统计数据};
};

}  // namespace vesk
