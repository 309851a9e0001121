// The trade market: one market for every character, paid in silver. Each character's stall is saved with the
// character, so what one lists the others find, also after a restart. An offer spends its category's publicity time
// under "公示", is then on sale for a day, and expires. Made-up residents keep sample goods in their stalls.

#include <algorithm>
#include <set>

#include "sandbox/core/realms.h"
#include "sandbox/feature.h"
#include "sandbox/features/admin.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/purse.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/rows/items.h"
#include "shared/meta/rows/shops.h"
#include "shared/protocol/messages/admin.h"
#include "shared/protocol/messages/trade.h"

namespace vesk::sandbox {
namespace {

using Categories = MetaTable<TradeCategoryObject>;

// Stall size. ShelfOf resizes each loaded shelf to this number, so raising it gives earlier
// shelves more free places, while lowering it drops the last places with whatever they hold.
constexpr int kPlaces = 8;
constexpr int kPageSize = 6;
constexpr size_t kMostLogs = 50;
constexpr int16_t kSilver = static_cast<int16_t>(PropType::银币);
// Two pseudo-categories that are no rows of the category table. Belongs tests for them first, so
// no row and no main category may use these numbers.
constexpr int16_t k公示 = 10001, k收藏 = 10002;
// Counted from the end of the publicity time, not from the listing.
constexpr Duration kOnSale = 24h;
// The categories whose kinds are few enough to be shown together, without sub-categories.
constexpr std::array kWithoutSubCategories{"神兵", "仙器"};

/// One place of a stall: free while `id` is empty.
struct Place {
    // A fresh id is given at listing and kept through relisting, so buyers' favourites go on
    // pointing at the offer.
    std::string id;
    int16_t type = 0;
    int32_t amount = 0;
    int32_t price = 0;
    // The listing time as text, written by Stamp and read back by Unstamp. The offer's state is
    // not stored but worked out from this time whenever it is needed.
    std::string listed;
    // Set by the first sale from this place and kept through relisting; it goes back to false only
    // when the place is emptied.
    bool sold_some = false;

    // A field missing from this list is not saved. This form of the macro also throws on reading
    // JSON that lacks a named key, so a new field affects shelves saved before it existed.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Place, id, type, amount, price, listed, sold_some)
};

// A finished sale, stored alike in the seller's and the buyer's log. The total is price times
// amount, and tax and received add up to it.
struct Trade {
    int16_t type = 0;
    int32_t amount = 0, price = 0, total = 0, tax = 0, received = 0;
    std::string at;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Trade, type, amount, price, total, tax, received, at)
};

/// What a character has on the market.
struct Shelf {
    static constexpr auto kSavedAs = "trade";
    std::vector<Place> places = std::vector<Place>(kPlaces);
    std::vector<std::string> favourites;
    std::vector<Trade> sold, bought;
    // Saved with the shelf, so that a resident who once got sample goods isn't stocked again by
    // StockResidents after a restart.
    bool sampled = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Shelf, places, favourites, sold, bought, sampled)
};

std::string Stamp(DateTime time) {
    return time.ToString();
}
DateTime Unstamp(const std::string& text) {
    // Text that can't be parsed counts as the present moment, so such an offer is treated as just
    // listed.
    return DateTime::Parse(text).value_or(DateTime::Now());
}

Shelf& ShelfOf(Player& player) {
    Shelf& shelf = player.State<Shelf>();
    // After the first call the size no longer changes, so this moves nothing in memory. The Place
    // pointers in an Offer and the references held by Buy, List and others rely on that while
    // further calls to ShelfOf are made.
    shelf.places.resize(kPlaces);
    return shelf;
}

// Null both for a type that is not in the item table and for an item without a trade category;
// callers have to handle it.
MetaRow<TradeCategoryObject> CategoryOf(int16_t type) {
    const auto meta = MetaTable<PropObject>::ById(type);
    return meta ? CommonTools::GetTradeCategoryObject(*meta) : nullptr;
}

// As built by default it describes a free place.
struct Standing {
    MarketSlotStatus status = MarketSlotStatus::空闲中;
    int32_t minutes = 0;
};

/// Where an offer stands now: in publicity, on sale or expired, with the minutes that its state has left.
Standing StandingOf(const Place& place) {
    if (place.id.empty()) return {};
    const auto category = CategoryOf(place.type);
    // An item without a category has no publicity time and goes on sale at once.
    const Duration publicity = std::chrono::minutes(category ? category->PublicityDuration : 0);
    const Duration elapsed = DateTime::Now() - Unstamp(place.listed);
    const auto minutes_left = [&](Duration end) {
        // Rounded up, so that a state with only seconds left still shows 1 minute and not 0.
        return static_cast<int32_t>(std::chrono::ceil<std::chrono::minutes>(end - elapsed).count());
    };
    if (elapsed < publicity) return {MarketSlotStatus::公示期, minutes_left(publicity)};
    // With 60 minutes of publicity, an offer listed 90 minutes ago is past the first limit and
    // within 60 + 1440, so it is on sale with 1500 - 90 = 1410 minutes left.
    if (elapsed < publicity + kOnSale) return {MarketSlotStatus::出售中, minutes_left(publicity + kOnSale)};
    return {MarketSlotStatus::已到期, 0};
}

// Points straight into a player's saved shelf, so a change through it changes the stall itself.
// Meant for use within one request, not for keeping: the place may be emptied or filled with
// another offer later.
struct Offer {
    Player* seller;
    Place* place;
};

// Gathers the occupied places of all players whatever their state, so offers in publicity and
// expired ones are included and callers must filter with StandingOf.
std::vector<Offer> AllOffers() {
    std::vector<Offer> offers;
    for (Player& player : Players()) {
        for (Place& place : ShelfOf(player).places) {
            if (!place.id.empty()) offers.push_back({&player, &place});
        }
    }
    // Oldest listing first. The stable sort keeps offers with equal times in the order of players
    // and places, so pages don't shuffle between requests.
    std::ranges::stable_sort(offers, {}, [](const Offer& offer) { return Unstamp(offer.place->listed); });
    return offers;
}

// Leaves a missing offer to the caller, which Buy needs in order to remove the buyer's row before
// it refuses. FindOffer is the form that refuses by itself.
std::optional<Offer> FoundOffer(const ObjectId& id) {
    const std::string text = id.ToString();
    for (const Offer& offer : AllOffers()) {
        if (offer.place->id == text) return offer;
    }
    return std::nullopt;
}

Offer FindOffer(const ObjectId& id) {
    if (const auto offer = FoundOffer(id)) return *offer;
    throw Refusal("该货品已经下架了");
}

void SendOnSale(Player& player);

/// The seller's own offer. One that is gone, sold out or taken back while the seller's screen showed it, is refused
/// with the seller's list as it is now.
Place& OwnPlace(Player& player, const ObjectId& id) {
    for (Place& place : ShelfOf(player).places) {
        // Free places are in this loop too, so a request with an empty id must be ruled out before
        // the texts are compared.
        if (!id.IsEmpty() && place.id == id.ToString()) return place;
    }
    SendOnSale(player);
    throw Refusal("这件货品不在你的摊位上");
}

bool IsFavourite(Player& player, const std::string& id) {
    return std::ranges::find(ShelfOf(player).favourites, id) != ShelfOf(player).favourites.end();
}

/// The main categories, in the order of the table, numbered apart from the rows that are their sub-categories.
std::vector<TradeCategoryContract> MainCategories() {
    // The ids come from the order in which names first appear in the table: the first is 100, the
    // second 200. SendPage's filter builds the same list again to decode an id, so the numbering
    // must come out the same both times.
    std::vector<TradeCategoryContract> categories;
    for (const auto& row : Categories::ItemList()) {
        if (std::ranges::none_of(categories, [&](const auto& known) { return known.Name == row->CategoryName; })) {
            categories.push_back(
                {.Id = static_cast<int16_t>(100 * (categories.size() + 1)), .Name = row->CategoryName});
        }
    }
    return categories;
}

bool IsShownTogether(const std::string& category) {
    return std::ranges::find(kWithoutSubCategories, category) != kWithoutSubCategories.end();
}

std::vector<TradeCategoryContract> SubCategories(const std::string& category) {
    std::vector<TradeCategoryContract> subs;
    // An empty answer tells that the category has no sub-categories to choose from; a name that is
    // not in the table gives the same.
    if (IsShownTogether(category)) return subs;
    for (const auto& row : Categories::ItemList()) {
        if (row->CategoryName == category)
            subs.push_back({.Id = row->Id, .Name = row->SubCategoryName, .Icon = row->SubIcon});
    }
    return subs;
}

/// Whether an offer is shown under the category or sub-category that the buyer asked for.
bool Belongs(Player& viewer, const Offer& offer, int16_t id) {
    const MarketSlotStatus status = StandingOf(*offer.place).status;
    // Publicity offers of all categories are shown together here, and outside the favourites they
    // appear nowhere else.
    if (id == k公示) return status == MarketSlotStatus::公示期;
    if (id == k收藏) return IsFavourite(viewer, offer.place->id) && status != MarketSlotStatus::已到期;
    if (status != MarketSlotStatus::出售中) return false;
    const auto category = CategoryOf(offer.place->type);
    if (!category) return false;
    // A sub-category is asked for by its row id, a main category by its number from
    // MainCategories. Both are tried against the same id, so the two sets of numbers must not
    // overlap.
    if (category->Id == id) return true;
    const auto mains = MainCategories();
    return std::ranges::any_of(mains,
                               [&](const auto& main) { return main.Id == id && main.Name == category->CategoryName; });
}

// Takes offers from AllOffers, whose ids are not empty; the id is parsed without a check for
// failure.
TradeGoodsRow GoodsRow(Player& viewer, const Offer& offer) {
    const Standing standing = StandingOf(*offer.place);
    return {.Id = *ObjectId::Parse(offer.place->id),
            .PropTypeId = offer.place->type,
            .Amount = offer.place->amount,
            .Price = offer.place->price,
            .Fav = IsFavourite(viewer, offer.place->id),
            .Status = standing.status,
            .Minutes = standing.minutes};
}

void SendPage(Player& player, const request::交易_商品列表& request) {
    std::vector<Offer> shown;
    for (const Offer& offer : AllOffers()) {
        if (Belongs(player, offer, request.CategoryId)) shown.push_back(offer);
    }
    // Rounds up: 13 offers give (13 + 5) / 6 = 3 pages. An empty list still counts as one page,
    // which also keeps the upper bound of the clamp below from falling under its lower one.
    const int32_t pages = std::max<int32_t>(1, static_cast<int32_t>((shown.size() + kPageSize - 1) / kPageSize));
    const int32_t page = std::clamp(request.Page, 1, pages);
    push::交易_商品列表 push{.CurrentPage = page, .TotalPage = pages};
    // A page past the end was moved to the last one: of 13 offers, a request for page 9 becomes
    // page 3, starts at index 12 and holds one row.
    for (size_t index = static_cast<size_t>(page - 1) * kPageSize;
         index < shown.size() && push.Goods.size() < kPageSize; ++index) {
        push.Goods.push_back(GoodsRow(player, shown[index]));
    }
    player.Push(push);
}

void SendRefresh(Player& player, const Place& place, const std::string& id) {
    player.Push(push::交易_商品列表_刷新单个商品{
        .Id = *ObjectId::Parse(id), .Amount = place.amount, .Price = place.price, .Fav = IsFavourite(player, id)});
}

TradeLogContract LogRow(const Trade& trade) {
    // The id is made anew each time a log is sent, since Trade stores none; it can't be used to
    // recognise a record later.
    return {.Id = NewId(),
            .PropTypeId = trade.type,
            .Amount = trade.amount,
            .Price = trade.price,
            .TotalPrice = trade.total,
            .TotalTax = trade.tax,
            .TotalReceived = trade.received,
            .CreatedAt = Unstamp(trade.at)};
}

void Keep(std::vector<Trade>& log, Trade trade) {
    // Newest first, so that cutting the log to its limit drops the oldest trades.
    log.insert(log.begin(), std::move(trade));
    if (log.size() > kMostLogs) log.resize(kMostLogs);
}

void SendStall(Player& player);

void Buy(Player& buyer, const request::交易_购买物品& request) {
    const std::optional<Offer> found = FoundOffer(request.Id);
    if (!found) {
        // The offer was bought up or taken back: the buyer's row of it goes, as a sold-out one's does.
        buyer.Push(push::交易_商品列表_刷新单个商品{.Id = request.Id, .Amount = 0});
        throw Refusal("该货品已经下架了");
    }
    const Offer offer = *found;
    Place& place = *offer.place;
    // Also keeps seller and buyer apart for the rest of the method, which pays one and charges the
    // other.
    Require(offer.seller != &buyer, "不能购买自己摊位上的货品");
    // Refuses offers still in publicity as well as expired ones that the buyer's page may still
    // show.
    Require(StandingOf(place).status == MarketSlotStatus::出售中, "该货品还不能购买");
    // A price or an amount that changed since the buyer's page was sent: the row is sent again with the refusal.
    if (request.Price != place.price || request.Amount > place.amount) {
        SendRefresh(buyer, place, place.id);
        throw Refusal(request.Price != place.price ? "该货品的价格已经变了" : "该货品的数量不够了");
    }
    Require(request.Amount >= 1, "该货品的数量不够了");
    const auto category = CategoryOf(place.type);
    // Multiplied in 64 bits, because two 32-bit numbers can exceed 32 bits. The limit below then
    // makes the narrowing casts into Trade hold.
    const int64_t total = int64_t{request.Price} * request.Amount;
    Require(total <= std::numeric_limits<int32_t>::max(), "总价太高了");
    // The checks above come before this first change, so their refusals leave purse, stall and
    // logs as they were.
    Pay(buyer, kSilver, total, TransactionTypeCode::市场购物);
    // A percentage, rounded down in the seller's favour: at 5 percent a total of 1050 gives 5250 /
    // 100 = 52, and the seller receives 998. The buyer pays the full total; the tax is simply not
    // handed on.
    const int64_t tax = total * (category ? category->TransactionTax : 0) / 100;
    const std::string id = place.id;
    const Trade trade{.type = place.type,
                      .amount = request.Amount,
                      .price = request.Price,
                      .total = static_cast<int32_t>(total),
                      .tax = static_cast<int32_t>(tax),
                      .received = static_cast<int32_t>(total - tax),
                      .at = Stamp(DateTime::Now())};
    GiveItem(buyer, place.type, request.Amount);
    // The seller is paid at once, online or not, so there is no later step of collecting the
    // money.
    GiveItem(*offer.seller, kSilver, trade.received);
    Keep(ShelfOf(*offer.seller).sold, trade);
    Keep(ShelfOf(buyer).bought, trade);
    place.amount -= request.Amount;
    place.sold_some = true;
    // Sent before a sold-out place is cleared, since the row takes its price from the place. An
    // amount of 0 tells the buyer's page that the offer is gone.
    SendRefresh(buyer, place, id);
    // Frees the place for a new listing and clears sold_some with it, so the stall shows that mark
    // only on offers that are partly sold.
    if (place.amount == 0) place = {};
    Toast(buyer, "购买成功");
    if (offer.seller->IsOnline()) {
        Toast(*offer.seller, Format("你的货品卖出了{0}件", request.Amount));
        // An open stall shows what is left. The records are not pushed: their push opens the records screen.
        SendStall(*offer.seller);
    }
}

void Favour(Player& player, const ObjectId& id, bool add) {
    // The offer must still lie in a stall, whatever its state; otherwise both adding and removing
    // are refused.
    const Offer offer = FindOffer(id);
    auto& favourites = ShelfOf(player).favourites;
    // Erased even when adding, so that a repeated request leaves one entry and not two.
    std::erase(favourites, offer.place->id);
    if (add) favourites.push_back(offer.place->id);
    SendRefresh(player, *offer.place, offer.place->id);
    Toast(player, add ? "已收藏" : "已取消收藏");
}

// Sends a slot for each place, free ones included, so that the list keeps the stall's positions. A
// free slot has an empty id and the default Standing.
void SendStall(Player& player) {
    push::交易_列出摊位 push;
    for (const Place& place : ShelfOf(player).places) {
        const Standing standing = StandingOf(place);
        push.Slots.push_back({.Id = place.id.empty() ? ObjectId() : *ObjectId::Parse(place.id),
                              .PropTypeId = place.type,
                              .Amount = place.amount,
                              .Price = place.price,
                              .Minutes = standing.minutes,
                              .HasPayment = place.sold_some,
                              .Status = standing.status});
    }
    player.Push(push);
}

bool IsSellable(const Stack& stack) {
    // Bound goods can't be traded. The same test filters the list of own items and guards List, so
    // a request can't list what the screen would not offer.
    return !stack.bound && CategoryOf(stack.type) != nullptr;
}

void SendOwnItems(Player& player) {
    push::交易_列出未上架物品 push;
    for (const Stack& stack : ItemsOf(player)) {
        if (IsSellable(stack)) push.Items.push_back({.Id = stack.id, .PropTypeId = stack.type, .Amount = stack.amount});
    }
    player.Push(push);
}

void SendOnSale(Player& player) {
    push::交易_列出已上架物品 push;
    for (const Place& place : ShelfOf(player).places) {
        // Only free places are skipped, so offers in publicity and expired ones are listed too and
        // can be taken back or relisted.
        if (place.id.empty()) continue;
        const ObjectId id = *ObjectId::Parse(place.id);
        push.Items.push_back({.Id = id, .PropTypeId = place.type, .Amount = place.amount, .PropId = id});
    }
    player.Push(push);
}

const TradeCategoryObject& RangeOf(int16_t type) {
    // Turns a missing category into a refusal, so that callers can read the price limits without a
    // check of their own.
    return Need(CategoryOf(type), "这件物品不能在市场上出售");
}

void List(Player& player, const request::交易_物品上架& request) {
    // A copy, because its type, id and old amount are still needed after TakeItem has changed the
    // bag.
    const Stack stack = ItemOf(player, request.Id);
    Require(IsSellable(stack), "这件物品不能在市场上出售");
    const TradeCategoryObject& range = RangeOf(stack.type);
    Require(request.Amount >= 1 && request.Amount <= stack.amount, "数量不对");
    Require(request.Price >= range.MinPrice && request.Price <= range.MaxPrice, "单价超出了允许的范围");
    auto& places = ShelfOf(player).places;
    const auto free = std::ranges::find_if(places, [](const Place& place) { return place.id.empty(); });
    // The free place is secured before the goods are taken; the other way round, a full stall
    // would cost the player the items.
    Require(free != places.end(), "摊位已满");
    TakeItem(player, request.Id, request.Amount);
    *free = {.id = NewId().ToString(),
             .type = stack.type,
             .amount = request.Amount,
             .price = request.Price,
             .listed = Stamp(DateTime::Now())};
    Toast(player, "上架成功");
    // Compares with the amount before the taking. Listing 5 of 20 leaves a rest and sends the
    // stack's id; listing all 20 sends an empty one.
    const bool left = request.Amount < stack.amount;
    player.Push(push::交易_物品上架{.Id = left ? stack.id : ObjectId()});
    SendOwnItems(player);
}

void Relist(Player& player, const request::交易_重新上架& request) {
    Place& place = OwnPlace(player, request.Id);
    const TradeCategoryObject& range = RangeOf(place.type);
    // The total is of the whole offer, shared out over the amount on sale.
    Require(place.amount > 0 && request.TotalPrice > 0 && request.TotalPrice % place.amount == 0, "总价不对");
    // With 7 pieces left, a total of 700 gives a price of 100, while 705 is refused for its
    // remainder of 5. The test for a positive amount stands first and so also guards the division.
    const int32_t price = request.TotalPrice / place.amount;
    Require(price >= range.MinPrice && price <= range.MaxPrice, "单价超出了允许的范围");
    place.price = price;
    // Starts the publicity time over, also for an offer that had not expired yet. Id, amount and
    // sold_some stay as they are.
    place.listed = Stamp(DateTime::Now());
    Toast(player, "重新上架成功");
    SendOnSale(player);
}

void Withdraw(Player& player, const request::交易_物品下架& request) {
    Place& place = OwnPlace(player, request.Id);
    // Must come before the place is cleared, which wipes type and amount. Only the unsold rest
    // goes back.
    if (place.amount > 0) GiveItem(player, place.type, place.amount);
    place = {};
    Toast(player, "已取回");
    player.Push(push::交易_物品下架{});
    SendOnSale(player);
}

/// The residents' sample goods: a few of every category.
std::vector<MetaRow<PropObject>> SampleGoods() {
    std::vector<MetaRow<PropObject>> goods;
    std::map<std::string, int> per_category;
    for (const auto& meta : MetaTable<PropObject>::ItemList()) {
        const auto category = CommonTools::GetTradeCategoryObject(*meta);
        if (!category) continue;
        const int most = IsShownTogether(category->CategoryName) ? 9 : 4;
        // Counts up even past the limit, so the first 4 items of a category in table order are
        // taken, or 9 where there are no sub-categories. The same table gives the same list, which
        // lets RestockResidents compare it with what is on offer.
        if (per_category[category->CategoryName]++ < most) goods.push_back(meta);
    }
    return goods;
}

/// The `index`th sample offer, listed `since` ago.
Place SampleOffer(const PropObject& meta, size_t index, Duration since) {
    // Needs an item with a trade category, as the items from SampleGoods are; it is not checked
    // again here.
    const auto category = CommonTools::GetTradeCategoryObject(meta);
    // Prices vary by index between the suggested price and about a tenth above it: for 1000 they
    // are 1000, 1050 and 1100. The clamp below keeps them within the category's limits.
    const int32_t step = category->SuggestPrice / 20 * static_cast<int32_t>(index % 3);
    // Stackable goods come in amounts from 5 to 24: index 4 gives 28 % 20 = 8, so 13 pieces.
    // Others are offered singly.
    return {.id = NewId().ToString(),
            .type = meta.Id,
            .amount = meta.Stack > 1 ? 5 + static_cast<int32_t>(index * 7 % 20) : 1,
            .price = std::clamp(category->SuggestPrice + step, category->MinPrice, category->MaxPrice),
            .listed = Stamp(DateTime::Now() - since)};
}

/// Sample goods in the residents' stalls, so that a new market has something of every kind.
void StockResidents() {
    static bool stocked = false;
    // Handlers call this freely; the work is done on the first call of a run only.
    if (std::exchange(stocked, true)) return;
    const std::vector<MetaRow<PropObject>> goods = SampleGoods();
    std::vector<Player*> sellers;
    for (Player* resident : Residents()) {
        // Reads the old mark and sets the new one in a single step, so each resident is picked
        // once over all runs.
        if (!std::exchange(ShelfOf(*resident).sampled, true)) sellers.push_back(resident);
    }
    if (sellers.empty()) return;
    bool publicity_shown = false;
    for (size_t index = 0; index < goods.size(); ++index) {
        // Deals the goods out in turn: with 3 sellers, item 10 goes to seller 1. An item whose
        // seller has no free place is left out, not passed to the next.
        Shelf& shelf = ShelfOf(*sellers[index % sellers.size()]);
        const auto free = std::ranges::find_if(shelf.places, [](const Place& place) { return place.id.empty(); });
        if (free == shelf.places.end()) continue;
        const auto& meta = goods[index];
        const auto category = CommonTools::GetTradeCategoryObject(*meta);
        // One offer waits out its publicity; the rest are on sale.
        const bool in_publicity = category->PublicityDuration > 0 && !std::exchange(publicity_shown, true);
        // Backdated past the publicity: for 60 minutes the offer counts as listed 65 minutes ago,
        // so it is on sale with 1435 minutes left.
        const Duration since = in_publicity ? Duration(0) : std::chrono::minutes(category->PublicityDuration) + 5min;
        *free = SampleOffer(*meta, index, since);
    }
}

/// The game master's helping hand: the residents take back their expired offers and list again, on sale at once,
/// the sample goods that none of them offers any more. Gives how many offers were listed.
int RestockResidents() {
    // Done first, so that on a new market the usual stocking fills the stalls and the rest of this
    // method adds only what is still missing.
    StockResidents();
    const std::vector<Player*> residents = Residents();
    std::set<int16_t> offered;
    for (Player* resident : residents) {
        for (Place& place : ShelfOf(*resident).places) {
            // Cleared before the types are collected; otherwise an expired offer would count as
            // offered and its item would not be listed again.
            if (StandingOf(place).status == MarketSlotStatus::已到期) place = {};
            if (!place.id.empty()) offered.insert(place.type);
        }
    }
    int listed = 0;
    size_t next_seller = 0;
    const std::vector<MetaRow<PropObject>> goods = SampleGoods();
    for (size_t index = 0; index < goods.size() && !residents.empty(); ++index) {
        const PropObject& meta = *goods[index];
        if (offered.contains(meta.Id)) continue;
        // The next resident with a free place, in turn.
        for (size_t tried = 0; tried < residents.size(); ++tried) {
            // The counter runs on from item to item, so the goods spread over the residents
            // instead of filling the first stall. If all stalls are full, the item is passed over
            // and not counted.
            auto& places = ShelfOf(*residents[next_seller++ % residents.size()]).places;
            const auto free = std::ranges::find_if(places, [](const Place& place) { return place.id.empty(); });
            if (free == places.end()) continue;
            const auto category = CommonTools::GetTradeCategoryObject(meta);
            *free = SampleOffer(meta, index, std::chrono::minutes(category->PublicityDuration) + 5min);
            ++listed;
            break;
        }
    }
    return listed;
}

/// The market is one for every server; the server named must be one of the list, and of the group named, if any.
void HelpList(Player& player, const request::管理员_辅助上架& request) {
    // Comes before the names are checked, so that other players learn nothing about the servers
    // from the refusals.
    RequireGameMaster(player);
    const auto realm = std::ranges::find(Realms(), request.ServerName, &Realm::name);
    Require(realm != Realms().end(), Format("没有名为{0}的服务器", request.ServerName));
    Require(request.GroupName.empty() || realm->category == request.GroupName,
            Format("{0}不在{1}中", realm->name, request.GroupName));
    const int listed = RestockResidents();
    Toast(player, listed > 0 ? Format("{0}：居民重新上架了{1}件货品", realm->name, listed)
                             : Format("{0}：居民的货品都在架上", realm->name));
}

const Feature market([] {
    OnRequest([](Player& player, const request::交易_请求主分类&) {
        StockResidents();
        player.Push(push::交易_请求主分类{.Categories = MainCategories()});
    });
    OnRequest([](Player& player, const request::交易_请求二级分类& request) {
        player.Push(
            push::交易_请求二级分类{.Category = request.Category, .SubCategories = SubCategories(request.Category)});
    });
    OnRequest([](Player& player, const request::交易_商品列表& request) {
        StockResidents();
        SendPage(player, request);
    });
    // The request type is read from the handler's second parameter. SendStall and SendOnSale below
    // take only the player, so there it has to be named.
    OnRequest(Buy);
    OnRequest([](Player& player, const request::交易_收藏商品& request) { Favour(player, request.Id, true); });
    OnRequest([](Player& player, const request::交易_取消收藏& request) { Favour(player, request.Id, false); });
    OnRequest<request::交易_列出摊位>(SendStall);
    OnRequest([](Player& player, const request::交易_点击货架& request) {
        // Searched here and not through OwnPlace, because a click on a free place is no error: it
        // opens the stall screen for a new listing instead of a refusal.
        const bool own = std::ranges::any_of(ShelfOf(player).places, [&](const Place& place) {
            return !request.Id.IsEmpty() && place.id == request.Id.ToString();
        });
        if (own) return player.Push(push::交易_重新上架{.Id = request.Id});
        player.Push(push::界面_打开摆摊{.Id = ObjectId()});
    });
    OnRequest<request::交易_列出未上架物品>(SendOwnItems);
    OnRequest<request::交易_列出已上架物品>(SendOnSale);
    OnRequest([](Player& player, const request::交易_获取价格区间& request) {
        const TradeCategoryObject& range = RangeOf(request.PropTypeId);
        player.Push(push::交易_获取价格区间{
            .Lowest = range.MinPrice, .Highest = range.MaxPrice, .Suggested = range.SuggestPrice});
    });
    OnRequest(List);
    OnRequest(Relist);
    OnRequest(Withdraw);
    OnRequest(HelpList);
    OnRequest([](Player& player, const request::交易_卖出记录&) {
        push::交易_卖出记录 push;
        // Keep stores the newest trade first, and the push keeps that order.
        std::ranges::transform(ShelfOf(player).sold, std::back_inserter(push.Logs), LogRow);
        player.Push(push);
    });
    OnRequest([](Player& player, const request::交易_买入记录&) {
        push::交易_买入记录 push;
        std::ranges::transform(ShelfOf(player).bought, std::back_inserter(push.Logs), LogRow);
        player.Push(push);
    });
    AddNpcMenuEntry("钱掌柜", "逛逛交易市场", [](Player& player) { OpenNode(player, "交易市场", "商品列表"); });
    AddNpcMenuEntry("钱掌柜", "看看我的摊位", [](Player& player) { OpenNode(player, "交易市场", "列出摊位"); });
});

}  // namespace
}  // namespace vesk::sandbox
