// Stamina: spent on entering activities, and given back by time, a few points a period while it is below the cap.
// What came back is worked out from the saved time whenever the character enters or spends, so no clock runs for it.

#include "sandbox/features/stamina.h"

#include <set>

#include "sandbox/features/purse.h"
#include "shared/codes/item_codes.h"

namespace vesk::sandbox {
namespace {

constexpr auto kStamina = static_cast<int16_t>(PropType::体力);
/// That of a new character: beyond it, only potions add.
constexpr int64_t kCap = 100;
constexpr int64_t kPointsPerPeriod = 5;
constexpr Duration kPeriod = 30min;

struct Stamina {
    static constexpr auto kSavedAs = "stamina";
    /// Milliseconds since the start of the calendar up to which recovery has been counted; 0 for never.
    int64_t counted = 0;
    int64_t spent = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Stamina, counted, spent)
};

std::set<std::string>& Charging() {
    static std::set<std::string> activities;
    return activities;
}

int64_t Milliseconds(DateTime time) {
    return (time - DateTime()).count();
}

/// Credits the periods that have passed since the last count. At the cap the count starts afresh, so that no time
/// spent full is banked.
void Recover(Player& player) {
    Stamina& stamina = player.State<Stamina>();
    const int64_t now = Milliseconds(DateTime::Now());
    const int64_t balance = BalanceOf(player, kStamina);
    if (stamina.counted == 0 || balance >= kCap) {
        stamina.counted = now;
        return;
    }
    const int64_t periods = (now - stamina.counted) / kPeriod.count();
    if (periods <= 0) return;
    const int64_t gained = std::min(periods * kPointsPerPeriod, kCap - balance);
    stamina.counted = balance + gained >= kCap ? now : stamina.counted + periods * kPeriod.count();
    GiveItem(player, kStamina, static_cast<int32_t>(gained));
}

/// Sets the balance, for a test that needs a tired character; recovery counts from now.
void SetStamina(Player& player, int32_t amount) {
    const int64_t balance = BalanceOf(player, kStamina);
    if (amount > balance) GiveItem(player, kStamina, static_cast<int32_t>(amount - balance));
    if (amount < balance) Pay(player, kStamina, balance - std::max(amount, 0));
    player.State<Stamina>().counted = Milliseconds(DateTime::Now());
}

const Feature stamina([] {
    OnSceneReady(Recover);
    OnCommand("stamina", SetStamina);
});

}  // namespace

void ChargesStamina(const std::string& activity) {
    Charging().insert(activity);
}

bool CostsStamina(const std::string& activity) {
    return Charging().contains(activity);
}

void SpendStamina(Player& player) {
    Recover(player);
    // The purse tells the client to offer the share screen when the stamina is short.
    Pay(player, kStamina, kStaminaPerEntry);
    player.State<Stamina>().spent += kStaminaPerEntry;
}

int64_t StaminaSpent(Player& player) {
    return player.State<Stamina>().spent;
}

}  // namespace vesk::sandbox
