// The super recruit's pool, with the stars of the generals that the character owns, and the referral pack: the
// "friend" and "heroes" accounts were brought in by "demo", and each advert that they watch earns it crystals.

#include "shared/protocol/messages/referrals.h"

#include "sandbox/core/accounts.h"
#include "sandbox/feature.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/rows/items.h"

namespace vesk::sandbox {
namespace {

/// The generals of the pool, by type.
constexpr int16_t kPool[] = {1, 2, 3, 4, 5, 6, 7, 8};
// An account with no apprentices still has one page, and a page that is not full simply ends
// early.
constexpr int32_t kApprenticesPerPage = 10;
constexpr int32_t kCrystalsPerAdvert = 5;

struct Referrals {
    static constexpr auto kSavedAs = "referrals";
    // Crystals paid out so far, kept only to be shown on the page; what is still due is worked out
    // from claimed_adverts alone.
    int32_t received = 0;
    // Counts adverts already paid for, not crystals: the difference from the current total is what
    // a claim pays.
    int32_t claimed_adverts = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Referrals, received, claimed_adverts)
};

void SendPool(Player& player) {
    push::超级招募_返回数据 push;
    const Roster& roster = RosterOf(player);
    for (const int16_t type : kPool) {
        const auto owned = std::ranges::find(roster.generals, type, &OwnedGeneral::type);
        const bool has = owned != roster.generals.end();
        // Star 0 goes with HasOne false, so the end iterator is never read.
        push.Generals.push_back({.AnimalType = type, .Star = has ? owned->star : uint8_t{0}, .HasOne = has});
    }
    player.Push(push);
}

/// Those whom the player's account brought in, with the adverts that they have watched (a sample count).
std::vector<ApprenticeRow> ApprenticesOf(const Player& player) {
    std::vector<ApprenticeRow> apprentices;
    const Account* own = FindAccount(player.account_id);
    // Any other account gets an empty list, which SendPage shows as one empty page.
    if (!own || own->name != "demo") return apprentices;
    int32_t watched = 7;
    for (const char* name : {"friend", "heroes"}) {
        if (const Account* account = FindAccountByName(name)) apprentices.push_back({account->id, watched});
        // The count rises even if an account was not found, so "heroes" has 12 whether or not
        // "friend" exists. With both there, the total is 19.
        watched += 5;
    }
    return apprentices;
}

int32_t AdvertsOf(const std::vector<ApprenticeRow>& apprentices) {
    int32_t total = 0;
    for (const ApprenticeRow& apprentice : apprentices) total += apprentice.AdAmount;
    return total;
}

void SendPage(Player& player, int32_t page) {
    const std::vector<ApprenticeRow> apprentices = ApprenticesOf(player);
    const Referrals& state = player.State<Referrals>();
    // Rounds up: 2 apprentices give (2 + 9) / 10 = 1 page. None give 0, which max lifts to 1 so
    // that the clamp below has a valid range.
    const int32_t pages =
        std::max<int32_t>(1, (std::ssize(apprentices) + kApprenticesPerPage - 1) / kApprenticesPerPage);
    // The page comes from the request. Once it is at least 1, page - 1 cannot be negative and turn
    // huge in the cast to size_t.
    page = std::clamp(page, 1, pages);
    push::师徒系统_获取徒弟广告数据 push{
        .CurrentPage = page,
        .TotalPage = pages,
        .PendCrystalAmount = (AdvertsOf(apprentices) - state.claimed_adverts) * kCrystalsPerAdvert,
        .TotalReceivedCrystal = state.received};
    const auto first = std::min<size_t>(apprentices.size(), static_cast<size_t>(page - 1) * kApprenticesPerPage);
    const auto last = std::min<size_t>(apprentices.size(), first + kApprenticesPerPage);
    push.Apprentices.assign(apprentices.begin() + first, apprentices.begin() + last);
    player.Push(push);
}

void Claim(Player& player) {
    const std::vector<ApprenticeRow> apprentices = ApprenticesOf(player);
    Referrals& state = player.State<Referrals>();
    // With 19 adverts watched and none claimed this is 19 * 5 = 95. A second claim finds a
    // difference of 0 and is refused.
    const int32_t crystals = (AdvertsOf(apprentices) - state.claimed_adverts) * kCrystalsPerAdvert;
    Require(crystals > 0, "暂无可领取的元宝");
    // Set to the total rather than added to, so that the pending amount on the page sent at the
    // end is 0.
    state.claimed_adverts = AdvertsOf(apprentices);
    state.received += crystals;
    if (const auto ingot = MetaTable<PropObject>::ByName("元宝")) Reward(player, {{ingot->Id, crystals}});
    SendPage(player, 1);
}

const Feature referrals([] {
    OnRequest<request::超级招募_请求数据>(SendPool);
    OnRequest(
        [](Player& player, const request::师徒系统_获取徒弟广告数据& request) { SendPage(player, request.Page); });
    OnRequest<request::师徒系统_领取元宝>(Claim);
});

}  // namespace
}  // namespace vesk::sandbox
