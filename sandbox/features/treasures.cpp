// Upgrading, refining, recasting, tempering and exchanging the divine weapons and artifacts of the bag. Every upgrade
// succeeds and every refine rolls the same, so that each step has a visible answer; silver is a hundredth of the
// table's price, so that a new character can try them.

#include "shared/protocol/messages/treasures.h"

#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/character.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/purse.h"
#include "sandbox/features/strength.h"
#include "sandbox/features/treasures.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/treasures.h"

namespace vesk::sandbox {
namespace {

constexpr auto kSilver = static_cast<int16_t>(PropType::银币);
constexpr auto kIngot = static_cast<int16_t>(PropType::元宝);
constexpr auto kStone = static_cast<int16_t>(PropType::补天神石);
constexpr int32_t kSilverShare = 100;
constexpr int32_t kTopLevel = 5;
constexpr uint8_t kLuck = 10;
/// The refine material and what each mode takes of it.
constexpr std::string_view kMaterial = "高级九彩云龙珠";
constexpr int32_t kAdvancedCost = 10, kSuperCost = 20;
/// A recast or temper takes one stone, or these ingots without one.
constexpr int64_t kStonePrice = 20;
constexpr int32_t kExchangedLevel = 5;

/// The refined gains of each piece in this run; an item's id is new in each run.
struct Refining {
    struct Gains {
        std::vector<IntItem> saved, pending;
        /// Its own gains, once recast or tempered.
        std::optional<std::vector<IntItem>> own;
        int32_t recasts = 0;
    };
    std::map<ObjectId, Gains> pieces;
    /// The piece whose menu opened a screen, which that screen's list selects.
    ObjectId chosen;
};

template <class T>
MetaRow<T> NextOf(const T& meta) {
    return MetaTable<T>::First([&](const T& row) {
        return row.Env == EquipmentEnv::普通 && row.Name == meta.Name && row.Level == meta.Level + 1;
    });
}

template <class T>
std::vector<TreasureEntryRow> PiecesOf(Player& player, const ObjectId& except = {}) {
    std::vector<TreasureEntryRow> rows;
    for (const Stack& stack : ItemsOf(player)) {
        if (stack.id != except && MetaTable<T>::ById(stack.type))
            rows.push_back({.Id = stack.id, .PropTypeId = stack.type, .Bind = stack.bound});
    }
    return rows;
}

template <class T>
const T& PieceOf(Player& player, const ObjectId& id) {
    return Need(MetaTable<T>::ById(ItemOf(player, id).type), "这件道具不能这样使用");
}

template <class Needs, class T>
void SendNeeds(Player& player, const ObjectId& id) {
    const T& piece = PieceOf<T>(player, id);
    player.Push(Needs{.Price = piece.GetLevelUpSilver() / kSilverShare,
                      .BTNeedAmount = piece.GetLevelUpBTAmount(),
                      .BTHasAmount = CountItems(player, kStone),
                      .Candidates = PiecesOf<T>(player, id)});
}

/// Consumes the piece, its candidates and the costs, and gives the next level in its place; gives its new id.
template <class T>
ObjectId Raise(Player& player, const ObjectId& id, const std::vector<ObjectId>& candidates) {
    const T& piece = PieceOf<T>(player, id);
    Require(piece.Level < kTopLevel, "已经升到最高级了");
    const T& next = Need(NextOf(piece), "已经升到最高级了");
    for (const ObjectId& candidate : candidates) {
        Require(candidate != id && std::ranges::count(candidates, candidate) == 1, "请放入其他的材料");
        PieceOf<T>(player, candidate);
    }
    Require(CountItems(player, kStone) >= piece.GetLevelUpBTAmount(), "补天神石不足");
    Pay(player, kSilver, piece.GetLevelUpSilver() / kSilverShare);
    TakeItems(player, kStone, piece.GetLevelUpBTAmount());
    for (const ObjectId& candidate : candidates) TakeItem(player, candidate);
    TakeItem(player, id);
    GiveItem(player, next.PropTypeId);
    Toast(player, Format("{0}升为{1}", piece.Name, next.DisplayName()));
    const std::vector<Stack> items = ItemsOf(player);
    const auto made = std::ranges::find(items | std::views::reverse, next.PropTypeId, &Stack::type);
    return made != items.rend() ? made->id : ObjectId{};
}

template <class List, class T>
void SendList(Player& player, const ObjectId& selected = {}) {
    ObjectId& chosen = player.State<Refining>().chosen;
    List list{.Items = PiecesOf<T>(player), .SelectedId = selected.IsEmpty() ? std::exchange(chosen, {}) : selected};
    if constexpr (requires { list.LuckAmount; }) list.LuckAmount = kLuck;
    player.Push(list);
}

/// Each refine rolls the top of the part's ranges in super mode and their ordinary top otherwise, one gain a level.
template <class T>
std::vector<IntItem> Roll(const T& piece, bool super) {
    std::vector<IntItem> gains;
    const auto refining = MetaTable<RefineAttributeObject>::First([&](auto& row) { return row.Part == piece.Part; });
    for (size_t index = 0; refining && index < piece.Level && index < refining->RefineRanges.size(); ++index) {
        const RefineRange& range = refining->RefineRanges[index];
        if (range.Gain) gains.push_back({range.Gain->Id, super ? range.HighMax : range.NormalMax});
    }
    return gains;
}

/// A piece that has never been refined here has the refines that it came with.
template <class T>
Refining::Gains& GainsOf(Player& player, const ObjectId& id) {
    const T& piece = PieceOf<T>(player, id);
    return player.State<Refining>()
        .pieces.try_emplace(id, Refining::Gains{.saved = StartingRefines(piece)})
        .first->second;
}

template <class Needs, class T>
void SendRefineNeeds(Player& player, const ObjectId& id) {
    const auto material = MetaTable<PropObject>::ByName(kMaterial);
    const Refining::Gains& gains = GainsOf<T>(player, id);
    player.Push(Needs{.CanRefine = true,
                      .MaterialAmount = material ? CountItems(player, material->Id) : 0,
                      .RefineGain = gains.saved,
                      .UnsavedGain = gains.pending});
}

template <class Needs, class T>
void Refine(Player& player, const ObjectId& id, bool super) {
    const T& piece = PieceOf<T>(player, id);
    const PropObject& material = Need(MetaTable<PropObject>::ByName(kMaterial), "炼化材料不存在");
    const int32_t cost = super ? kSuperCost : kAdvancedCost;
    Require(CountItems(player, material.Id) >= cost, Format("{0}不足", material.Name));
    TakeItems(player, material.Id, cost);
    GainsOf<T>(player, id).pending = Roll(piece, super);
    NoteRefine(player);
    SendRefineNeeds<Needs, T>(player, id);
}

template <class Needs, class T>
void SaveRefine(Player& player, const ObjectId& id) {
    Refining::Gains& gains = GainsOf<T>(player, id);
    Require(!gains.pending.empty(), "没有可保存的炼化属性");
    gains.saved = std::exchange(gains.pending, {});
    SendRefineNeeds<Needs, T>(player, id);
}

/// The piece of the bag that a menu entry names, whichever kind it is.
const Treasure& TreasureIn(Player& player, const ObjectId& id) {
    const Stack stack = ItemOf(player, id);
    const MetaRow<Treasure> treasure = TreasureOf(stack.Meta());
    return Need(treasure, "这件道具不能这样使用");
}

Refining::Gains& AnyGainsOf(Player& player, const ObjectId& id) {
    if (ItemOf(player, id).Meta().Kind() == PropKind::仙器) return GainsOf<XQObject>(player, id);
    return GainsOf<SBObject>(player, id);
}

/// Each recast draws every gain afresh within its range, stepping through five places from the bottom to the top.
void Recast(Player& player, const ItemChoice& choice) {
    const Treasure& piece = TreasureIn(player, choice.item);
    PayWithItemOr(player, static_cast<int16_t>(PropType::重铸石), 1, kIngot, kStonePrice,
                  TransactionTypeCode::商店购物);
    Refining::Gains& gains = AnyGainsOf(player, choice.item);
    const int32_t step = ++gains.recasts % 5;
    std::vector<IntItem> own;
    for (const GainRange& range : piece.GainRanges) {
        if (range.Gain)
            own.push_back({static_cast<uint8_t>(range.Gain->Id), range.Min + (range.Max - range.Min) * step / 4});
    }
    gains.own = std::move(own);
    Toast(player, Format("{0}重铸完成：{1}", piece.Name, GainsText(OwnGainsOf(player, choice.item))));
}

/// A temper brings every gain a quarter of its range nearer its top.
void Temper(Player& player, const ItemChoice& choice) {
    const Treasure& piece = TreasureIn(player, choice.item);
    std::vector<IntItem> own = OwnGainsOf(player, choice.item);
    bool raised = false;
    for (IntItem& gain : own) {
        const auto range = std::ranges::find_if(
            piece.GainRanges, [&](const GainRange& each) { return each.Gain && each.Gain->Id == gain.Id; });
        if (range == piece.GainRanges.end() || gain.V >= range->Max) continue;
        gain.V = std::min(range->Max, gain.V + std::max((range->Max - range->Min) / 4, 1));
        raised = true;
    }
    Require(raised, "已经精炼到顶了");
    PayWithItemOr(player, static_cast<int16_t>(PropType::精炼石), 1, kIngot, kStonePrice,
                  TransactionTypeCode::商店购物);
    Toast(player, Format("{0}精炼完成：{1}", piece.Name, GainsText(own)));
    AnyGainsOf(player, choice.item).own = std::move(own);
}

/// A piece at the top of its chain is exchanged for the top of the next chain of its kind and part.
template <class T>
void Exchange(Player& player, const ObjectId& id) {
    const T& piece = PieceOf<T>(player, id);
    Require(piece.Level == kExchangedLevel, "只有五级的才能兑换");
    const auto others = MetaTable<T>::Where([&](const T& row) {
        return row.Env == piece.Env && row.Part == piece.Part && row.Level == piece.Level && row.Name != piece.Name;
    });
    Require(!others.empty(), "没有可以兑换的");
    const T& other = *others.front();
    TakeItem(player, id);
    GiveItem(player, other.PropTypeId);
    Toast(player, Format("{0}换成了{1}", piece.Name, other.Name));
}

/// The item menu's way to the screens: "升级" and "炼化" open the one for the item's kind.
void OpenFromMenu(Player& player, const ItemChoice& choice, const char* weapon_view, const char* artifact_view) {
    const Stack stack = ItemOf(player, choice.item);
    const PropKind kind = stack.Meta().Kind();
    Require(kind == PropKind::神兵 || kind == PropKind::仙器, Format("这件道具不能{0}", choice.entry));
    player.State<Refining>().chosen = stack.id;
    OpenView(player, "用户界面", kind == PropKind::神兵 ? weapon_view : artifact_view);
}

const Feature treasures([] {
    OnItemMenu("重铸", Recast);
    OnItemMenu("精炼", Temper);
    OnItemMenu("兑换", [](Player& player, const ItemChoice& choice) {
        if (ItemOf(player, choice.item).Meta().Kind() == PropKind::仙器) return Exchange<XQObject>(player, choice.item);
        Exchange<SBObject>(player, choice.item);
    });
    OnItemMenu("升级",
               [](Player& player, const ItemChoice& choice) { OpenFromMenu(player, choice, "神兵升级", "仙器升阶"); });
    OnItemMenu("炼化",
               [](Player& player, const ItemChoice& choice) { OpenFromMenu(player, choice, "神兵炼化", "仙器炼化"); });
    OnRequest<request::道具_获取可升级神兵列表>(
        [](Player& player) { SendList<push::道具_获取可升级神兵列表, SBObject>(player); });
    OnRequest<request::道具_获取可升级仙器列表>(
        [](Player& player) { SendList<push::道具_获取可升级仙器列表, XQObject>(player); });
    OnRequest([](Player& player, const request::神兵_获取升级需求& request) {
        SendNeeds<push::神兵_获取升级需求, SBObject>(player, request.Id);
    });
    OnRequest([](Player& player, const request::仙器_获取升级需求& request) {
        SendNeeds<push::仙器_获取升级需求, XQObject>(player, request.Id);
    });
    OnRequest([](Player& player, const request::神兵_升级& request) {
        PieceOf<SBObject>(player, request.Id);
        // A luck stone is taken from the bag, or bought for ingots.
        if (request.UseLuckProp)
            PayWithItemOr(player, static_cast<int16_t>(PropType::幸运石), 1, kIngot, 20, TransactionTypeCode::商店购物);
        if (request.UseSuperLuckProp)
            PayWithItemOr(player, static_cast<int16_t>(PropType::超级幸运石), 1, kIngot, 50,
                          TransactionTypeCode::商店购物);
        SendList<push::道具_获取可升级神兵列表, SBObject>(player,
                                                          Raise<SBObject>(player, request.Id, {request.CandidateId}));
    });
    OnRequest([](Player& player, const request::仙器_升阶& request) {
        const ObjectId made = Raise<XQObject>(player, request.Id, {request.CandidateId1, request.CandidateId2});
        SendList<push::道具_获取可升级仙器列表, XQObject>(player, made);
    });

    OnRequest<request::道具_获取可炼化神兵列表>(
        [](Player& player) { SendList<push::道具_获取可炼化神兵列表, SBObject>(player); });
    OnRequest<request::道具_获取可炼化仙器列表>(
        [](Player& player) { SendList<push::道具_获取可炼化仙器列表, XQObject>(player); });
    OnRequest([](Player& player, const request::神兵_获取炼化需求& request) {
        SendRefineNeeds<push::神兵_获取炼化需求, SBObject>(player, request.Id);
    });
    OnRequest([](Player& player, const request::仙器_获取炼化需求& request) {
        SendRefineNeeds<push::仙器_获取炼化需求, XQObject>(player, request.Id);
    });
    OnRequest([](Player& player, const request::神兵_开始炼化& request) {
        Refine<push::神兵_获取炼化需求, SBObject>(player, request.Id, request.EnhanceRefine);
    });
    OnRequest([](Player& player, const request::仙器_开始炼化& request) {
        Refine<push::仙器_获取炼化需求, XQObject>(player, request.Id, request.EnhanceRefine);
    });
    OnRequest([](Player& player, const request::神兵_保存炼化属性& request) {
        SaveRefine<push::神兵_获取炼化需求, SBObject>(player, request.Id);
    });
    OnRequest([](Player& player, const request::仙器_保存炼化属性& request) {
        SaveRefine<push::仙器_获取炼化需求, XQObject>(player, request.Id);
    });
});

}  // namespace

std::vector<IntItem> OwnGainsOf(Player& player, const ObjectId& item) {
    const Refining::Gains& gains = AnyGainsOf(player, item);
    return gains.own ? *gains.own : OwnGains(TreasureIn(player, item));
}

std::vector<IntItem> RefinesOf(Player& player, const ObjectId& item) {
    return AnyGainsOf(player, item).saved;
}

PieceGains PieceGainsOf(Player& player, const ObjectId& item) {
    return {.own = OwnGainsOf(player, item), .refines = RefinesOf(player, item)};
}

void GiveBack(Player& player, int16_t type, const std::optional<PieceGains>& gains) {
    std::set<ObjectId> before;
    for (const Stack& stack : ItemsOf(player)) before.insert(stack.id);
    GiveItem(player, type);
    if (!gains) return;
    // A piece that waits in the temporary bag comes back as it came.
    for (const Stack& stack : ItemsOf(player)) {
        if (stack.type == type && !before.contains(stack.id))
            player.State<Refining>().pieces[stack.id] = {.saved = gains->refines, .own = gains->own};
    }
}

}  // namespace vesk::sandbox
