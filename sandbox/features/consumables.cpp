// What medicines, pills, purses and packs do when they are used outside a battle.

#include "foundation/text/parse.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/random_draw.h"

namespace vesk::sandbox {
namespace {

/// The table has no column for an item's strength, but its description names it.
int32_t StrengthOf(const PropObject& item) {
    constexpr auto kDigits = "0123456789";
    const std::string rest = item.Desc.substr(std::min(item.Desc.find_first_of(kDigits), item.Desc.size()));
    return Parse<int32_t>(rest.substr(0, rest.find_first_not_of(kDigits))).value_or(0);
}

void TakeMedicine(Player& player, const PropObject& item, const ItemChoice& choice) {
    const bool for_mana = item.Category2 == "法力药";
    const std::string what = for_mana ? "法力" : "气血";
    int32_t& lacking = for_mana ? player.State<Vitals>().mana_spent : player.State<Vitals>().wounds;
    Require(lacking > 0, what + "已满，不必服药");
    const int32_t restored = std::min(lacking, StrengthOf(item) * choice.amount);
    lacking -= restored;
    SendVitals(player);
    Toast(player, Format("恢复了{0}点{1}", restored, what));
}

void TakePill(Player& player, const PropObject& item, const ItemChoice& choice) {
    if (item.Id == ToNumber(PropType::武将经验丹) && choice.general) {
        OwnedGeneral& general = GeneralOf(player, *choice.general);
        GiveGeneralExperience(player, general, int64_t{StrengthOf(item)} * choice.amount);
        return Toast(player, Format("{0}获得{1}点经验", general.Name(), StrengthOf(item) * choice.amount));
    }
    Require(item.Id == ToNumber(PropType::人物经验丹), "请在武将界面为武将使用");
    Toast(player, Format("获得{0}点经验", StrengthOf(item) * choice.amount));
    GiveExperience(player, StrengthOf(item) * choice.amount);
}

/// Whether a pack that is opened may hold this item.
bool MayHold(const PropObject& pack, const PropObject& item) {
    if (pack.Category2 == "碎片包")
        return item.Kind() == (Contains(pack.Name, "神将") ? PropKind::神将碎片 : PropKind::武将碎片);
    if (pack.Category2 == "材料包") return item.Category2 == "装备材料" && item.Quality == pack.Quality;
    if (pack.Category2 == "宝箱") return item.Category1 == "材料" && item.Quality == pack.Quality;
    return item.Kind() == (pack.Id == ToNumber(PropType::随机神将) ? PropKind::武将之魂 : PropKind::药品);
}

/// One pack's worth.
std::vector<IntIntItem> DrawContents(const PropObject& pack) {
    if (pack.Name == "新手礼包") return CommonTools::ParsePropList("党参:5|固灵丹:3|人物经验丹:1|银币:2000");
    if (pack.Name == "首充大礼包") return CommonTools::ParsePropList("招募令:10|元宝:200");
    const auto choices = MetaTable<PropObject>::Where([&](const PropObject& item) { return MayHold(pack, item); });
    Require(!choices.empty(), "里面什么也没有");
    return {{choices[DrawBelow(0, static_cast<int32_t>(choices.size()))]->Id, pack.Category2 == "福利" ? 1 : 3}};
}

void OpenPacks(Player& player, const PropObject& pack, const ItemChoice& choice) {
    std::map<int32_t, int32_t> amounts;
    for (int32_t opened = 0; opened < choice.amount; ++opened) {
        for (const auto& [type, amount] : DrawContents(pack)) amounts[type] += amount;
    }
    std::vector<IntIntItem> contents;
    for (const auto& [type, amount] : amounts) contents.push_back({type, amount});
    Reward(player, contents);
}

/// Turns the item into so much of a currency as its description says.
auto PayOut(PropType currency) {
    return [currency](Player& player, const PropObject& item, const ItemChoice& choice) {
        Reward(player, {{ToNumber(currency), StrengthOf(item) * choice.amount}});
    };
}

const Feature consumables([] {
    OnUseItem(PropKind::药品, TakeMedicine);
    OnUseItem(PropKind::经验, TakePill);
    OnUseItem(PropKind::礼包, OpenPacks);
    OnUseItem(PropKind::货币袋, PayOut(PropType::银币));
    OnUseItem(PropKind::体力, PayOut(PropType::体力));
});

}  // namespace
}  // namespace vesk::sandbox
