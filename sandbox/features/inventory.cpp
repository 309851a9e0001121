// The bag and the temporary bag.

#include "sandbox/features/inventory.h"

#include "sandbox/features/purse.h"

namespace vesk::sandbox {
namespace {

// Keeps each player's two lists of stacks, the bag with its slot limit and the temporary bag
// without one, and pushes changes to the client. Gifts arrive through Receive, which fills the bag
// first and then the temporary bag; Withdraw brings a stack back once a slot is free. Other
// features read and take through the functions at the end, which look only at the bag. Both lists
// are reached through InventoryOf, and stacks are found by id, so a change must go out under the
// same id.
constexpr int32_t kFirstSlots = 36, kSlotsPerExpansion = 6, kMostSlots = 198;
/// Ingots for the first expansion; each further one costs this much more.
constexpr int64_t kExpansionPrice = 20;
constexpr uint8_t kTemporaryTab = 200;
/// A character that is first met at this level or above has had time to collect things.
constexpr int32_t kSeasonedLevel = 20;

// Each entry becomes a stack of its own, whatever its amount; the stack limit is not applied here.
// An unknown type is refused by Meta.
std::vector<Stack> Stacks(std::string_view list) {
    std::vector<Stack> stacks;
    for (const auto& [type, amount] : CommonTools::ParsePropList(list)) {
        Stack& stack = stacks.emplace_back(static_cast<int16_t>(type), amount);
        stack.bound = stack.Meta().Category1 == "礼包";
    }
    return stacks;
}

struct Inventory {
    static constexpr auto kSavedAs = "inventory";
    std::vector<Stack> bag, temporary;
    int32_t slots = kFirstSlots;

    explicit Inventory(const Player& player) {
        // A beginner gets the starter pack from the story.
        bag = Stacks("黄芪:5|浑元丹:3");
        // Below this level the temporary bag starts empty. Above it, 黄芪 is in both lists and so
        // begins as two stacks, which Sort can merge.
        if (player.level < kSeasonedLevel) return;
        bag.insert(bag.begin(), Stacks("新手礼包:1").front());
        std::ranges::move(
            Stacks(
                "黄芪:12|红参:8|桂枝汤:6|千年灵芝:3|火凤羽:2|人物经验丹:5|招募令:10|抽奖券:3|大袋银币:4|玫瑰花:9|"
                "名将碎片包:6|蓝色材料包:3|帮战黄金宝箱:1|补天神石:24|九彩云龙珠:30|铁矿石:120|赵云之魂:1|关羽碎片:18|"
                "貂蝉碎片:7|黄忠碎片:32|青釭剑13:1|七星璎珞31:1|绝影靴62:1|八卦羽扇12:1"),
            std::back_inserter(bag));
        temporary = Stacks("万年雪莲:2|宝石:15|精铁锭:40|随机药品:5|连环兽面铠41:1");
    }
    // Compares with >= so that a bag holding more stacks than slots also counts as full.
    bool IsFull() const { return std::ssize(bag) >= slots; }

    // Stack saves no id, so ids sent to a client do not outlive a reload of this state.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Inventory, bag, temporary, slots)
};

// Drops stacks of unknown type on every access, so that Meta does not refuse halfway through a
// list. Such an erase moves elements: don't hold an iterator into either list across this call.
Inventory& InventoryOf(Player& player) {
    Inventory& inventory = player.State<Inventory>();
    // A saved item may have left the table since.
    for (auto* stacks : {&inventory.bag, &inventory.temporary})
        std::erase_if(*stacks, [](const Stack& stack) { return !MetaTable<PropObject>::ById(stack.type); });
    return inventory;
}

// The iterator is good only until the list next grows or shrinks.
std::vector<Stack>::iterator Locate(std::vector<Stack>& stacks, const ObjectId& id) {
    const auto found = std::ranges::find(stacks, id, &Stack::id);
    Require(found != stacks.end(), "这件道具已经不在背包里了");
    return found;
}

std::vector<BagItemRow> RowsOf(const std::vector<Stack>& stacks) {
    std::vector<BagItemRow> rows;
    for (const Stack& stack : stacks) rows.push_back(stack.Row());
    return rows;
}

void SendBag(Player& player) {
    const Inventory& inventory = InventoryOf(player);
    player.Push(push::道具_刷新可用背包槽位{.Count = inventory.slots});
    player.Push(push::道具_列表{.Items = RowsOf(inventory.bag)});
}

void SendTemporaryBag(Player& player) {
    player.Push(push::道具_临时_列表{.Items = RowsOf(InventoryOf(player).temporary)});
}

void SendAmount(Player& player, const Stack& stack) {
    player.Push(push::道具_更新{.Id = stack.id, .Amount = stack.amount, .Bind = stack.bound, .Lock = false});
}

void AddToBag(Player& player, const Stack& stack) {
    InventoryOf(player).bag.push_back(stack);
    player.Push(push::道具_添加{
        .Id = stack.id, .PropTypeId = stack.type, .Amount = stack.amount, .Bind = stack.bound, .Lock = false});
}

/// Moves as much of `source` into `target` as fits; false if that is nothing.
bool Pour(Stack& source, Stack& target) {
    if (source.type != target.type) return false;
    // The room left may be negative if the target is over its limit, hence the lower bound of 0.
    // The source amount must not be negative, or the clamp bounds would be reversed. With a limit
    // of 10, a target of 7 and a source of 5, 3 move and 2 stay.
    const int32_t moved = std::clamp(target.Meta().Stack - target.amount, 0, source.amount);
    source.amount -= moved;
    target.amount += moved;
    return moved > 0;
}

void Receive(Player& player, int16_t type, int32_t amount) {
    const auto meta = MetaTable<PropObject>::ById(type);
    if (!meta || meta->Kind() == PropKind::货币 || amount <= 0) return;
    Inventory& inventory = InventoryOf(player);
    Stack gift{type, amount};
    for (Stack& stack : inventory.bag) {
        if (Pour(gift, stack)) SendAmount(player, stack);
    }
    // The slot check must come before Pour, or the amount poured into a stack that is never added
    // would be lost. Each round starts an empty stack with a new id. With a limit of 10, a gift of
    // 25 and one free slot, 10 go in here and 15 go on to the temporary bag.
    for (Stack stack{type}; !inventory.IsFull() && Pour(gift, stack); stack = {type}) AddToBag(player, stack);
    if (gift.amount == 0) return;

    Toast(player, Format("背包已满，{0}放进了临时背包", meta->DisplayName()));
    for (Stack& stack : inventory.temporary) {
        if (Pour(gift, stack)) player.Push(push::道具_临时_更新{.Id = stack.id, .Amount = stack.amount});
    }
    // There is no slot check here; the loop ends when the gift is used up and Pour moves nothing.
    for (Stack stack{type}; Pour(gift, stack); stack = {type}) {
        inventory.temporary.push_back(stack);
        player.Push(push::道具_临时_添加{.Id = stack.id, .PropTypeId = type, .Amount = stack.amount});
    }
}

void Withdraw(Player& player, const request::道具_临时_提取& request) {
    Inventory& inventory = InventoryOf(player);
    const auto stack = Locate(inventory.temporary, request.Id);
    Require(!inventory.IsFull(), "背包已满，请先整理或扩展");
    // Copied first because the erase invalidates the iterator. The stack keeps its id and takes a
    // slot of its own, without topping up others.
    const Stack taken = *stack;
    inventory.temporary.erase(stack);
    player.Push(push::道具_临时_删除{.Id = request.Id});
    AddToBag(player, taken);
    Toast(player, Format("{0}已放入背包", taken.Meta().DisplayName()));
}

void Sort(Player& player) {
    std::vector<Stack>& bag = InventoryOf(player).bag;
    std::ranges::stable_sort(bag, {}, &Stack::type);
    // Pours each stack into the earlier ones, so the front fills first. With a limit of 10,
    // amounts 4, 9, 3 become 10, 3, 3 and then 10, 6, 0; the empty one is erased below.
    for (auto source = bag.begin(); source != bag.end(); ++source) {
        for (auto target = bag.begin(); target != source; ++target) Pour(*source, *target);
    }
    std::erase_if(bag, [](const Stack& stack) { return stack.amount == 0; });
    SendBag(player);
    Toast(player, "背包整理好了");
}

/// Each expansion costs more than the one before it; the question names the price and what the purse holds.
void OfferExpansion(Player& player) {
    const int32_t slots = InventoryOf(player).slots;
    Require(slots < kMostSlots, "背包已经扩展到最大了");
    // At 36 slots this is 20 * 1 = 20, at 42 it is 40, and at 192, the last step before the
    // maximum, 20 * 27 = 540.
    const int64_t price = kExpansionPrice * (1 + (slots - kFirstSlots) / kSlotsPerExpansion);
    constexpr auto ingot = static_cast<int16_t>(PropType::元宝);
    const std::string question = Format("花费{0}元宝，为背包增加{1}个格子吗？\n现有{2}元宝。", price,
                                        kSlotsPerExpansion, BalanceOf(player, ingot));
    // The price is captured, so the player pays what the question named. Payment comes first: if
    // it throws, the slots do not grow.
    Confirm(player, "扩展背包", question, [&player, price] {
        Pay(player, ingot, price, TransactionTypeCode::商店购物);
        player.Push(push::道具_刷新可用背包槽位{.Count = InventoryOf(player).slots += kSlotsPerExpansion});
    });
}

const Feature inventory([] {
    OnGiveItem(Receive);
    OnRequest([](Player& player, const request::道具_列表& /*hash*/) { SendBag(player); });
    OnRequest<request::道具_整理背包>(Sort);
    OnRequest<request::道具_扩展背包>(OfferExpansion);
    OnRequest([](Player& player, const request::道具_删除& request) {
        // Taking the stack's full amount makes TakeItem remove it.
        TakeItem(player, request.Id, ItemOf(player, request.Id).amount);
    });
    OnRequest<request::道具_临时_列表>(SendTemporaryBag);
    OnRequest(Withdraw);
    OnRequest([](Player& player, const request::道具_点击背包& request) {
        if (request.Tab == kTemporaryTab) SendTemporaryBag(player);
    });
});

}  // namespace

const PropObject& Stack::Meta() const {
    return Need(MetaTable<PropObject>::ById(type), "没有这种道具");
}

BagItemRow Stack::Row() const {
    return {.Id = id, .PropTypeId = type, .Amount = amount, .Bind = bound, .Lock = false};
}

std::vector<Stack> ItemsOf(Player& player) {
    return InventoryOf(player).bag;
}

int32_t CountItems(Player& player, int16_t type) {
    int32_t count = 0;
    for (const Stack& stack : InventoryOf(player).bag) count += stack.type == type ? stack.amount : 0;
    return count;
}

Stack ItemOf(Player& player, const ObjectId& id) {
    return *Locate(InventoryOf(player).bag, id);
}

void TakeItem(Player& player, const ObjectId& id, int32_t amount) {
    std::vector<Stack>& bag = InventoryOf(player).bag;
    const auto stack = Locate(bag, id);
    Require(amount > 0 && amount <= stack->amount, "道具数量不足");
    stack->amount -= amount;
    if (stack->amount > 0) return SendAmount(player, *stack);
    // Pushed before the erase, since `id` may refer to the very stack that is about to go.
    player.Push(push::道具_删除{.Id = id});
    bag.erase(stack);
}

void TakeItems(Player& player, int16_t type, int32_t amount) {
    // Checking the total first means that nothing is taken when the bag holds too little.
    Require(CountItems(player, type) >= amount, Stack{type}.Meta().DisplayName() + "不足");
    // Walks a copy, because TakeItem may erase from the bag. To take 5 from stacks of 3 and 4, it
    // removes the first and leaves 2 in the second; after that `amount` is 0 and the rest are
    // passed over.
    for (const Stack& stack : ItemsOf(player)) {
        const int32_t taken = stack.type == type ? std::min(amount, stack.amount) : 0;
        if (taken > 0) TakeItem(player, stack.id, taken);
        amount -= taken;
    }
}

void Reward(Player& player, const std::vector<IntIntItem>& items) {
    for (const auto& [type, amount] : items) GiveItem(player, static_cast<int16_t>(type), amount);
    player.Push(push::提示_获得道具{.Items = items, .Show = true});
}

}  // namespace vesk::sandbox
