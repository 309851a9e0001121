// The imperial-city war's holders by holding time, and its battle reports.

#include <algorithm>
#include <limits>

#include "client/battle/flow/replay.h"
#include "client/net/game_utils.h"
#include "client/screens/territory/imperial_war.h"

namespace vesk {

void 视图_皇城争夺战::RankItemViewModel::Tick() {
    // An inactive row keeps its time and text from the push.
    if (!Active) return;
    // The count stops at the int32_t maximum, where adding one would overflow.
    if (*Second < std::numeric_limits<int32_t>::max()) Second = *Second + 1;
    TimeStr = GameUtils::SecondFormat(Second);
}

void 视图_皇城争夺战::On皇城争夺战_刷新长安(const push::皇城争夺战_刷新长安& push) {
    FactionName = push.FactionName;
    ShowFactionName = !push.FactionName.empty();
    // Sorts pointers, because the push is const and its records need no copy; they stay valid
    // while this handler runs.
    std::vector<const KingRankItemContract*> ranks;
    for (const KingRankItemContract& rank : push.Ranks) ranks.push_back(&rank);
    // By time held, longest first; the pushed rank plays no part.
    std::stable_sort(ranks.begin(), ranks.end(), [](const auto* a, const auto* b) { return a->Second > b->Second; });
    帮派排行.Rebuild([&] {
        for (const KingRankItemContract* rank : ranks) {
            const auto row = 帮派排行.Emplace();
            row->Second = rank->Second;
            // Set here as well, since Tick does not write the text of an inactive row.
            row->TimeStr = GameUtils::SecondFormat(rank->Second);
            row->FactionName = rank->FactionName;
            row->Active = rank->Active;
        }
    });
}

// Copies the report into bound fields and builds the lines to show. CreatedAt is also kept as a
// time, because its text has no year and could not order the list.
视图_皇城争夺战::KingBattleLogViewModel::KingBattleLogViewModel(const KingBattleLogContract& record)
    : CreatedAt(record.CreatedAt) {
    Id = record.BattleId;
    RedWin = record.RedWin;
    RedFactionName = record.RedFactionName;
    BlueFactionName = record.BlueFactionName;
    RedAllAnimalAmount = record.RedAllAnimalAmount;
    BlueAllAnimalAmount = record.BlueAllAnimalAmount;
    RedLoseAnimalAmount = record.RedLoseAnimalAmount;
    BlueLoseAnimalAmount = record.BlueLoseAnimalAmount;
    RedAllPower = record.RedAllPower;
    BlueAllPower = record.BlueAllPower;
    RedLosePower = record.RedLosePower;
    BlueLosePower = record.BlueLosePower;
    TimeText = record.CreatedAt.ToString("MM-dd HH:mm");
    ResultText = record.RedWin ? "红方胜" : "蓝方胜";
    const auto side = [](int32_t lost, int32_t all, int32_t lost_power, int32_t all_power) {
        return Format("折损武将 {0}/{1}  折损战力 {2}/{3}", lost, all, lost_power, all_power);
    };
    // Losing 3 of 10 generals and 1200 of 5000 power reads 折损武将 3/10 and 折损战力 1200/5000.
    RedText = side(record.RedLoseAnimalAmount, record.RedAllAnimalAmount, record.RedLosePower, record.RedAllPower);
    BlueText = side(record.BlueLoseAnimalAmount, record.BlueAllAnimalAmount, record.BlueLosePower, record.BlueAllPower);
    // Captures the row's address, so the row must stay where it was built; the list gets it
    // through a shared pointer.
    ClickCommand = [this] { OnClick(); };
}

void 视图_皇城争夺战::KingBattleLogViewModel::OnClick() {
    RequestReplay(*Id);
}

void 视图_皇城争夺战::On皇城争夺战_战报列表(const push::皇城争夺战_战报列表& push) {
    if (!push.Logs) return;
    // Replaces the whole list in the pushed order and leaves the red dot alone.
    战报列表.Rebuild([&] {
        for (const KingBattleLogContract& record : *push.Logs) {
            战报列表.Add(std::make_shared<KingBattleLogViewModel>(record));
        }
    });
}

void 视图_皇城争夺战::On皇城争夺战_添加战报(const push::皇城争夺战_添加战报& push) {
    const bool listed =
        static_cast<bool>(战报列表.Find([&](const KingBattleLogViewModel& row) { return *row.Id == push.BattleId; }));
    // A repeated report adds no row but still lights the red dot.
    if (!listed) 战报列表.Add(std::make_shared<KingBattleLogViewModel>(push));
    战报红点 = true;
    // Sorts after the add, so the newest report stands first wherever the new row went in.
    战报列表.Sort(
        [](const KingBattleLogViewModel& a, const KingBattleLogViewModel& b) { return a.CreatedAt > b.CreatedAt; });
}

}  // namespace vesk
