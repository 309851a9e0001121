// Recruiting generals. Each draw takes the next enabled general of the table, in its order, so that what a recruit
// brings is known in advance. One recruit every so often is free.

#include "shared/protocol/messages/recruitment.h"

#include <map>
#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/purse.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/rows/generals.h"
#include "shared/protocol/messages/items.h"

namespace vesk::sandbox {
namespace {

constexpr int32_t kPrice = 100;  // ingots a recruit
constexpr int32_t kDailyRecruits = 200;
constexpr auto kFreeEvery = std::chrono::seconds(900);
constexpr auto kToken = static_cast<int16_t>(PropType::招募令);
constexpr auto kIngot = static_cast<int16_t>(PropType::元宝);
/// The shards that a general drawn again turns into: as many as a star takes at first.
constexpr int32_t kShardsForDuplicate = 10;

int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(DateTime::Now() - DateTime()).count();
}

int64_t DayNow() {
    return (DateTime::Today() - DateTime()) / std::chrono::hours(24);
}

struct Recruits {
    static constexpr auto kSavedAs = "recruitment";
    /// Generals drawn so far with each country filter: where its fixed order goes on.
    std::map<uint8_t, int64_t> drawn;
    /// When the next free recruit is ready, in seconds of the wall clock.
    int64_t free_at = 0;
    int64_t day = 0;
    int32_t today = 0;

    bool FreeNow() const { return SecondsNow() >= free_at; }
    int32_t Remaining() const { return day == DayNow() ? std::max(0, kDailyRecruits - today) : kDailyRecruits; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Recruits, drawn, free_at, day, today)
};

void SendInfo(Player& player) {
    const Recruits& recruits = player.State<Recruits>();
    player.Push(push::武将_招募_基本信息{.Country = CountryTypeCode::中立,
                                         .PropAmount = CountItems(player, kToken),
                                         .Price = kPrice,
                                         .RemainCount = recruits.Remaining(),
                                         .Free = recruits.FreeNow()});
}

/// The next `count` types of the fixed order, of one country or of all.
std::vector<int16_t> Draw(Recruits& recruits, CountryTypeCode country, int count) {
    const auto candidates = MetaTable<AnimalObject>::Where([&](const AnimalObject& general) {
        return general.Enable && (country == CountryTypeCode::中立 || general.Country == country);
    });
    Require(!candidates.empty(), "这个阵营暂时没有可招募的武将");
    std::vector<int16_t> types;
    for (int i = 0; i < count; ++i)
        types.push_back(candidates[recruits.drawn[ToNumber(country)]++ % candidates.size()]->Id);
    return types;
}

void Recruit(Player& player, CountryTypeCode country, std::optional<bool> use_prop, int count) {
    Require(IsEnumMember(country), "没有这个阵营");
    Recruits next = player.State<Recruits>();
    if (next.day != DayNow()) next = {.drawn = next.drawn, .free_at = next.free_at, .day = DayNow()};
    Require(next.Remaining() >= count, "今天的招募次数已经用完");
    const std::vector<int16_t> types = Draw(next, country, count);

    if (count == 1 && next.FreeNow()) {
        next.free_at = SecondsNow() + kFreeEvery.count();
    } else if (use_prop.value_or(true)) {
        PayWithItemOr(player, kToken, count, kIngot, int64_t{kPrice} * count);
    } else {
        Pay(player, kIngot, int64_t{kPrice} * count);
    }
    next.today += count;
    // The companions that a character starts with were not recruited: the milestone is the first draw.
    const bool first =
        std::ranges::all_of(player.State<Recruits>().drawn, [](const auto& drawn) { return drawn.second == 0; });
    player.State<Recruits>() = next;

    // A general that the player has already comes as its shards, once for each time that it is drawn again.
    std::vector<bool> owned;
    std::set<int16_t> roster;
    for (const OwnedGeneral& general : RosterOf(player).generals) roster.insert(general.type);
    std::vector<IntIntItem> shards;
    for (const int16_t type : types) {
        const bool again = !roster.insert(type).second && OwnedGeneral{.type = type}.FragmentItem() != 0;
        owned.push_back(again);
        if (again) shards.push_back({OwnedGeneral{.type = type}.FragmentItem(), kShardsForDuplicate});
    }

    // The shards wait in the pop-up of obtained items, which the result opens beneath the notices of the generals; an
    // empty list leaves it shut. Then the result: each notice that follows it is shown in turn, the first at once.
    for (const auto& [type, amount] : shards) GiveItem(player, static_cast<int16_t>(type), amount);
    player.Push(push::提示_获得道具{.Items = shards, .Show = false});
    player.Push(push::武将_招募_一次{});
    for (size_t index = 0; index < types.size(); ++index)
        player.Push(push::提示_获得武将{.AnimalTypeId = types[index], .RealAnimal = !owned[index]});
    for (size_t index = 0; index < types.size(); ++index)
        if (!owned[index]) AddGeneral(player, types[index]);
    if (first) player.Push(push::里程碑_招募第一个武将{});
    SendInfo(player);
}

const Feature recruitment([] {
    OnRequest<request::武将_招募_基本信息>(SendInfo);
    OnRequest([](Player& player, const request::武将_招募_一次& request) {
        Recruit(player, request.Country, request.UseProp, 1);
    });
    OnRequest([](Player& player, const request::武将_招募_十次& request) {
        Recruit(player, request.Country, request.UseProp, 10);
    });
});

}  // namespace
}  // namespace vesk::sandbox
