// The character screen: worn equipment, statistics, skins, renaming and the items that the character uses.

#include "shared/protocol/messages/character.h"

#include "sandbox/core/realms.h"
#include "sandbox/features/battle/live.h"
#include "sandbox/features/character.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/purse.h"
#include "sandbox/features/world.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/skins.h"
#include "shared/protocol/messages/items.h"
#include "shared/protocol/messages/world.h"

namespace vesk::sandbox {
namespace {

constexpr size_t kLongestName = 12;

/// What the statistics page counts.
struct Deeds {
    static constexpr auto kSavedAs = "deeds";
    int32_t battles = 0;
    /// Of divine weapons and artifacts.
    int32_t refines = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Deeds, battles, refines)
};

/// The skins that the character has bought, by their item ids.
struct Wardrobe {
    static constexpr auto kSavedAs = "wardrobe";
    std::set<int16_t> owned;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Wardrobe, owned)
};

}  // namespace

void NoteRefine(Player& player) {
    ++player.State<Deeds>().refines;
}

Outfit OutfitOf(Player& player) {
    const Worn& worn = player.State<Worn>();
    return {.levels = worn.levels,
            .weapons = worn.weapons,
            .artifacts = worn.artifacts,
            .weapon_gains = worn.weapon_gains,
            .artifact_gains = worn.artifact_gains,
            .general = false,
            .level = player.level};
}

void SendWorn(Player& player) {
    const Worn& worn = player.State<Worn>();
    push::角色_装备_列表 list;
    for (size_t index = 0; index < worn.levels.size(); ++index) {
        list.Slots.push_back({.Part = static_cast<uint8_t>(index + 1),
                              .Level = worn.levels[index],
                              .SBPropTypeId = worn.weapons[index],
                              .XQPropTypeId = worn.artifacts[index],
                              .SBBind = worn.weapons[index] != 0,
                              .XQBind = worn.artifacts[index] != 0});
    }
    player.Push(list);
}

namespace {

void SendStatistics(Player& player) {
    const auto realm = std::ranges::find(Realms(), player.realm_id, &Realm::id);
    player.Push(push::角色_统计数据{.BattleAmount = player.State<Deeds>().battles,
                                    .RefineAmount = player.State<Deeds>().refines,
                                    .CreatedAt = player.created,
                                    .FactionNationName = EnumName(CountryOf(player)),
                                    .ServerName = realm != Realms().end() ? realm->name : ""});
}

/// The skins that the character's class may wear, in the table's order.
std::vector<MetaRow<SkinObject>> SkinsOf(const Player& player) {
    const auto character = MetaTable<CharacterObject>::ById(player.class_id);
    if (!character) return {};
    return MetaTable<SkinObject>::Where([&](const SkinObject& skin) {
        return skin.Enable && skin.Category == SkinCategory::角色皮肤 && skin.CharacterName == character->CharacterName;
    });
}

bool IsWorn(Player& player, const SkinObject& skin) {
    return skin.Model && player.State<Look>().model_id == skin.Model->Id;
}

void SendSkins(Player& player) {
    push::角色_皮肤列表 list;
    for (const auto& skin : SkinsOf(player)) {
        list.Skins.push_back({.SkinId = skin->PropTypeId,
                              .Price = skin->Price,
                              .Sprite = skin->Model ? skin->Model->IconPrefab : "",
                              .SkinName = skin->Name,
                              .Received = player.State<Wardrobe>().owned.contains(skin->PropTypeId),
                              .Active = IsWorn(player, *skin)});
    }
    player.Push(list);
}

MetaRow<SkinObject> SkinOf(const Player& player, int16_t id) {
    for (const auto& skin : SkinsOf(player))
        if (skin->PropTypeId == id) return skin;
    return {};
}

void DescribeSkin(Player& player, int16_t id) {
    // No skin is worn: the panel shows the class's own look.
    const auto skin = SkinOf(player, id);
    if (!skin) {
        const auto character = MetaTable<CharacterObject>::ById(player.class_id);
        return player.Push(
            push::角色_皮肤详情{{.SkinName = "本来面目",
                                 .ModelName = character && character->ModelMeta ? character->ModelMeta->Name : "",
                                 .Desc = "不穿皮肤时的样子",
                                 .Received = true,
                                 .Active = player.State<Look>().model_id == 0}});
    }
    player.Push(push::角色_皮肤详情{{.SkinId = skin->PropTypeId,
                                     .SkinName = skin->Name,
                                     .ModelName = skin->Model ? skin->Model->Name : "",
                                     .Desc = skin->Desc,
                                     .Price = skin->Price,
                                     .Received = player.State<Wardrobe>().owned.contains(skin->PropTypeId),
                                     .Active = IsWorn(player, *skin),
                                     .PvpGains = skin->PvpGains,
                                     .PveGains = skin->PveGains,
                                     .ListPrice = skin->ListPrice}});
}

void BuySkin(Player& player, int16_t id) {
    const SkinObject& skin = Need(SkinOf(player, id), "没有这款皮肤");
    Require(!player.State<Wardrobe>().owned.contains(skin.PropTypeId), "已经拥有这款皮肤");
    Pay(player, ToNumber(PropType::元宝), skin.Price, TransactionTypeCode::购买皮肤);
    player.State<Wardrobe>().owned.insert(skin.PropTypeId);
    Toast(player, Format("买下了皮肤「{0}」", skin.Name));
    // The detail marks the row too; a new list would select the skin that is worn again.
    DescribeSkin(player, id);
}

void WearSkin(Player& player, int16_t id) {
    const SkinObject& skin = Need(SkinOf(player, id), "没有这款皮肤");
    Require(player.State<Wardrobe>().owned.contains(skin.PropTypeId), "还没有买下这款皮肤");
    Require(skin.Model != nullptr, "这款皮肤没有模型");
    player.State<Look>().model_id = skin.Model->Id;
    player.Push(push::角色_皮肤更换成功{.ModelId = skin.Model->Id});
    RefreshAvatar(player);
    SendCharacter(player);
    // The list selects the skin that is worn, and the screen asks for its detail.
    SendSkins(player);
}

/// The gains of the skin that is worn count as the character's.
void DescribeGains(Player& player, push::角色_详情& record) {
    for (const auto& skin : SkinsOf(player))
        if (IsWorn(player, *skin))
            record.Gains.insert(record.Gains.end(), skin->PvpGains.begin(), skin->PvpGains.end());
}

void ListUsable(Player& player, const request::道具_角色使用道具列表& request) {
    push::道具_角色使用道具列表 list;
    for (const Stack& stack : ItemsOf(player))
        if (stack.type == request.PropTypeId) list.Items.push_back({stack.id, stack.type, stack.amount});
    player.Push(list);
}

void Rename(Player& player, const request::角色_改名& request) {
    const std::string name{Trim(request.Name)};
    Require(!name.empty(), "名字不能为空");
    Require(TextLength(name) <= kLongestName, Format("名字最多{0}个字", kLongestName));
    Require(name != player.name, "新名字和现在的一样");
    const bool taken = std::ranges::any_of(Players(), [&](const Player& other) {
        return &other != &player && other.realm_id == player.realm_id && other.name == name;
    });
    Require(!taken, "这个名字已经有人用了");
    player.name = name;
    Toast(player, "改名成功");
    RefreshAvatar(player);
    SendCharacter(player);
}

const Feature character([] {
    OnRequest<request::角色_统计数据>(SendStatistics);
    OnRequest<request::角色_皮肤列表>(SendSkins);
    OnRequest([](Player& player, const request::角色_皮肤详情& request) { DescribeSkin(player, request.SkinId); });
    OnRequest([](Player& player, const request::角色_皮肤购买& request) { BuySkin(player, request.SkinId); });
    OnRequest([](Player& player, const request::角色_皮肤激活& request) { WearSkin(player, request.SkinId); });
    OnRequest(ListUsable);
    OnRequest(Rename);
    OnDescribeCharacter(DescribeGains);
    OnBattleEnd([](Player& player, const Challenge&, Outcome) { ++player.State<Deeds>().battles; });
});

}  // namespace
}  // namespace vesk::sandbox
