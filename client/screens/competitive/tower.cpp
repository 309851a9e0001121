/*
 * Fills the tower screen from a single server push. Starting looks up the activity's table row and
 * lays out three rank rows; showing the screen requests the page data, and the push then rebuilds
 * the floors and rewards but only updates the rank rows in place, so those must exist by then. A
 * challenge goes out through the activity's menu, and the board button opens the leaderboard at
 * the tower's ranking.
 */
#include "client/screens/competitive/tower.h"

#include <cmath>

#include "client/items/static_dialog.h"
#include "client/screens/competitive/leaderboard.h"

namespace vesk {
namespace {

/// The menu code of the tower's challenge.
constexpr uint8_t kChallengeMenu = 110;

}  // namespace

视图_通天塔::PropItemViewModel::PropItemViewModel(MetaRow<PropObject> meta) : Meta(std::move(meta)) {
    Sprite = Meta->Icon;
    ClickPropMeta = [this] { 视图_道具静态详情::Show(Meta); };
}

// Floors 1 to 7 give page 1 and first floor 1; floor 8 gives ceil(8 / 7) = 2 and first floor 8.
// The cast to double matters, since integer division would round down before ceil sees the value.
int32_t 视图_通天塔::FirstFloorOfPage(int32_t floor) {
    const auto page = static_cast<int32_t>(std::ceil(static_cast<double>(floor) / 7));
    return 7 * page - 6;
}

void 视图_通天塔::OnStart() {
    meta = MetaTable<ActivityObject>::First([](const ActivityObject& row) { return row.Name == "通天塔"; });
    RankItemList.Rebuild([&] {
        for (uint8_t rank = 1; rank <= 3; ++rank) {
            const auto row = RankItemList.Emplace();
            row->Rank = rank;
            row->ShowPlace(rank);
            // The layout may name fewer rewards than there are ranks.
            if (rank <= 前三名奖励内容->size()) row->Award = (*前三名奖励内容)[rank - 1];
        }
    });
}

void 视图_通天塔::On通天塔_页面数据(const push::通天塔_页面数据& push) {
    // With FloorIndex 9 the current floor is 10 and the page runs from 8 to 17: 8 and 9 are done,
    // 10 is under way and the rest lie ahead.
    Floor = push.FloorIndex + 1;
    const int32_t first = FirstFloorOfPage(Floor);
    FloorItemList.Rebuild([&] {
        for (int32_t floor = first; floor < first + 10; ++floor) {
            const auto row = FloorItemList.Emplace();
            row->Floor = floor;
            row->Status = floor < Floor    ? FloorStatusType::已完成
                          : floor == Floor ? FloorStatusType::进行中
                                           : FloorStatusType::未达到;
            row->Current = row->Status == FloorStatusType::进行中;
            row->Ahead = row->Status == FloorStatusType::未达到;
        }
    });

    // Cleared first, so that a rank missing from this push is no longer marked as held.
    for (const auto& row : RankItemList) row->Active = false;
    for (const TowerClimberRow& climber : push.TopThree) {
        LogDebug("found player {0}", climber.Name);
        const auto row = RankItemList.Find([&](const RankItemViewModel& line) { return line.Rank == climber.Rank; });
        if (!row) continue;
        row->ShowName(climber.Name);
        row->MaxFloor = climber.MaxFloor;
        row->TotalRound = climber.TotalRound;
        row->Active = true;
    }

    PropItemList.Rebuild([&] {
        for (const int16_t id : push.RewardIds) {
            if (auto prop = MetaTable<PropObject>::ById(id)) PropItemList.Emplace(std::move(prop));
        }
    });

    Rank = push.OwnRank <= 0 ? std::string("未入榜") : std::to_string(push.OwnRank);
    RemainDays = push.RemainDays;
}

void 视图_通天塔::Challenge() {
    if (!meta) return;
    NetworkFactory::InvokeActivityMenu(meta->Id, kChallengeMenu);
}

void 视图_通天塔::ShowBoard() {
    视图_排行榜::Show(视图_排行榜::RankTypeCode::通天塔榜);
}

}  // namespace vesk
