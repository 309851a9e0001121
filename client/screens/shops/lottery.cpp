/*
 * Runs the prize ring: a tap sends a draw request, the server's result names the winning cell, and
 * a routine moves the highlight until it meets that cell. Results pass through 抽奖结果, Begin, Turn
 * and Stop, which share nextOne, totalCount and lotterying; Stop starts the next waiting result,
 * so the ring turns for one result at a time. The lists of prizes, wins and rewards are rebuilt
 * from their own pushes, and a new prize list may arrive in mid-turn.
 */
#include "client/screens/shops/lottery.h"

#include "client/items/obtained_items.h"
#include "client/items/static_dialog.h"
#include "shared/meta/rows/models.h"

namespace vesk {
namespace {

/// The ring turns this many steps before it may stop, and gives up after the last.
constexpr int32_t kLeastSteps = 4, kMostSteps = 100;
constexpr float kStepSeconds = 0.1f;

}  // namespace

// Needs a row that exists, as it reads Meta at once; AddLotteryItem checks that before it adds a
// cell.
视图_福利抽奖::LotteryItemViewModel::LotteryItemViewModel(int32_t id, MetaRow<PropObject> meta, bool odd, float angle)
    : Id(id), Meta(std::move(meta)) {
    Name = Meta->DisplayName();
    Sprite = Meta->Icon;
    Quality = Meta->Quality;
    IsOdd = odd;
    RotationZ = angle;
}

视图_福利抽奖::AnimalItemViewModel::AnimalItemViewModel(int32_t id) : Id(id), Meta(MetaTable<AnimalObject>::ById(id)) {
    // A general that the table lacks still takes a cell, with neither picture nor name.
    if (!Meta) return;
    Sprite = IconOf(Meta->PrefabModel);
    Name = Meta->AnimalName;
}

视图_福利抽奖::ExchangeItemViewModel::ExchangeItemViewModel(int32_t id, MetaRow<PropObject> meta)
    : Id(id), Meta(std::move(meta)) {
    Name = Meta->DisplayName();
    Desc = Meta->Desc;
    Sprite = Meta->Icon;
    ClickCommand = [meta = Meta] { 视图_道具静态详情::Show(meta); };
    ExchangeCommand = [id] { NetworkFactory::Send(request::福利_抽奖_兑换奖品{.Id = id}); };
}

void 视图_福利抽奖::OnStart() {
    AutoBuyCommand = [this] {
        LogDebug("点击了自动购买 {0}", *AutoBuy);
        AutoBuy = !AutoBuy;
    };
    BuySingleCommand = [this] {
        if (!lotterying) NetworkFactory::Send(request::福利_抽奖_单次抽奖{.AutoBuy = AutoBuy});
    };
    BuyTenCommand = [this] {
        if (!lotterying) NetworkFactory::Send(request::福利_抽奖_十次连抽{.AutoBuy = AutoBuy});
    };
}

void 视图_福利抽奖::OnDisabled() {
    // Its steps end with the screen: the ring comes to rest, and what waited to turn is dropped.
    nextOne = 0;
    totalCount = 0;
    // Left true, this would keep both buy commands silent when the screen comes back.
    lotterying = false;
    waiting_.clear();
    BaseViewModel::OnDisabled();
}

void 视图_福利抽奖::福利_抽奖_奖品列表(const push::福利_抽奖_奖品列表& push) {
    TodayAmount = push.TodayAmount;
    Price = push.Price;
    PriceText = Format("{0}", push.Price);
    // Every list tells of a pending item anew.
    HasPendingItem = false;
    HasPendingItem = push.HasPendingItem;
    Free = push.Free;
    LotteryItemList.Rebuild([&] {
        for (const LotteryPrizeRow& prize : push.Prizes) AddLotteryItem(prize.Id, prize.PropId, true, 60);
    });
}

void 视图_福利抽奖::AddLotteryItem(int32_t id, int16_t prop_id, bool odd, float angle) {
    const auto meta = MetaTable<PropObject>::ById(prop_id);
    if (!meta) return;
    const auto cell = LotteryItemList.Emplace(id, meta, odd, angle);
    cell->ClickCommand = [meta] { 视图_道具静态详情::Show(meta); };
}

void 视图_福利抽奖::AddExchangeItem(int32_t id, MetaRow<PropObject> meta) {
    if (meta) ExchangeItemList.Emplace(id, std::move(meta));
}

void 视图_福利抽奖::抽奖结果(const LotteryResult& result) {
    // A second result while the ring turns waits for its own turn, so that it neither shares the steps nor takes the
    // first one's prizes.
    if (lotterying) {
        waiting_.push_back(result);
        return;
    }
    Begin(result);
}

void 视图_福利抽奖::Begin(const LotteryResult& result) {
    final_lottery_id_ = result.LotteryId;
    LogDebug("final_lottery_id_ is {0}", final_lottery_id_);
    final_props_.clear();
    for (const IntIntItem& prop : result.Props) {
        LogDebug("add prop {0},{1}", prop.Id, prop.V);
        final_props_.push_back(prop);
    }
    final_animals_ = result.Animals;
    if (LotteryItemList.empty()) {
        // Nothing to turn: the prizes at once.
        ShowPrizes();
        return Stop();
    }
    // Set before the routine starts, so that a result which comes between two steps is queued.
    lotterying = true;
    StartRoutine(Turn());
}

Routine 视图_福利抽奖::Turn() {
    for (;;) {
        co_await Seconds(kStepSeconds);
        // The ring is as long as the server made it, and a new list may have changed it meanwhile.
        const auto count = static_cast<int16_t>(std::min<size_t>(LotteryItemList.size(), INT16_MAX));
        if (count == 0) {
            ShowPrizes();
            co_return Stop();
        }
        // A shorter list may have come since the last step: with nextOne at 5 and only 4 cells
        // left, the turn goes on from cell 3.
        if (nextOne >= count) nextOne = static_cast<int16_t>(count - 1);
        for (const auto& cell : LotteryItemList) cell->Selected = false;
        const auto current = LotteryItemList[static_cast<size_t>(nextOne)];
        current->Selected = true;
        ++totalCount;
        // The highlight runs towards lower indices and wraps. With 6 cells, from rest, steps 1 to
        // 5 light cells 0, 5, 4, 3 and 2, and after step 5 nextOne is 1.
        nextOne = nextOne == 0 ? static_cast<int16_t>(count - 1) : static_cast<int16_t>(nextOne - 1);
        if (totalCount <= kLeastSteps) continue;

        const auto next = LotteryItemList[static_cast<size_t>(nextOne)];
        // The winner is lit in the same step that finds it: a prize in cell 1 of 6 ends the turn
        // at step 5, after about half a second.
        if (next->Id == final_lottery_id_) {
            LogDebug("抽奖结束了 {0}", nextOne);
            current->Selected = false;
            next->Selected = true;
            ShowPrizes();
            co_return Stop();
        }
        if (totalCount >= kMostSteps) {
            LogDebug("抽奖结束了");
            co_return Stop();
        }
    }
}

// Must run before Stop, which may begin the next waiting result and so overwrite the prizes read
// here.
void 视图_福利抽奖::ShowPrizes() {
    视图_获得道具提示::ShowProps(final_props_);
    AnimalItemList.Rebuild([&] {
        for (const IntIntItem& animal : final_animals_) AnimalItemList.Emplace(animal.Id);
    });
}

void 视图_福利抽奖::Stop() {
    nextOne = 0;
    totalCount = 0;
    lotterying = false;
    if (waiting_.empty()) return;
    // Taken out of the queue first, because Begin comes straight back to Stop when the ring is
    // empty, and that pops the next one.
    const LotteryResult result = std::move(waiting_.front());
    waiting_.pop_front();
    Begin(result);
}

void 视图_福利抽奖::On福利_抽奖_中奖记录(const push::福利_抽奖_中奖记录& push) {
    LogList.Rebuild([&] {
        for (const std::string& line : push.Lines) {
            auto row = std::make_shared<LotteryLogViewModel>();
            // Lines a, b, c get 0, 1, 2 and, each put in front of the last, stand as c, b, a.
            row->Index = static_cast<int32_t>(LogList.size());
            row->Log = line;
            LogList.Insert(0, std::move(row));
        }
    });
}

void 视图_福利抽奖::On福利_抽奖_中奖记录_添加(const push::福利_抽奖_中奖记录_添加& push) {
    auto row = std::make_shared<LotteryLogViewModel>();
    row->Index = static_cast<int32_t>(LogList.size());
    row->Log = push.Line;
    LogList.Add(std::move(row));
    // The new row was added at the end with the highest Index; the descending sort brings it to
    // the top.
    LogList.Sort([](const LotteryLogViewModel& a, const LotteryLogViewModel& b) { return a.Index > b.Index; });
}

void 视图_福利抽奖::On充值_发送抽奖累充列表(const push::充值_发送抽奖累充列表& push) {
    TotalPay = push.TotalPay;
    TotalPayItemList.Rebuild([&] {
        for (const TotalPayAwardRow& award : push.Awards) {
            视图_充值::AddAward<request::抽奖_领取累充奖励>(TotalPayItemList, award);
        }
    });
}

}  // namespace vesk
