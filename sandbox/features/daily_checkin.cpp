// The sign-in calendar. A period has as many days as the table has rewards.

#include "shared/protocol/messages/daily_checkin.h"

#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/admin.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/rows/items.h"
#include "shared/meta/rows/rewards.h"
#include "shared/protocol/messages/admin.h"

namespace vesk::sandbox {
namespace {

using enum DailyCheckinStatus;
using Rewards = MetaTable<DailyCheckinObject>;

// One sign-in period: first_day is the day number of its day 1, and signed_days holds days counted
// from 1 within the period, not dates. A first_day of 0 means that no period has been set yet.
struct Calendar {
    static constexpr auto kSavedAs = "checkin";
    int64_t first_day = 0;
    std::set<int64_t> signed_days;

    static int64_t DayNumber() { return (DateTime::Today() - DateTime()) / 24h; }
    // Day 1 is first_day itself: with first_day 100 and day number 107, today is day 8.
    int64_t Today() const { return DayNumber() - first_day + 1; }
    DailyCheckinStatus StatusOf(int64_t day) const {
        // The signed check comes first, so a past day that was signed isn't offered again for
        // making up.
        return signed_days.contains(day) ? 已签到 : day < Today() ? 可补签 : day == Today() ? 可签到 : 不可用;
    }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Calendar, first_day, signed_days)
};

// Callers read the calendar through here, because this is where a finished period gives way to a
// new one.
Calendar& CalendarOf(Player& player) {
    Calendar& calendar = player.State<Calendar>();
    // A ready-made character's first period is under way, with one day missed, so that every state of a cell shows.
    if (calendar.first_day == 0 && player.level > 1) calendar = {Calendar::DayNumber() - 8, {1, 2, 3, 4, 6, 7, 8}};
    // With 30 rewards, day 30 still belongs to the period and day 31 starts a fresh one as its day
    // 1.
    if (calendar.Today() > std::ssize(Rewards::ItemList())) calendar = {Calendar::DayNumber(), {}};
    return calendar;
}

void Remind(Player& player) {
    const Calendar& calendar = CalendarOf(player);
    // Missed days that can still be made up don't light the badge.
    SetBadge(player, RedTypeCode::每日签到, calendar.StatusOf(calendar.Today()) == 可签到);
}

void SendCalendar(Player& player) {
    const Calendar& calendar = CalendarOf(player);
    push::福利_签到_奖励列表 push{.CheckinAmount = static_cast<uint8_t>(calendar.signed_days.size())};
    for (const auto& reward : Rewards::ItemList()) {
        push.Days.push_back({.Day = reward->Day,
                             .Status = calendar.StatusOf(reward->Day),
                             .PropId = reward->Prop->Id,
                             .Amount = reward->Amount});
    }
    player.Push(push);
}

void SignIn(Player& player, uint8_t day, DailyCheckinStatus expected) {
    const DailyCheckinObject& reward = Need(Rewards::ById(day), "没有这一天");
    // Both requests share this method, and expected keeps them apart: today can't be made up, nor
    // a past day signed normally. A day already signed fails either way, so its reward isn't given
    // twice.
    Require(CalendarOf(player).StatusOf(day) == expected, "这一天现在不能签到");
    CalendarOf(player).signed_days.insert(day);
    Reward(player, {{reward.Prop->Id, reward.Amount}});
    SendCalendar(player);
    Remind(player);
}

const Feature checkin([] {
    OnSceneReady(Remind);
    OnRequest<request::福利_签到_奖励列表>(SendCalendar);
    OnRequest([](Player& player, const request::福利_签到_签到& request) { SignIn(player, request.Day, 可签到); });
    OnRequest([](Player& player, const request::福利_签到_补签& request) { SignIn(player, request.Day, 可补签); });
    // A game master's test: a new period starts today, with nothing signed.
    OnRequest<request::福利_签到_测试重置>([](Player& player) {
        RequireGameMaster(player);
        player.State<Calendar>() = {Calendar::DayNumber(), {}};
        SendCalendar(player);
        Remind(player);
        Toast(player, "签到已重置");
    });
});

}  // namespace
}  // namespace vesk::sandbox
