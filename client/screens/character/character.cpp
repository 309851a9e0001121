/*
 * Feeds the character screen from server pushes. Each showing requests the hero's record, the worn
 * equipment and the statistics, and the handlers copy the answers into bound properties. The full
 * record also rebuilds the fixed skills and the gains, while the narrower pushes for experience,
 * health and mana update only their own values and bar. Handlers store new values first and
 * compute the bars from them afterwards.
 */
#include "client/screens/character/character.h"

#include "client/items/rows/level_text.h"
#include "client/net/game_manager.h"
#include "client/screens/character/rename.h"
#include "client/screens/character/use_item.h"
#include "client/services/analytics.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/screens.h"
#include "client/ui/framework/view_loader.h"
#include "client/world/hud/attribute_tip.h"
#include "engine/platform/platform.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/models.h"

namespace vesk {
namespace {

constexpr int16_t kExperienceItem = 16;
// Screens of other folders, found by their views' names.
constexpr std::string_view kTitlesView = "称谓", kSkillIntroView = "武将技能介绍";

bool ViewExists(std::string_view name) {
    return Screens::ViewWithKey(ViewAddressKey({std::string(Screens::kCommonCategory), std::string(name)})) != nullptr;
}

/// A bar with no maximum is empty.
float Ratio(auto value, auto maximum) {
    // Both sides become floats before the division: 30 of 120 gives 0.25, where integers would
    // give 0.
    return maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum);
}

/// Announces a change of an attribute before it is stored. The hint says nothing of a first value.
void SetAnnounced(Property<int32_t>& property, int32_t value, const std::string& label) {
    视图_属性提升提示::ShowMessage(label, *property, value, /*percentage=*/false);
    property = value;
}

// The name is taken by value because the coroutine can suspend while the view's dependencies load,
// and by then the caller's string may be gone.
Routine LoadAndShow(std::string name, bool instant) {
    const std::string category(Screens::kCommonCategory);
    co_await UiDependencyLoader::LoadDependencyByViewName(category, name);
    Views::Show(category, name, instant);
}

}  // namespace

void 视图_角色::OnStart() {
    Equipment.Build();
    Skills.点击洗练技能按钮 = [] { GraphNodeLoader::LoadNode(nodes::角色技能洗练); };
    // Looked up once here; OnTitles relies on the flag and does nothing when the view is missing.
    HasTitles = ViewExists(kTitlesView);
    HasSkillIntro = ViewExists(kSkillIntroView);
}

void 视图_角色::OnShowStart() {
    NetworkFactory::Send(request::角色_详情{.UpdatedAt = updated_at_});
    NetworkFactory::Send(request::角色_装备_列表{.Since = updated_at_});
    NetworkFactory::Send(request::角色_统计数据{});
}

void 视图_角色::SetPageTab(int32_t tab) {
    const auto page = static_cast<PageTabCode>(tab);
    // The cast has already happened, so the original number is checked for range as well: with a
    // byte-wide enum, 256 would narrow to 0 and could pass as a member.
    if (tab >= 0 && tab <= UINT8_MAX && IsEnumMember(page)) Skills.PageTab = page;
}

void 视图_角色::OnRename() {
    视图_角色_改名::Show();
}

void 视图_角色::OnAddExperience() {
    视图_角色使用道具::Show(kExperienceItem);
}

void 视图_角色::OnTitles() {
    if (!HasTitles) return;
    GameManager::Run(LoadAndShow(std::string(kTitlesView), /*instant=*/false));
}

void 视图_角色::角色_详情(const push::角色_详情& push) {
    const auto character = MetaTable<CharacterObject>::ById(push.CharacterType);
    Id = push.Id;
    UserId = push.UserId;
    PlayerId = push.PlayerId;
    PlayerName = push.Name;
    GameManager::PlayerName = push.Name;
    // The pickers' titles name the hero as it is called now.
    if (!push.Name.empty()) HeroIdentity::HeroName = push.Name;
    CharacterType = push.CharacterType;
    Level = push.Level;
    Analytics::Get().SetLevel(push.Level);
    Stage = push.Stage;
    ShowUpStage = push.Stage <= 1;
    LevelText = LevelWithStage(push.Stage, push.Level);
    Exp = push.Exp;
    ExpMax = push.ExpMax;
    MapId = push.MapId;
    X = push.X;
    Y = push.Y;
    PlayerTitle = push.Title.empty() ? "未装备称谓" : push.Title;
    // A record without its attribute block leaves the attributes as they were.
    if (push.Attribute) SetAttributes(*push.Attribute);
    // Computed outside the attribute branch, so a record without attributes divides the values
    // kept from before.
    ExpProgress = Ratio(*Exp, *ExpMax);
    HpProgress = Ratio(*Hp, *HpMax);
    MpProgress = Ratio(*Mp, *MpMax);
    // A record without its time keeps the one that came before.
    if (push.UpdatedAt) updated_at_ = *push.UpdatedAt;

    Skills.FixSpells.Rebuild([&] {
        // Without a class row nothing is added, and the model name, skill texts and Race keep
        // their earlier values.
        if (!character) return;
        LogDebug("--- set model name id={0}", push.ModelId);
        const auto model = MetaTable<ModelObject>::ById(push.ModelId);
        // The record's own model comes first, then the class's model, then an empty name.
        ModelName = model ? model->Name : character->ModelMeta ? character->ModelMeta->Name : "";
        Spell1Name = character->Skill1 ? character->Skill1->Name : "";
        Spell2Name = character->Skill2 ? character->Skill2->Name : "";
        Spell1Desc = character->Skill1 ? character->Skill1->Level3 : "";
        Spell2Desc = character->Skill2 ? character->Skill2->Level3 : "";
        const auto first = FixSpell(character->Skill1), second = FixSpell(character->Skill2);
        Race = character->Race;
        const auto add = [this](const std::shared_ptr<AnimalSpellViewModel>& spell) {
            if (spell) Skills.FixSpells.Add(spell);
        };
        // Portrait lists one skill, the first for 法师 and the second for the others; otherwise both
        // are listed. A 刺客 in portrait therefore gets the second skill and then leaves this block
        // with Race set to 战士.
        if (IsPortrait()) {
            add(Race != RaceTypeCode::法师 ? second : first);
        } else {
            add(first);
            add(second);
        }
        if (Race == RaceTypeCode::刺客) Race = RaceTypeCode::战士;
    });
    TotalPower = push.TotalPower;
    PlayerPower = push.PlayerPower;
    GainList.Assign(GainRows(push.Gains));
    Skills.ShowRandomSpells(push.RandomSpells);
}

std::shared_ptr<AnimalSpellViewModel> 视图_角色::FixSpell(const MetaRow<SpellObject>& skill) {
    // A class row without one of its skills lists the other alone.
    if (!skill) return nullptr;
    return Skills.SpellRow(static_cast<uint8_t>(skill->Id), 5, /*show_level=*/false);
}

// SetAnnounced needs the old value still in the property, so it takes the place of a plain
// assignment for Ap, Sp and HpMax; the others change without a hint. The bars are left to the
// caller.
void 视图_角色::SetAttributes(const CreatureAttribute& attributes) {
    SetAnnounced(Ap, attributes.Ap, "<color=orange>角色</color>伤害");
    SetAnnounced(Sp, attributes.Sp, "<color=orange>角色</color>速度");
    Hp = attributes.Hp;
    SetAnnounced(HpMax, attributes.HpMax, "<color=orange>角色</color>血量");
    Mp = attributes.Mp;
    MpMax = attributes.MpMax;
    Df = attributes.Df;
    Mf = attributes.Mf;
}

void 视图_角色::角色_经验值(const push::角色_经验值& push) {
    Exp = push.Exp;
    ExpMax = push.ExpMax;
    ExpProgress = Ratio(*Exp, *ExpMax);
}

void 视图_角色::On角色_血量更新(const push::角色_血量更新& push) {
    Hp = push.Hp;
    SetAnnounced(HpMax, push.HpMax, "<color=orange>角色</color>血量");
    // Both values are stored by now: if 50 of 100 becomes 50 of 200, the bar falls from 0.5 to
    // 0.25.
    HpProgress = Ratio(*Hp, *HpMax);
}

void 视图_角色::On角色_法量更新(const push::角色_法量更新& push) {
    Mp = push.Mp;
    MpMax = push.MpMax;
    MpProgress = Ratio(*Mp, *MpMax);
}

void 视图_角色::On角色_统计数据(const push::角色_统计数据& push) {
    AdAmount = push.AdAmount;
    BattleAmount = push.BattleAmount;
    MakeSpellAmount = push.MakeSpellAmount;
    RefineAmount = push.RefineAmount;
    // The single M and d drop leading zeros, so month 3, day 5 ends in 3/5.
    CreatedAt = push.CreatedAt.ToString("yyyy/M/d");
    CheckUseAmount = push.CheckUseAmount;
    MarketPayAmount = push.MarketPayAmount;
    MarketIncomeAmount = push.MarketIncomeAmount;
    FactionNationName = push.FactionNationName;
    ServerName = push.ServerName;
    ShopCrystalAmount = push.ShopCrystalAmount;
}

}  // namespace vesk
