// The bazaar: one for all characters. Each offer is kept in its seller's stall, so it is saved with the seller and
// everyone finds it; a few made-up sellers bring sample goods. An order is recorded and paid as the recharge centre's,
// and the goods change hands when the buyer asks for what was paid for.

#include "sandbox/features/bazaar.h"

#include <cmath>

#include "sandbox/features/inventory.h"
#include "shared/meta/tables.h"
#include "shared/protocol/messages/bazaar.h"

namespace vesk::sandbox {
namespace {

// Counts offers that are sold out or off sale too, until the seller takes them back.
constexpr size_t kStallSlots = 10;
constexpr int32_t kListingHours = 48;
/// More than any category lists at once.
constexpr size_t kMostListed = 200;
// Keeps totals within 64 bits: this price times the largest 32-bit amount is about 2.1e18, below
// the limit of about 9.2e18.
constexpr int64_t kMostCents = 1'000'000'000;

// The saved status can lag behind the clock, so it is to be read through StatusOf. A sold-out
// offer stays in the stall with an amount of 0.
struct Offer {
    std::string sn;
    int16_t type = 0;
    int32_t amount = 0;
    int64_t cents = 0;  ///< a unit's
    int64_t until = 0;  ///< the minute it comes off sale
    uint8_t status = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Offer, sn, type, amount, cents, until, status)
};

struct Order {
    std::string sn;
    int32_t amount = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Order, sn, amount)
};

struct Stall {
    static constexpr auto kSavedAs = "bazaar";
    std::vector<Offer> offers;
    // Only ever grows, so the number of an offer that was taken back isn't given to a new one.
    int32_t next = 0;
    bool stocked = false;
    /// What the player's sales have brought, in fen.
    int64_t earned = 0;
    /// What the player has paid for and not yet been handed.
    std::vector<Order> orders;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Stall, offers, next, stocked, earned, orders)
};

int64_t Minute() {
    return (DateTime::Now() - DateTime()) / 1min;
}

const PropObject* ItemType(int16_t type) {
    return MetaTable<PropObject>::ById(type).get();
}

/// The offer's state as time has left it: one whose hours are up is off sale.
BazaarStatusTypeCode StatusOf(Offer& offer) {
    // No timer takes offers down; the change is written when somebody looks. The minute in until
    // is itself already off sale, and a sold-out offer is left as it is.
    if (offer.status == static_cast<uint8_t>(BazaarStatusTypeCode::已上架) && Minute() >= offer.until) {
        offer.status = static_cast<uint8_t>(BazaarStatusTypeCode::已下架);
    }
    return static_cast<BazaarStatusTypeCode>(offer.status);
}

BazaarGoodsRow RowOf(Offer& offer) {
    const BazaarStatusTypeCode status = StatusOf(offer);
    // Rounded up, so an offer on sale doesn't show 0 hours: 61 minutes left give 120 / 60 = 2, and
    // 1 minute gives 1.
    const int64_t hours = status == BazaarStatusTypeCode::已上架 ? (offer.until - Minute() + 59) / 60 : 0;
    return {.GoodSn = offer.sn,
            .PropId = offer.type,
            .Amount = offer.amount,
            .Price = static_cast<float>(static_cast<double>(offer.cents) / 100),
            .Hours = static_cast<uint8_t>(std::clamp<int64_t>(hours, 0, 255)),
            .Status = status};
}

Offer& AddOffer(Player& seller, int16_t type, int32_t amount, int64_t cents) {
    Stall& stall = seller.State<Stall>();
    // The third offer of seller 12 is "BZ12-3". FindOffer relies on the prefix, and the seller's
    // number keeps equal counts in different stalls apart.
    return stall.offers.emplace_back(Offer{.sn = Format("BZ{0}-{1}", seller.number, ++stall.next),
                                           .type = type,
                                           .amount = amount,
                                           .cents = cents,
                                           .until = Minute() + kListingHours * 60,
                                           .status = static_cast<uint8_t>(BazaarStatusTypeCode::已上架)});
}

/// Sample goods, from made-up sellers, at prices with fen.
void StockSampleGoods() {
    struct Sample {
        int16_t type;
        int32_t amount;
        int64_t cents;
    };
    // The row {25, 5, 990} is five of type 25 at 9.90 yuan each.
    static const std::vector<std::vector<Sample>> samples{
        {{1, 20, 50}, {10, 3, 1200}, {25, 5, 990}},
        {{23, 4, 210}, {27, 9, 520}, {104, 10, 199}},
        {{3, 12, 88}, {13, 6, 1999}, {101, 5, 360}},
    };
    const std::vector<Player*> residents = Residents();
    for (size_t i = 0; i < samples.size() && i < residents.size(); ++i) {
        Stall& stall = residents[i]->State<Stall>();
        // The flag is saved with the stall, so samples that have been sold don't come back.
        if (stall.stocked) continue;
        stall.stocked = true;
        for (const Sample& sample : samples[i]) {
            if (ItemType(sample.type)) AddOffer(*residents[i], sample.type, sample.amount, sample.cents);
        }
    }
}

// Points into the seller's stall, and holds until an offer is added there or removed.
struct Found {
    Player* seller = nullptr;
    Offer* offer = nullptr;
};

Found FindOffer(const std::string& sn) {
    // Numbers without the prefix are none of the bazaar's and are spared the walk through all
    // stalls.
    if (!sn.starts_with("BZ")) return {};
    for (Player& player : Players()) {
        for (Offer& offer : player.State<Stall>().offers) {
            if (offer.sn == sn) return {&player, &offer};
        }
    }
    return {};
}

Offer& OwnOffer(Player& player, const std::string& sn) {
    std::vector<Offer>& offers = player.State<Stall>().offers;
    // Searches the player's own stall alone, so another seller's number can't be relisted or taken
    // back.
    const auto found = std::ranges::find(offers, sn, &Offer::sn);
    Require(found != offers.end(), "摊位上没有这件商品");
    return *found;
}

/// The fen of a price from the client: finite, and from one fen to the most that anyone asks.
int64_t CentsOf(float yuan) {
    Require(std::isfinite(yuan), "价格不对");
    // Rounded because a float seldom holds a price exactly: 0.29 times 100 comes out just under
    // 29, and cutting it off would give 28.
    const double cents = std::round(static_cast<double>(yuan) * 100);
    // Compared before the cast, which is undefined for a value that doesn't fit.
    Require(cents >= 1 && cents <= static_cast<double>(kMostCents), "价格不对");
    return static_cast<int64_t>(cents);
}

void SendGoods(Player& player, const request::集市_商品列表& request) {
    // Has to come first: adding offers can move a stall's vector, and the list below keeps
    // pointers into it.
    StockSampleGoods();
    std::vector<std::pair<Player*, Offer*>> found;
    for (Player& seller : Players()) {
        for (Offer& offer : seller.State<Stall>().offers) {
            const PropObject* type = ItemType(offer.type);
            if (!type || offer.amount <= 0 || StatusOf(offer) != BazaarStatusTypeCode::已上架) continue;
            if (type->Category1 != request.Category) continue;
            if (request.SubCategory && type->Category2 != *request.SubCategory) continue;
            found.emplace_back(&seller, &offer);
        }
    }
    // Cheapest first, with equal prices in the order found. The cut comes after the sort, so it
    // drops the dearest.
    std::ranges::stable_sort(found, {}, [](const auto& pair) { return pair.second->cents; });
    if (found.size() > kMostListed) found.resize(kMostListed);
    push::集市_商品列表 push;
    for (const auto& [seller, offer] : found) push.Goods.push_back(RowOf(*offer));
    player.Push(push);
}

void SendUnlisted(Player& player) {
    push::集市_获取未上架物品 push;
    for (const Stack& stack : ItemsOf(player)) {
        const PropObject* type = ItemType(stack.type);
        if (!type || !type->MarketSupport || stack.bound) continue;
        push.Items.push_back({.Id = stack.id, .PropId = stack.type, .Amount = stack.amount});
    }
    player.Push(push);
}

void SendStall(Player& player) {
    push::集市_列出摊位 push;
    for (Offer& offer : player.State<Stall>().offers) push.Goods.push_back(RowOf(offer));
    player.Push(push);
}

void List(Player& player, const request::集市_商品上架& request) {
    const Stack stack = ItemOf(player, request.Id);
    Require(stack.Meta().MarketSupport && !stack.bound, "这件物品不能在集市出售");
    Require(request.Amount >= 1 && request.Amount <= stack.amount, "数量不对");
    const int64_t cents = CentsOf(request.Price);
    Require(player.State<Stall>().offers.size() < kStallSlots, "摊位已满");
    // Comes after all the checks, so a refused listing leaves the bag as it was. The stack is a
    // copy and can still be read afterwards.
    TakeItem(player, stack.id, request.Amount);
    AddOffer(player, stack.type, request.Amount, cents);
    Toast(player, "上架成功");
    SendUnlisted(player);
    SendStall(player);
}

void Relist(Player& player, const request::集市_商品重新上架& request) {
    Offer& offer = OwnOffer(player, request.GoodSn);
    // Also keeps the division below from having a divisor of 0.
    Require(offer.amount > 0, "这件商品已经卖完了");
    // The client sends what all of it costs; a unit's price is that shared out, to the nearest fen.
    const int64_t total = CentsOf(request.TotalPrice);
    // Adding half the divisor rounds to the nearest: 500 fen for 3 give 501 / 3 = 167. A total of
    // 1 fen for 3 gives 2 / 3 = 0, which is refused next.
    const int64_t cents = (total + offer.amount / 2) / offer.amount;
    Require(cents >= 1, "价格不对");
    offer.cents = cents;
    // A full new term, even for an offer still on sale. The number stays the same, so orders
    // already made still find the offer.
    offer.until = Minute() + kListingHours * 60;
    offer.status = static_cast<uint8_t>(BazaarStatusTypeCode::已上架);
    Toast(player, "重新上架成功");
    SendStall(player);
}

void TakeBack(Player& player, const request::集市_商品取回& request) {
    // A copy, because the erase below destroys the original while its number and amount are still
    // needed.
    const Offer offer = OwnOffer(player, request.GoodSn);
    std::erase_if(player.State<Stall>().offers, [&](const Offer& kept) { return kept.sn == offer.sn; });
    // Only what is unsold goes back to the bag; taking back a sold-out offer just frees its slot.
    if (offer.amount > 0) GiveItem(player, offer.type, offer.amount);
    Toast(player, "已取回");
    SendStall(player);
    SendUnlisted(player);
}

const Feature bazaar([] {
    OnRequest(SendGoods);
    OnRequest<request::集市_获取未上架物品>(SendUnlisted);
    OnRequest<request::集市_列出摊位>(SendStall);
    OnRequest(List);
    OnRequest(Relist);
    OnRequest(TakeBack);
    AddNpcMenuEntry("钱掌柜", "逛逛集市", [](Player& player) { OpenNode(player, "交易市场", "集市_商品列表"); });
    AddNpcMenuEntry("钱掌柜", "看看我的集市摊位",
                    [](Player& player) { OpenNode(player, "交易市场", "集市_列出摊位"); });
});

}  // namespace

// Null when no offer has this number, which leaves the order to others. Otherwise it gives the
// total in fen, such as 3 at 990 for 2970. The goods aren't set aside, so several buyers can order
// the same ones.
std::optional<int64_t> OrderFromBazaar(Player& buyer, const std::string& sn, int32_t amount) {
    const Found found = FindOffer(sn);
    if (!found.offer) return std::nullopt;
    Require(found.seller != &buyer, "不能购买自己摊位上的商品");
    Require(StatusOf(*found.offer) == BazaarStatusTypeCode::已上架, "这件商品已经下架了");
    Require(amount >= 1 && amount <= found.offer->amount, "数量不对");
    buyer.State<Stall>().orders.push_back({.sn = sn, .amount = amount});
    return found.offer->cents * amount;
}

void DeliverBazaar(Player& buyer) {
    // Emptied first, so a second call finds no orders and can't hand the goods over twice.
    std::vector<Order> orders = std::exchange(buyer.State<Stall>().orders, {});
    std::vector<IntIntItem> items;
    for (const Order& order : orders) {
        const Found found = FindOffer(order.sn);
        // Checked again because the offer may have changed since the order. Of two orders for 3
        // from an offer of 5, the first leaves 2 and the second fails.
        if (!found.offer || StatusOf(*found.offer) != BazaarStatusTypeCode::已上架 ||
            found.offer->amount < order.amount) {
            Toast(buyer, "集市商品已被买走，这笔货款将退回");
            continue;
        }
        Offer& offer = *found.offer;
        offer.amount -= order.amount;
        if (offer.amount == 0) offer.status = static_cast<uint8_t>(BazaarStatusTypeCode::已售罄);
        // Credited whether or not the seller is online; only the message and the refreshed stall
        // need a connection.
        found.seller->State<Stall>().earned += offer.cents * order.amount;
        items.push_back({offer.type, order.amount});
        if (found.seller->IsOnline()) {
            const PropObject* type = ItemType(offer.type);
            Toast(*found.seller, Format("你在集市卖出了{0}个{1}", order.amount, type ? type->Name : "物品"));
            SendStall(*found.seller);
        }
    }
    if (!items.empty()) Reward(buyer, items);
}

}  // namespace vesk::sandbox
