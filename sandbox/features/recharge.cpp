// Recharges, the paid packs, the month card, the funds and the ingot change log.
//
// No money moves here. An order is answered with a made-up prepay id, and what was ordered is handed over the next
// time the client asks for its paid goods, as a real server would once the payment had gone through.

#include "shared/protocol/messages/recharge.h"

#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/bazaar.h"
#include "sandbox/features/currencies.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/purse.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/rows/payments.h"
#include "shared/meta/rows/rewards.h"
#include "shared/protocol/messages/hud.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

// Takes orders for paid goods, hands them over later, and runs the rewards that hang on them.
// `Order` queues serials in the player's saved `Recharges`; `Deliver` empties that queue, counts
// the purchases and the fen paid, extends the month card and gives the goods. The award, month
// card, fund and welfare requests read and change the same state, then send their page again so
// that the client matches it. Each ingot change, wherever it came from, reaches the log and the
// client's currency display through the purse hook, so code here that spends or gives ingots
// needn't report it.
constexpr auto kIngot = static_cast<int16_t>(PropType::元宝);
constexpr int16_t kGem = 174;         // 宝石
constexpr int16_t kZhaoYunSoul = 80;  // 赵云之魂

/// What an order for real money buys: sample goods, with the serials that the recharge centre's buttons send.
struct Goods {
    std::string_view sn;
    int32_t yuan;
    int32_t limit;  ///< purchases allowed, 0 for any number
    int32_t ingots;
    std::vector<IntIntItem> items;
};

// Built once and never changed, so the pointers that `FindGoods` returns stay good for the whole
// run.
const std::vector<Goods>& Catalogue() {
    static const std::vector<Goods> goods{
        {"B1", 6, 1, 60, {{static_cast<int16_t>(PropType::招募令), 1}}},
        {"B2", 30, 1, 300, {{kGem, 5}}},
        {"B3", 68, 1, 680, {{static_cast<int16_t>(PropType::补天神石), 2}}},
        {"B4", 128, 1, 1280, {{static_cast<int16_t>(PropType::超级幸运石), 2}}},
        {"B5", 328, 1, 3280, {{static_cast<int16_t>(PropType::神将丹), 1}}},
        {"B6", 648, 1, 6480, {{static_cast<int16_t>(PropType::仙将丹), 1}}},
        {"C1", 1, 1, 10, {{static_cast<int16_t>(PropType::大袋银币), 1}}},
        {"C2", 12, 3, 120, {{static_cast<int16_t>(PropType::招募令), 2}}},
        {"W1", 98, 5, 980, {{kZhaoYunSoul, 1}}},
        {"月卡", 30, 0, 0, {}},
    };
    return goods;
}

// Null for a serial that is not in the catalogue; `Order` turns to the bazaar then, and `Deliver`
// skips the entry.
const Goods* FindGoods(std::string_view sn) {
    for (const Goods& goods : Catalogue()) {
        if (goods.sn == sn) return &goods;
    }
    return nullptr;
}

// Whole days since the default `DateTime`. Days are saved and compared as these numbers, so
// "today" changes with the date and not 24 hours after an event. `DayOf` turns one back into a
// date.
int64_t DayNumber() {
    return (DateTime::Today() - DateTime()) / 24h;
}
DateTime DayOf(int64_t day) {
    return DateTime() + day * 24h;
}

// One deposit. What may be collected is not stored: it is `Earned` less `collected`, so it grows
// by the date alone.
struct Fund {
    int64_t day = 0;  ///< of the deposit
    int32_t collected = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Fund, day, collected)
};

// One line of the ingot log: the signed change, the balance after it, and the time in whole
// minutes since the default `DateTime`.
struct IngotChange {
    uint8_t kind = 0;
    int32_t amount = 0;
    int32_t balance = 0;
    int64_t minute = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(IngotChange, kind, amount, balance, minute)
};

struct Recharges {
    static constexpr auto kSavedAs = "recharges";
    std::map<std::string, int32_t> bought;
    int64_t paid_fen = 0;
    // Ids of the total-pay awards already taken; `welfare_claimed` below holds levels instead.
    std::set<uint8_t> claimed;
    std::vector<std::string> ordered;  ///< serials that wait to be handed over
    int32_t order_number = 0;
    // Exclusive, so 0 means that there never was a card, and the card is active while this is
    // greater than today's number.
    int64_t card_until = 0;  ///< the day after the month card's last
    // The day number of the last daily reward, which limits it to one a day.
    int64_t card_received = 0;
    int32_t card_score = 0;
    std::map<uint8_t, Fund> funds;
    bool welfare = false;
    std::set<int32_t> welfare_claimed;
    // The ingot balance at the last log entry, from which the next change is measured; -1 until
    // the first one is made.
    int64_t last_ingots = -1;
    std::vector<IngotChange> ingot_log;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Recharges, bought, paid_fen, claimed, ordered, order_number, card_until,
                                   card_received, card_score, funds, welfare, welfare_claimed, last_ingots, ingot_log)
};

// Balances and sums are 64-bit here but 32-bit in the messages. Too large a value is sent as the
// greatest that fits, and a negative one as 0.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

int32_t Bought(Player& player, std::string_view sn) {
    const auto& bought = player.State<Recharges>().bought;
    const auto found = bought.find(std::string(sn));
    return found == bought.end() ? 0 : found->second;
}

void SendCurrencies(Player& player) {
    player.Push(push::CurrencyUpdated{.Crystal = Clamped(BalanceOf(player, PurseItemOf(CurrencyTypeCode::水晶))),
                                      .Gold = Clamped(BalanceOf(player, kIngot))});
}

void SendBasics(Player& player) {
    const Recharges& state = player.State<Recharges>();
    // The pointer is used unchecked below, so the catalogue must keep its W1 row.
    const auto w1 = FindGoods("W1");
    player.Push(push::充值_基础数据{.HasPendingItem = !state.ordered.empty(),
                                    .B1 = Bought(player, "B1"),
                                    .B2 = Bought(player, "B2"),
                                    .B3 = Bought(player, "B3"),
                                    .B4 = Bought(player, "B4"),
                                    .B5 = Bought(player, "B5"),
                                    .B6 = Bought(player, "B6"),
                                    .C1 = Bought(player, "C1"),
                                    .C2 = Bought(player, "C2"),
                                    .ShowW1 = Bought(player, "W1") < w1->limit,
                                    .W1RemainAmount = w1->limit - Bought(player, "W1")});
}

void SendAwards(Player& player) {
    const Recharges& state = player.State<Recharges>();
    push::充值_发送累充列表 push{.TotalPay = Clamped(state.paid_fen)};
    for (const auto& award : MetaTable<TotalPayObject>::ItemList()) {
        // Claimed is tested first, since a claimed award still meets its price. Prices are in yuan
        // and payments in fen: an award priced 6 opens at 600 fen.
        const auto status = state.claimed.contains(award->Id)               ? TotalPayItemStatus::已领取
                            : state.paid_fen >= int64_t{award->Price} * 100 ? TotalPayItemStatus::可领取
                                                                            : TotalPayItemStatus::未达到;
        push.Awards.push_back(
            {.AwardId = award->Id, .AwardName = award->Title, .Props = award->PropList, .Status = status});
    }
    player.Push(push);
}

bool CardActive(const Recharges& state) {
    return state.card_until > DayNumber();
}

void SendMonthCard(Player& player) {
    const Recharges& state = player.State<Recharges>();
    // The date shown is the card's last day, one before `card_until`. A card bought on day 100 has
    // `card_until` 130, is active on days 100 to 129, and shows day 129. The floor of 0 covers a
    // player who never had one.
    push::福利_月卡状态 push{.Score = state.card_score,
                             .ExpireAt = DayOf(std::max<int64_t>(state.card_until - 1, 0)),
                             .IsActive = CardActive(state),
                             .IsReceived = state.card_received == DayNumber()};
    for (const auto& stage : MetaTable<MonthCardObject>::ItemList()) {
        // The last row in table order whose score is reached wins, so this relies on the stages
        // being listed by rising score.
        if (stage->Score <= state.card_score) push.Stage = stage->Id;
        push.Stages.push_back({.Id = stage->Id, .Name = stage->Name, .Desc = stage->Desc, .Score = stage->Score});
    }
    player.Push(push);
}

/// What a fund has paid out so far: a day's return from the day of the deposit on, up to a month's.
int32_t Earned(const FundObject& fund, const Fund& held) {
    // The day of the deposit counts as the first. With a day's return of 10, a month's of 300 and
    // a deposit on day 100, it is 10 on day 100, 300 on day 129, and stays 300 after that. The
    // product is taken in 64 bits, so a long-held fund can't overflow before the cap applies.
    return Clamped(std::min<int64_t>(fund.MonthReturn, int64_t{fund.DayReturn} * (DayNumber() - held.day + 1)));
}

void SendFunds(Player& player) {
    const Recharges& state = player.State<Recharges>();
    push::福利_成长基金_全部信息 push;
    for (const auto& fund : MetaTable<FundObject>::ItemList()) {
        FundItemContract row{.Id = fund->Id,
                             .Price = fund->Price,
                             .MonthRate = fund->MonthRate,
                             .DayReturn = fund->DayReturn,
                             .MonthReturn = fund->MonthReturn,
                             .RemainAmount = fund->MonthReturn,
                             .Name = fund->Name};
        // A fund not held keeps the defaults above, with the whole month's return remaining. For
        // one held, remaining, pending and collected add up to that month's return.
        if (const auto held = state.funds.find(fund->Id); held != state.funds.end()) {
            const int32_t earned = Earned(*fund, held->second);
            row.RemainAmount = fund->MonthReturn - earned;
            row.PendingAmount = earned - held->second.collected;
            row.Profit = held->second.collected;
            row.Active = true;
        }
        push.Funds.push_back(row);
    }
    player.Push(push);
}

constexpr int32_t kWelfarePrice = 980;
constexpr int32_t kWelfareLevels[] = {10, 20, 30, 40, 50, 60};

void SendWelfare(Player& player) {
    const Recharges& state = player.State<Recharges>();
    // The subtraction can't go below zero, because the claim handler admits only levels from
    // `kWelfareLevels` and the set holds each once.
    push::福利基金信息 push{
        .IsFundActive = state.welfare,
        .RemainAmount = static_cast<int32_t>(std::size(kWelfareLevels) - state.welfare_claimed.size())};
    for (const int32_t level : kWelfareLevels) {
        const auto status = state.welfare_claimed.contains(level)    ? TotalPayItemStatus::已领取
                            : state.welfare && player.level >= level ? TotalPayItemStatus::可领取
                                                                     : TotalPayItemStatus::未达到;
        // The claim handler works out the same level times 10 by itself, so the two must change
        // together: level 30 shows and pays 300.
        push.Awards.push_back({.Level = level, .Crystal = level * 10, .Status = status});
    }
    player.Push(push);
}

/// Answers an order with a made-up payment order for so many fen.
void PushPaymentOrder(Player& player, const std::string& sn, int32_t amount, int64_t fen) {
    // The running order number is part of the saved state and goes up with each order, so two
    // orders by one player within the same second still get different ids.
    const std::string prepay_id =
        Format("wx{0}{1:D6}", DateTime::Now().ToString("yyyyMMddHHmmss"), ++player.State<Recharges>().order_number);
    player.Push(push::集市_商品下单{.PrepayId = prepay_id,
                                    .Field2 = sn,
                                    .Field3 = Format("{0}", amount),
                                    .Field4 = Format("{0}", fen),
                                    .Field5 = "sandbox"});
}

void Order(Player& player, const std::string& sn, int32_t amount) {
    // The catalogue is asked first and the bazaar only for serials it lacks. If the bazaar has no
    // such goods either, the `Need` below refuses.
    if (!FindGoods(sn)) {
        if (const auto fen = OrderFromBazaar(player, sn, amount)) return PushPaymentOrder(player, sn, amount, *fen);
    }
    const Goods& goods = Need(FindGoods(sn), "没有这件商品");
    Require(amount >= 1 && amount <= 99, "数量不对");
    Require(goods.limit == 0 || Bought(player, sn) + amount <= goods.limit, "已达到购买上限");
    Recharges& state = player.State<Recharges>();
    // One queue entry for each piece, so `Deliver` counts, charges and rewards them one by one
    // without needing an amount.
    for (int32_t i = 0; i < amount; ++i) state.ordered.push_back(sn);
    // Yuan to fen for the whole order: two of C2 at 12 yuan come to 2400.
    PushPaymentOrder(player, sn, amount, int64_t{goods.yuan} * 100 * amount);
    SendBasics(player);
}

void Deliver(Player& player) {
    // Comes before the early return, so bazaar goods are handed over even when no catalogue order
    // waits.
    DeliverBazaar(player);
    Recharges& state = player.State<Recharges>();
    if (state.ordered.empty()) return;
    std::vector<IntIntItem> items;
    // The queue is emptied as it is read, so asking again, or an order placed meanwhile, can't
    // hand the same entry over twice. A serial no longer in the catalogue is dropped without being
    // counted.
    for (const std::string& sn : std::exchange(state.ordered, {})) {
        const Goods* goods = FindGoods(sn);
        if (!goods) continue;
        ++state.bought[sn];
        state.paid_fen += int64_t{goods->yuan} * 100;
        if (goods->ingots > 0) items.push_back({kIngot, goods->ingots});
        items.insert(items.end(), goods->items.begin(), goods->items.end());
        if (sn == "月卡") {
            // Days left are kept and the new 30 are added after them: on day 100, a card with
            // `card_until` 110 goes to 140, while one that lapsed at 90 starts from today and goes
            // to 130.
            state.card_until = std::max(state.card_until, DayNumber()) + 30;
            state.card_score += goods->yuan;
        }
    }
    // All goods go out in a single reward. An order of nothing but month cards has neither ingots
    // nor items, so there may be none to give.
    if (!items.empty()) Reward(player, items);
    SendBasics(player);
    SendAwards(player);
    SendMonthCard(player);
}

// Works out the change itself by comparing the balance with the one last logged, so it must run
// after the balance has moved. Calling it again with nothing changed adds no line.
void LogIngots(Player& player, TransactionTypeCode reason = TransactionTypeCode::未知) {
    Recharges& state = player.State<Recharges>();
    const int64_t balance = BalanceOf(player, kIngot);
    // The first call has nothing to compare with and logs the whole balance as the change, which
    // becomes the log's opening line.
    const int64_t change = state.last_ingots < 0 ? balance : balance - state.last_ingots;
    state.last_ingots = balance;
    if (change == 0) return;
    // Newest first, the order in which the log is sent. A payment's own reason is kept; without
    // one, the sign of the change decides between given and taken by the system.
    state.ingot_log.insert(state.ingot_log.begin(),
                           {.kind = static_cast<uint8_t>(reason != TransactionTypeCode::未知 ? reason
                                                         : change > 0 ? TransactionTypeCode::系统赠送
                                                                      : TransactionTypeCode::系统扣除),
                            .amount = static_cast<int32_t>(std::clamp<int64_t>(change, INT32_MIN, INT32_MAX)),
                            .balance = Clamped(balance),
                            .minute = (DateTime::Now() - DateTime()) / 1min});
    // The oldest lines are at the end, so cutting there keeps the 50 newest.
    if (state.ingot_log.size() > 50) state.ingot_log.resize(50);
}

const Feature recharge([] {
    OnEnter([](Player& player) {
        // Logs the starting balance once, so that later changes are measured from it and not from
        // nothing.
        if (player.State<Recharges>().last_ingots < 0) LogIngots(player);
    });
    OnSceneReady([](Player& player) { player.Push(push::显示福利基金按钮{}); });
    OnPurseChanged([](Player& player, int16_t currency, TransactionTypeCode reason) {
        if (currency != kIngot) return;
        LogIngots(player, reason);
        SendCurrencies(player);
    });

    OnRequest([](Player& player, const request::集市_商品下单& request) { Order(player, request.Sn, request.Amount); });
    OnRequest<request::集市_获取待交付物品>(Deliver);
    OnRequest([](Player& player, const request::界面_打开充值界面&) {
        SendBasics(player);
        SendCurrencies(player);
    });
    OnRequest<request::充值_获取累充列表>(SendAwards);
    OnRequest([](Player& player, const request::充值_领取累充奖励& request) {
        const TotalPayObject& award = Need(MetaTable<TotalPayObject>::ById(request.AwardId), "没有这项奖励");
        Recharges& state = player.State<Recharges>();
        // Claimed and paid are both checked again here, because the status sent with the list
        // binds only the client's display.
        Require(!state.claimed.contains(award.Id), "这项奖励已经领过了");
        Require(state.paid_fen >= int64_t{award.Price} * 100, "累计充值还不够");
        state.claimed.insert(award.Id);
        Reward(player, award.PropList);
        SendAwards(player);
    });

    OnRequest<request::福利_月卡状态>(SendMonthCard);
    OnRequest([](Player& player, const request::福利_购买月卡&) { Order(player, "月卡", 1); });
    OnRequest([](Player& player, const request::福利_领取至尊月卡奖励&) {
        Recharges& state = player.State<Recharges>();
        Require(CardActive(state), "月卡尚未开通");
        // Compared by date, so the reward can be taken once a day while the card runs, and a day
        // missed is not made up.
        Require(state.card_received != DayNumber(), "今天已经领过了");
        state.card_received = DayNumber();
        Reward(player, {{kIngot, 100}});
        SendMonthCard(player);
    });

    OnRequest<request::福利_成长基金_打开页面>(SendFunds);
    OnRequest([](Player& player, const request::福利_成长基金_存入& request) {
        const FundObject& fund = Need(MetaTable<FundObject>::ById(request.Id), "没有这项基金");
        Require(!player.State<Recharges>().funds.contains(fund.Id), "这项基金已经存入");
        const std::string question =
            Format("存入{0}元宝购买「{1}」吗？\n现有{2}元宝。", fund.Price, fund.Name, BalanceOf(player, kIngot));
        // The row is looked up again by id and the deposit checked again, because the answer comes
        // later and the fund may have been bought meanwhile, for instance through a second open
        // question.
        Confirm(player, "成长基金", question, [&player, id = fund.Id] {
            const FundObject& chosen = Need(MetaTable<FundObject>::ById(id), "没有这项基金");
            Recharges& state = player.State<Recharges>();
            Require(!state.funds.contains(chosen.Id), "这项基金已经存入");
            // Refuses by throwing when the ingots don't suffice, so the fund is recorded only once
            // it has been paid for.
            Pay(player, kIngot, chosen.Price);
            state.funds[chosen.Id] = {.day = DayNumber()};
            SendFunds(player);
        });
    });
    OnRequest([](Player& player, const request::福利_成长基金_一键领取&) {
        Recharges& state = player.State<Recharges>();
        int64_t income = 0;
        // By reference, so that `collected` changes in the saved state. A fund whose row is gone
        // from the table is passed over and keeps its deposit.
        for (auto& [id, held] : state.funds) {
            const auto fund = MetaTable<FundObject>::ById(id);
            if (!fund) continue;
            // Only what has come in since the last collection. After a first claim on a day this
            // is 0 for each fund, so a second one ends in the refusal below.
            const int32_t pending = Earned(*fund, held) - held.collected;
            held.collected += pending;
            income += pending;
        }
        Require(income > 0, "暂无可领取的收益");
        Reward(player, {{kIngot, Clamped(income)}});
        SendFunds(player);
    });

    OnRequest<request::界面_打开福利基金>(SendWelfare);
    OnRequest([](Player& player, const request::福利_购买福利基金&) {
        Recharges& state = player.State<Recharges>();
        Require(!state.welfare, "福利基金已经购买");
        // Paid before the flag is set: a refusal for want of ingots leaves the fund unbought.
        Pay(player, kIngot, kWelfarePrice);
        state.welfare = true;
        SendWelfare(player);
    });
    OnRequest([](Player& player, const request::福利_领取福利基金& request) {
        Recharges& state = player.State<Recharges>();
        Require(state.welfare, "请先购买福利基金");
        // Keeps stray levels out of `welfare_claimed`, on whose size the count in `SendWelfare`
        // depends, and out of the crystal sum, which is taken straight from the requested level.
        Require(std::ranges::find(kWelfareLevels, request.Level) != std::end(kWelfareLevels), "没有这一级的奖励");
        Require(player.level >= request.Level, "等级不够");
        Require(!state.welfare_claimed.contains(request.Level), "这一级的奖励已经领过了");
        state.welfare_claimed.insert(request.Level);
        GiveItem(player, PurseItemOf(CurrencyTypeCode::水晶), request.Level * 10);
        SendWelfare(player);
        // The purse hook above answers to ingots alone, so the new crystal balance has to be sent
        // from here.
        SendCurrencies(player);
    });

    OnRequest([](Player& player, const request::货币_元宝变更记录&) {
        push::货币_元宝变更记录 push;
        for (const IngotChange& change : player.State<Recharges>().ingot_log) {
            push.Changes.push_back({.TransactionType = static_cast<TransactionTypeCode>(change.kind),
                                    .Amount = change.amount,
                                    .Balance = change.balance,
                                    .CreatedAt = DateTime() + change.minute * 1min});
        }
        player.Push(push);
    });
});

}  // namespace
}  // namespace vesk::sandbox
