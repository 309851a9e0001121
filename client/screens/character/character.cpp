#include "client/screens/character/character.h"

#include "client/items/general_bag.h"
#include "client/items/instance_dialog.h"
#include "client/items/rows/ui_state.h"
#include "client/items/skill_introduction.h"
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
constexpr NodeId kTalentReroll{"角色", "技能洗练"};
// Screens of other folders, found by their views' names.
constexpr std::string_view kTitlesView = "称谓", kSkillIntroView = "武将技能介绍";

bool ViewExists(std::string_view name) {
    return Screens::ViewWithKey(ViewAddressKey({std::string(Screens::kCommonCategory), std::string(name)})) != nullptr;
}

/// A bar with no maximum is empty.
float Ratio(auto value, auto maximum) {
    return maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum);
}

/// Announces a change of an attribute before it is stored. The hint says nothing of a first value.
void SetAnnounced(Property<int32_t>& property, int32_t value, const std::string& label) {
    视图_属性提升提示::ShowMessage(label, *property, value, /*percentage=*/false);
    property = value;
}

Routine LoadAndShow(std::string name, bool instant) {
    const std::string category(Screens::kCommonCategory);
    co_await UiDependencyLoader::LoadDependencyByViewName(category, name);
    Views::Show(category, name, instant);
}

}  // namespace

void 视图_角色::OnStart() {
    EquipmentList.Clear();
    std::shared_ptr<EquipmentItemViewModel>* const parts[] = {&武器, &项链, &衣服, &护腿, &靴子};
    for (uint8_t part = 1; auto* const slot : parts) {
        auto row = EquipmentList.Emplace(static_cast<EquipmentPartTypeCode>(part++));
        row->ClickCommand = [this, &row = *row] { OnClickEquipment(row); };
        *slot = row;
    }
    切换普通装备按钮 = [this] { 切换装备类型(EquipmentTypeCode::普通装备); };
    切换神兵按钮 = [this] { 切换装备类型(EquipmentTypeCode::神兵); };
    切换仙器按钮 = [this] { 切换装备类型(EquipmentTypeCode::仙器); };
    切换属性按钮 = [this] { PageTab = PageTabCode::属性; };
    切换天赋技能按钮 = [this] { PageTab = PageTabCode::天赋技能; };
    切换洗练技能按钮 = [this] { PageTab = PageTabCode::洗练技能; };
    点击洗练技能按钮 = [] { GraphNodeLoader::LoadNode(kTalentReroll); };
    BuySkinCommand = [this] { OnClickBuySkinCommand(); };
    ActiveSkinCommand = [this] { OnClickActiveSkinCommand(); };
    HasTitles = ViewExists(kTitlesView);
    HasSkillIntro = ViewExists(kSkillIntroView);
}

void 视图_角色::OnShowStart() {
    NetworkFactory::Send(request::角色_详情{.UpdatedAt = _updatedAt});
    NetworkFactory::Send(request::角色_装备_列表{.Since = _updatedAt});
    NetworkFactory::Send(request::角色_统计数据{});
}

void 视图_角色::SetPageTab(int32_t tab) {
    const auto page = static_cast<PageTabCode>(tab);
    if (tab >= 0 && tab <= UINT8_MAX && IsEnumMember(page)) PageTab = page;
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
    Exp = push.Exp;
    ExpMax = push.ExpMax;
    MapId = push.MapId;
    X = push.X;
    Y = push.Y;
    PlayerTitle = push.Title.empty() ? "未装备称谓" : push.Title;
    // A record without its attribute block leaves the attributes as they were.
    if (push.Attribute) SetAttributes(*push.Attribute);
    ExpProgress = Ratio(*Exp, *ExpMax);
    HpProgress = Ratio(*Hp, *HpMax);
    MpProgress = Ratio(*Mp, *MpMax);
    // A record without its time keeps the one that came before.
    if (push.UpdatedAt) _updatedAt = *push.UpdatedAt;

    FixSpells.Rebuild([&] {
        if (!character) return;
        LogDebug("--- set model name id={0}", push.ModelId);
        const auto model = MetaTable<ModelObject>::ById(push.ModelId);
        ModelName = model ? model->Name : character->ModelMeta ? character->ModelMeta->Name : "";
        Spell1Name = character->Skill1 ? character->Skill1->Name : "";
        Spell2Name = character->Skill2 ? character->Skill2->Name : "";
        Spell1Desc = character->Skill1 ? character->Skill1->Level3 : "";
        Spell2Desc = character->Skill2 ? character->Skill2->Level3 : "";
        const auto first = FixSpell(character->Skill1), second = FixSpell(character->Skill2);
        Race = character->Race;
        const auto add = [this](const std::shared_ptr<AnimalSpellViewModel>& spell) {
            if (spell) FixSpells.Add(spell);
        };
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
    RandomSpells.Rebuild([&] {
        for (const ByteItem& item : push.RandomSpells) {
            if (!MetaTable<SpellObject>::ById(item.Id)) continue;
            auto spell = std::make_shared<AnimalSpellViewModel>(item.Id);
            spell->Level = item.V;
            spell->ShowLevel = true;
            spell->UpdateSpellDesc();
            spell->ClickCommand = [this, weak = std::weak_ptr(spell)] { OnClickSpell(weak.lock()); };
            RandomSpells.Add(spell);
        }
    });
}

std::shared_ptr<AnimalSpellViewModel> 视图_角色::FixSpell(const MetaRow<SpellObject>& skill) {
    // A class row without one of its skills lists the other alone.
    if (!skill) return nullptr;
    auto spell = std::make_shared<AnimalSpellViewModel>(static_cast<uint8_t>(skill->Id));
    spell->Level = 5;
    spell->ShowLevel = false;
    spell->UpdateSpellDesc();
    spell->ClickCommand = [this, weak = std::weak_ptr(spell)] { OnClickSpell(weak.lock()); };
    return spell;
}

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
    CreatedAt = push.CreatedAt.ToString("yyyy/M/d");
    CheckUseAmount = push.CheckUseAmount;
    MarketPayAmount = push.MarketPayAmount;
    MarketIncomeAmount = push.MarketIncomeAmount;
    FactionNationName = push.FactionNationName;
    ServerName = push.ServerName;
    ShopCrystalAmount = push.ShopCrystalAmount;
}

void 视图_角色::角色_装备_列表(const push::角色_装备_列表& push) {
    ShowEquipmentSlots(EquipmentList, push.Slots, EquipmentType);
}

void 视图_角色::切换装备类型(EquipmentTypeCode type) {
    EquipmentType = type;
    for (const auto& row : EquipmentList) row->显示装备(type);
    ListTreasureLinks(TreasureLinkList, type);
}

void 视图_角色::OnClickEquipment(EquipmentItemViewModel& row) {
    using enum EquipmentTypeCode;
    UiState::SelectedPlayerEquipment = row.Meta;
    const EquipmentTypeCode mode = EquipmentType;
    if (mode != 神兵 && mode != 仙器) return GraphNodeLoader::LoadNode("角色", "角色装备升级");
    const EquipmentPartTypeCode part = row.Part;
    if (mode == 神兵 ? *row.HasSB : *row.HasXQ) {
        const int32_t item =
            mode == 神兵 ? (row.sbMeta ? row.sbMeta->PropTypeId : 0) : (row.xqMeta ? row.xqMeta->PropTypeId : 0);
        视图_道具实例详情::显示静态道具(MetaTable<PropObject>::ById(item), /*show_menu=*/true);
        if (视图_道具实例详情::Instance) {
            视图_道具实例详情& dialog = *视图_道具实例详情::Instance;
            dialog.ShowDrop = false;
            dialog.卸下Action = [mode](EquipmentPartTypeCode worn) {
                if (!Instance) return;
                mode == 神兵 ? Instance->卸下神兵(worn) : Instance->卸下仙器(worn);
            };
        }
        NetworkFactory::Send(request::角色_查看已装备详情{{.Part = part, .EquipmentType = mode}});
        return;
    }
    // The hero's name is the player's, shown as it stands.
    const std::string title1 = "角色<color=orange>" + Literal(*HeroIdentity::HeroName) + "</color>可用的";
    const std::string title2 =
        "<color=orange>" + EnumName(mode) + "</color> <color=orange>" + EnumName(part) + "</color>";
    视图_武将背包::Show(title1, title2, mode, part, ObjectId::Empty);
}

void 视图_角色::卸下神兵(EquipmentPartTypeCode part) {
    NetworkFactory::Send(request::角色_神兵_卸下{.Part = part});
}

void 视图_角色::卸下仙器(EquipmentPartTypeCode part) {
    NetworkFactory::Send(request::角色_仙器_卸下{.Part = part});
}

void 视图_角色::OnClickSpell(const std::shared_ptr<AnimalSpellViewModel>& spell) {
    if (!spell) return;
    视图_武将技能介绍::Show(spell);
}

void 视图_角色::OnLoadPlayerSkinList() {
    SkinItem& skin = **CurrentSkin;
    skin.SkinName = "新皮肤1";
    skin.Price = 888;
    skin.Desc = "这里是这个皮肤的介绍和来源说明";
    skin.ModelName = *ModelName;  // until the server describes a skin, the hero's own look
    NetworkFactory::Send(request::角色_皮肤列表{});
}

void 视图_角色::On角色_皮肤列表(const push::角色_皮肤列表& push) {
    LogDebug("On角色_皮肤列表 收到了{0}个皮肤", push.Skins.size());
    auto selection = std::make_shared<SkinItem>();
    SkinItemList.Rebuild([&] {
        for (const SkinRow& row : push.Skins) {
            auto item = std::make_shared<SkinItem>();
            item->SkinId = row.SkinId;
            item->Price = row.Price;
            item->Sprite = row.Sprite;
            item->SkinName = row.SkinName;
            item->Received = row.Received;
            item->Active = row.Active;
            item->ClickCommand = [this, &item = *item] { OnClickSkinItem(item); };
            item->UpdateStatus();
            SkinItemList.Add(item);
            if (row.Active) selection = item;
        }
    });
    OnClickSkinItem(*selection);
}

void 视图_角色::OnClickSkinItem(SkinItem& item) {
    LogDebug("OnClickSkimItem:{0}", *item.SkinId);
    NetworkFactory::Send(request::角色_皮肤详情{.SkinId = item.SkinId});
    for (const auto& row : SkinItemList) row->Selected = false;
    item.Selected = true;
}

void 视图_角色::On角色_皮肤详情(const push::角色_皮肤详情& push) {
    LogDebug("On角色_皮肤详情:{0},{1},{2},{3},{4},{5}", push.SkinId, push.PvpGains.size(), push.PveGains.size(),
             push.ModelName, push.Received, push.Active);
    ShowSkinDetail(push, **CurrentSkin, SkinItemList, /*row_list_price=*/true);
}

void 视图_角色::OnClickBuySkinCommand() {
    NetworkFactory::Send(request::角色_皮肤购买{.SkinId = (*CurrentSkin)->SkinId});
    LogDebug("OperationEventCode.角色_皮肤购买={0}", *(*CurrentSkin)->SkinId);
}

void 视图_角色::OnClickActiveSkinCommand() {
    NetworkFactory::Send(request::角色_皮肤激活{.SkinId = (*CurrentSkin)->SkinId});
    LogDebug("OperationEventCode.角色_皮肤激活={0}", *(*CurrentSkin)->SkinId);
}

}  // namespace vesk
