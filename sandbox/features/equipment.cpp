#include "shared/protocol/messages/equipment.h"

#include <array>

#include "sandbox/feature.h"
#include "sandbox/features/character.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/purse.h"
#include "shared/meta/rows/equipment.h"
#include "shared/protocol/messages/items.h"

// The plain equipment of the character and of its generals: upgrades paid in silver and materials, and a refine state
// that is fixed by part and level.

namespace vesk::sandbox {
namespace {

constexpr auto kSilver = static_cast<int16_t>(PropType::银币);

/// The part whose detail was asked for last; the refine state that follows a list is that part's. Not saved.
struct EquipmentFocus {
    uint8_t part = 1;
};

/// Whose pieces a request means: the general's or the character's, with what differs between them.
struct Wearer {
    std::array<uint8_t, 5>& parts;
    bool general;

    const std::vector<RandomEquipRequirementItem>& Props(const EquipmentObject& row) const {
        return general ? row.AnimalLevelUpProps : row.PlayerLevelUpProps;
    }
    int32_t Price(const EquipmentObject& row) const {
        return general ? row.AnimalLevelUpPrice : row.PlayerLevelUpPrice;
    }
};

Wearer GeneralWearer(Player& player) {
    return {ShownGeneral(player).parts, true};
}
Wearer CharacterWearer(Player& player) {
    return {player.State<Worn>().levels, false};
}

uint8_t& LevelOf(Wearer wearer, uint8_t part) {
    Require(part >= 1 && part <= wearer.parts.size(), "没有这个部位");
    return wearer.parts[part - 1];
}

/// The material of each quality.
int16_t MaterialOf(QualityTypeCode quality) {
    switch (quality) {
        case QualityTypeCode::白色:
            return 170;
        case QualityTypeCode::蓝色:
            return 171;
        case QualityTypeCode::红色:
            return 172;
        default:
            return 173;
    }
}

/// What the next level costs; nothing at the top.
std::vector<PropRequirementItem> Requirements(Player& player, Wearer wearer, const EquipmentObject& row) {
    std::vector<PropRequirementItem> props;
    if (!EquipmentObject::Find(row.Part, row.Level + 1)) return props;
    for (const RandomEquipRequirementItem& need : wearer.Props(row)) {
        const int16_t material = MaterialOf(need.Quality);
        props.push_back(
            {.PropTypeId = material, .RequirementAmount = need.Min, .RealAmount = CountItems(player, material)});
    }
    return props;
}

template <class Push>
void SendRequirement(Player& player, Wearer wearer, uint8_t part) {
    const auto row = EquipmentObject::Find(static_cast<EquipmentPartTypeCode>(part), LevelOf(wearer, part));
    Push push{{.RealGold = static_cast<int32_t>(std::min<int64_t>(BalanceOf(player, kSilver), INT32_MAX))}};
    if (row && EquipmentObject::Find(row->Part, row->Level + 1)) {
        push.TargetGold = wearer.Price(*row);
        push.Props = Requirements(player, wearer, *row);
    }
    player.Push(push);
}

/// One level up, paid for; refuses at the top or short of silver or materials.
void UpgradeOnce(Player& player, Wearer wearer, uint8_t part) {
    uint8_t& level = LevelOf(wearer, part);
    const auto row = Need(EquipmentObject::Find(static_cast<EquipmentPartTypeCode>(part), level), "没有这件装备");
    Require(EquipmentObject::Find(row.Part, level + 1) != nullptr, "已是最高等级");
    const auto props = Requirements(player, wearer, row);
    for (const PropRequirementItem& prop : props) Require(prop.RealAmount >= prop.RequirementAmount, "材料不足");
    Pay(player, kSilver, wearer.Price(row));
    for (const PropRequirementItem& prop : props) TakeItems(player, prop.PropTypeId, prop.RequirementAmount);
    ++level;
}

/// Up to ten levels, as far as the purse and the bag reach; the first must succeed.
void UpgradeTen(Player& player, Wearer wearer, uint8_t part) {
    UpgradeOnce(player, wearer, part);
    for (int step = 1; step < 10; ++step) {
        try {
            UpgradeOnce(player, wearer, part);
        } catch (const Refusal&) {
            break;
        }
    }
}

/// A piece from level 30 on has the first two gains of its part's refine row, and its 护腿 a roll not yet saved.
template <class Push>
Push RefineState(Player& player, Wearer wearer, uint8_t part) {
    Push push{{.RealAmount1 = CountItems(player, 25), .RealAmount2 = CountItems(player, 26), .SuperPrice = 200}};
    push.CanRefine = LevelOf(wearer, part) >= kPlainRefineLevel;
    if (!push.CanRefine) return push;
    // The same refines that the reckoning of strength counts.
    for (const IntItem& gain : PlainRefines(static_cast<EquipmentPartTypeCode>(part), LevelOf(wearer, part))) {
        push.RefineGains.push_back({.Id = gain.Id, .V = gain.V});
    }
    const auto refine = MetaTable<RefineAttributeObject>::First(
        [&](const RefineAttributeObject& row) { return static_cast<uint8_t>(row.Part) == part; });
    if (!refine || part != static_cast<uint8_t>(EquipmentPartTypeCode::护腿)) return push;
    for (size_t index = 0; index < refine->RefineRanges.size() && index < 2; ++index) {
        const RefineRange& range = refine->RefineRanges[index];
        if (range.Gain) push.UnsavedGains.push_back({.Id = static_cast<uint8_t>(range.Gain->Id), .V = range.HighMax});
    }
    return push;
}

const Feature equipment([] {
    OnRequest([](Player& player, const request::武将_装备_升级需求& request) {
        SendRequirement<push::武将_装备_升级需求>(player, GeneralWearer(player), request.Part);
    });
    OnRequest([](Player& player, const request::武将_装备_升级& request) {
        UpgradeOnce(player, GeneralWearer(player), request.Part);
        SendGeneralEquipment(player, ShownGeneral(player));
        SendGeneralStrength(player, ShownGeneral(player));
    });
    OnRequest([](Player& player, const request::武将_装备_升十级& request) {
        UpgradeTen(player, GeneralWearer(player), request.Part);
        SendGeneralEquipment(player, ShownGeneral(player));
        SendGeneralStrength(player, ShownGeneral(player));
    });
    OnRequest([](Player& player, const request::武将_装备_详情& request) {
        const auto state = RefineState<push::武将_装备_炼化需求>(player, GeneralWearer(player), request.Part);
        player.State<EquipmentFocus>().part = request.Part;
        player.Push(push::武将_装备_详情{{.RefineGains = state.RefineGains}});
    });
    // The refine screen asks for the list alone, and shows the state of the piece that the detail led to.
    OnEquipmentListed([](Player& player, const OwnedGeneral& general) {
        Roster& roster = RosterOf(player);
        roster.shown = general.id;
        const uint8_t part = player.State<EquipmentFocus>().part;
        player.Push(RefineState<push::武将_装备_炼化需求>(player, GeneralWearer(player), part));
    });

    OnRequest<request::角色_装备_列表>([](Player& player) {
        SendWorn(player);
        const uint8_t part = player.State<EquipmentFocus>().part;
        player.Push(RefineState<push::角色_装备_炼化需求>(player, CharacterWearer(player), part));
    });
    OnRequest([](Player& player, const request::角色_装备_升级需求& request) {
        SendRequirement<push::角色_装备_升级需求>(player, CharacterWearer(player), request.Part);
    });
    OnRequest([](Player& player, const request::角色_装备_升级& request) {
        UpgradeOnce(player, CharacterWearer(player), request.Part);
        SendWorn(player);
        SendCharacter(player);
    });
    OnRequest([](Player& player, const request::角色_装备_升十级& request) {
        UpgradeTen(player, CharacterWearer(player), request.Part);
        SendWorn(player);
        SendCharacter(player);
    });
    OnRequest([](Player& player, const request::角色_装备_详情& request) {
        const auto state = RefineState<push::角色_装备_炼化需求>(player, CharacterWearer(player), request.Part);
        player.State<EquipmentFocus>().part = request.Part;
        player.Push(push::角色_装备_详情{{.RefineGains = state.RefineGains}});
    });
});

// Stands in for the generals screen, which names a general before its equipment is opened.
const Feature choosing([] {
    OnCommand("show-first-general", [](Command& command) {
        Player& player =
            Need(command.target.empty() ? OnlinePlayers().front() : FindPlayer(command.target), "no such character");
        Roster& roster = RosterOf(player);
        Require(!roster.generals.empty(), "没有武将");
        roster.shown = roster.generals.front().id;
        command.result = {{1, roster.shown}, {2, roster.generals.front().Name()}};
    });
});

}  // namespace
}  // namespace vesk::sandbox
