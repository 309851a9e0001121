// The balances push: every currency under its number, sent whenever the purse changes.

#include "sandbox/features/currencies.h"

#include "sandbox/features/land.h"
#include "sandbox/features/purse.h"
#include "shared/protocol/messages/currency.h"

namespace vesk::sandbox {
namespace {

// The purse's items for the currencies that the client shows; the wish crystals have no currency code.
constexpr int16_t k银币 = 806, k元宝 = 802, k体力 = 803, k帮贡 = 805, k绑定元宝 = 807, k水晶 = 808, k玉石 = 809,
                  k心愿水晶 = 810, k帮战积分 = 811;

/// A new character's first purse holds some of each, so that every shop can be tried.
struct Seeded {
    static constexpr auto kSavedAs = "currencies";
    bool seeded = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Seeded, seeded)
};

int32_t Small(Player& player, int16_t item) {
    return static_cast<int32_t>(std::clamp<int64_t>(BalanceOf(player, item), INT32_MIN, INT32_MAX));
}

void Seed(Player& player) {
    Seeded& state = player.State<Seeded>();
    if (state.seeded) return;
    state.seeded = true;
    for (const auto [item, amount] : {std::pair{k绑定元宝, 1200},
                                      {k水晶, 60},
                                      {k玉石, 800},
                                      {k心愿水晶, 600},
                                      {k帮战积分, 500},
                                      {k帮贡, 300},
                                      {k体力, 100}})
        GiveItem(player, item, amount);
}

push::货币_更新 Balances(Player& player) {
    // The strategic map's stock travels here too; a castle not yet placed has none.
    const LandCastle& land = player.State<LandCastle>();
    return push::货币_更新{.银币 = BalanceOf(player, k银币),
                           .玉石 = Small(player, k玉石),
                           .元宝 = BalanceOf(player, k元宝),
                           .体力 = Small(player, k体力),
                           .帮贡 = Small(player, k帮贡),
                           .帮战积分 = Small(player, k帮战积分),
                           .心愿水晶 = Small(player, k心愿水晶),
                           .粮食 = land.grain,
                           .木材 = land.wood,
                           .铁矿 = land.iron,
                           .矿石 = land.ore,
                           .士兵 = land.soldiers,
                           .虚拟元宝 = BalanceOf(player, k绑定元宝),
                           .水晶 = BalanceOf(player, k水晶)};
}

const Feature currencies([] {
    OnRequest<request::货币_更新>(SendBalances);
    OnSceneReady([](Player& player) {
        Seed(player);
        SendBalances(player);
    });
    OnSiegeReady([](Player& player) { player.PushSiege(Balances(player)); });
    OnPurseChanged([](Player& player, int16_t, TransactionTypeCode) { SendBalances(player); });
    // The named character's balance of a currency, for a test to see what was charged.
    OnCommand("balance", [](Command& command, CurrencyTypeCode currency) {
        Player& player = Need(FindPlayer(command.target), "no such character");
        command.result = {{1, BalanceOf(player, PurseItemOf(currency))}};
    });
});

}  // namespace

int16_t PurseItemOf(CurrencyTypeCode currency) {
    switch (currency) {
        using enum CurrencyTypeCode;
        case 银币:
            return k银币;
        case 元宝:
            return k元宝;
        case 体力:
            return k体力;
        case 帮贡:
            return k帮贡;
        case 虚拟元宝:
            return k绑定元宝;
        case 水晶:
            return k水晶;
        case 玉石:
            return k玉石;
        case 帮战积分:
            return k帮战积分;
        default:
            return 0;
    }
}

void PayIn(Player& player, CurrencyTypeCode currency, int64_t amount) {
    const int16_t item = PurseItemOf(currency);
    Require(item != 0, "不能用这种货币购买");
    Pay(player, item, amount, TransactionTypeCode::商店购物);
}

void SendBalances(Player& player) {
    player.Push(Balances(player));
}

}  // namespace vesk::sandbox
