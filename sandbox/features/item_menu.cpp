// The item dialogs: what the server says about an item, and what the entries of its menu do.

#include "sandbox/features/inventory.h"
#include "sandbox/features/story.h"
#include "sandbox/features/strength.h"
#include "sandbox/features/treasures.h"
#include "shared/meta/tables.h"
#include "shared/protocol/messages/items.h"

namespace vesk::sandbox {
namespace {

// Answers the requests for an item's details and carries out the entries of its menu. The Feature
// object near the end ties each menu word to a function; using an item goes one step further, to a
// table by prop kind that other features fill through OnUseItem. The menu functions start from the
// id in the player's choice, and look the stack up again instead of relying on what the dialog
// showed. SendDetail serves the pieces of the bag and, through DescribeWorn, the worn ones.
constexpr int32_t kShardsPerWhole = 10;

std::map<PropKind, std::function<void(Player&, const PropObject&, const ItemChoice&)>> uses;

/// The item dialog's text and menu, and a divine weapon's or artifact's gains after them: a piece of the bag has its
/// own, one that is worn those that its wearer keeps, or else those that it came with.
void SendDetail(Player& player, const PropObject& meta, int32_t amount, bool bound, std::vector<std::string> menu,
                const ObjectId& item = {}, const std::optional<PieceGains>& worn = {}) {
    const MetaRow<Treasure> treasure = TreasureOf(meta);
    std::string text = treasure ? Format("需要等级：{0}", treasure->LevelLimit) : Format("拥有：{0}", amount);
    if (meta.SellPrice > 0) text += Format("\n回收价：{0}银币", meta.SellPrice);
    player.Push(push::道具_实例_详情{.DynamicContent = text, .Menu = std::move(menu), .Bind = bound});
    if (!treasure) return;
    // Worn gains come before the item's id, and with neither the table's starting values are
    // shown.
    std::vector<IntItem> own = worn ? worn->own : item.IsEmpty() ? OwnGains(*treasure) : OwnGainsOf(player, item);
    std::vector<IntItem> refines = worn             ? worn->refines
                                   : item.IsEmpty() ? StartingRefines(*treasure)
                                                    : RefinesOf(player, item);
    if (meta.Kind() == PropKind::仙器) {
        player.Push(push::仙器_实例增益{.Gains = std::move(own), .RefineGains = std::move(refines)});
    } else {
        player.Push(push::神兵_实例增益{.Gains = std::move(own), .RefineGains = std::move(refines)});
    }
}

void Describe(Player& player, const request::道具_详情& request) {
    const Stack stack = ItemOf(player, request.Id);
    std::vector<std::string> menu;
    for (const PropMenuCode action : stack.Meta().ActionCodes) {
        // The same words name the actions here and the handlers of OnItemMenu, so an action that
        // has no answer stays out of the menu.
        if (AnswersItemMenu(EnumName(action))) menu.push_back(EnumName(action));
    }
    SendDetail(player, stack.Meta(), stack.amount, stack.bound, std::move(menu), stack.id);
}

void Use(Player& player, const ItemChoice& choice) {
    const Stack stack = ItemOf(player, choice.item);
    Require(choice.amount > 0 && choice.amount <= stack.amount, "道具数量不足");
    const auto use = uses.find(stack.Meta().Kind());
    Require(use != uses.end(), "现在还用不上这件道具");
    // The handler runs before the item is taken, so one that throws leaves the stack as it was.
    use->second(player, stack.Meta(), choice);
    TakeItem(player, stack.id, choice.amount);
    NoteItemUsed(player, stack.Meta().Name);
}

void UseSeveral(Player& player, const ItemChoice& choice) {
    if (choice.counted) return Use(player, choice);
    const Stack stack = ItemOf(player, choice.item);
    AskAmount(player, stack.id, stack.type, stack.amount, choice.general);
}

void Recycle(Player& player, const ItemChoice& choice) {
    const Stack stack = ItemOf(player, choice.item);
    // The whole stack goes at once: 4 pieces at 30 make 120. A price of 0 ends at the check below.
    const int32_t price = stack.Meta().SellPrice * stack.amount;
    Require(price > 0, "这件道具不能回收");
    const std::string question = Format("回收{0}×{1}，可得{2}银币。", stack.Meta().DisplayName(), stack.amount, price);
    // The stack and price are captured by value, because the answer may come after this function
    // has returned.
    Confirm(player, "回收", question, [&player, stack, price] {
        TakeItem(player, stack.id, stack.amount);
        Reward(player, {{ToNumber(PropType::银币), price}});
    });
}

/// "关羽碎片" make a "关羽之魂", and "神将丹碎片" a "神将丹".
void Combine(Player& player, const ItemChoice& choice) {
    const PropObject& shard = ItemOf(player, choice.item).Meta();
    auto whole = MetaTable<PropObject>::ByName(ReplaceAll(shard.Name, "碎片", "之魂"));
    if (!whole) whole = MetaTable<PropObject>::ByName(ReplaceAll(shard.Name, "碎片", ""));
    // A name without "碎片" passes through ReplaceAll unchanged and finds its own row, which the
    // comparison of ids refuses.
    Require(whole && whole->Id != shard.Id, "这件道具不能合成");
    // Counted by type, not in the chosen stack alone.
    Require(CountItems(player, shard.Id) >= kShardsPerWhole, Format("集齐{0}枚才能合成", kShardsPerWhole));
    TakeItems(player, shard.Id, kShardsPerWhole);
    Reward(player, {{whole->Id, 1}});
}

void ExchangeShard(Player& player, const ItemChoice& choice) {
    // Taken first, so that nothing is given if the taking throws.
    TakeItem(player, choice.item);
    Reward(player, {{ToNumber(PropType::万能武将碎片), 1}});
}

const Feature item_menu([] {
    OnRequest(Describe);
    OnRequest([](Player& player, const request::道具来源& request) {
        Toast(player, Format("{0}可以从「{1}」得到", Stack{request.PropTypeId}.Meta().DisplayName(), request.FromCode));
    });
    OnItemMenu("使用", Use);
    OnItemMenu("使用多个", UseSeveral);
    OnItemMenu("回收", Recycle);
    OnItemMenu("合成", Combine);
    OnItemMenu("万能碎片", ExchangeShard);
});

}  // namespace

void DescribeWorn(Player& player, int16_t type, const std::optional<PieceGains>& gains) {
    SendDetail(player, Stack{type}.Meta(), 1, true, {EnumName(PropMenuCode::卸下)}, {}, gains);
}

void OnUseItem(PropKind kind, std::function<void(Player&, const PropObject&, const ItemChoice&)> use) {
    // emplace keeps the first handler of a kind, and a second one for it throws.
    if (!uses.emplace(kind, std::move(use)).second) throw std::logic_error("two features use " + EnumName(kind));
}

}  // namespace vesk::sandbox
