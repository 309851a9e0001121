/*
 * Shows the faction war: the time left, the viewer's score, and the rankings of factions and of
 * members. Showing the page sends a request, and the push sets left_seconds_ and rebuilds both
 * rankings. Between pushes, Countdown takes the seconds off locally and writes the text.
 */
#include "client/screens/social/faction_war.h"

#include "client/screens/social/faction_affairs.h"
#include "foundation/text/format.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/rows/models.h"
#include "shared/meta/tables.h"

namespace vesk {

namespace {

/// The model that the page shows beside the rankings.
constexpr int16_t kPageModel = 60;

}  // namespace

std::string 视图_帮派帮战::TimeLeftText(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    // Days, then hours, minutes and seconds, each cut to its own range: 93784 seconds read as
    // 01.02:03:04.
    return Format("帮派攻城战结束:{0:D2}.{1:D2}:{2:D2}:{3:D2}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
}

void 视图_帮派帮战::OnStart() {
    CanViewRanking = ScreenRequests::CanOpen<open::排行榜>();
    // Once, for the life of the screen: hiding it doesn't stop the clock, and a push only sets it.
    StartRoutine(Countdown());
}

void 视图_帮派帮战::OnShowStart() {
    // If the tables lack the model, the name stays as it was.
    if (const auto model = MetaTable<ModelObject>::ById(kPageModel)) ModelName = model->Name;
    NetworkFactory::Send(request::帮派_打开帮战界面{});
}

void 视图_帮派帮战::帮派_推送帮战排名(const push::帮派_推送帮战排名& push) {
    // Only stored here; the text follows at the clock's next tick.
    left_seconds_ = push.LeftSeconds;
    MyScore = push.MyScore;
    FactionViewModelList.Rebuild([&] {
        for (const FactionBattleRankContract& line : push.Factions) {
            const auto row = FactionViewModelList.Emplace();
            row->Rank = line.Rank;
            row->FactionName = ShownText(line.FactionName, kLongestShownName);
            row->MemberAmount = line.MemberAmount;
            row->Score = line.TotalScore;
            row->NameText = Literal(*row->FactionName);
        }
    });
    MemberViewModelList.Rebuild([&] {
        for (const FactionMemberRankContract& line : push.Members) {
            const auto row = MemberViewModelList.Emplace();
            row->Rank = line.Rank;
            row->PlayerName = ShownText(line.PlayerName, kLongestShownName);
            row->Role = line.Role;
            row->Score = line.TotalScore;
            row->NameText = Literal(*row->PlayerName);
            row->RoleText = RoleText(line.Role);
        }
    });
}

void 视图_帮派帮战::ClickPageTab(const std::string& tab_name) {
    // A name that yields no real tab leaves the current page open.
    if (const auto tab = ParseEnum<FactionBattlePageTabEnum>(tab_name); tab && IsEnumMember(*tab)) {
        FactionBattlePageTab = *tab;
        // The index is the tab's own enum value, so renumbering the enum would change which page
        // opens.
        PageIndex = static_cast<int32_t>(*tab);
    }
}

Routine 视图_帮派帮战::Countdown() {
    for (;;) {
        co_await Seconds(1);
        // Tested before counting down: from 1, the first tick shows all zeros and the next one
        // shows the end. The loop keeps running, so a later push with time left starts the clock
        // again.
        if (left_seconds_ <= 0) {
            TimeLeft = "<color=red>已结束</color>";
        } else {
            --left_seconds_;
            TimeLeft = TimeLeftText(left_seconds_);
        }
    }
}

}  // namespace vesk
