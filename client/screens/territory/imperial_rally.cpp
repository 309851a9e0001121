// The imperial-city war's general picker, its direct attacks and the faction's rally.

#include "client/net/game_utils.h"
#include "client/screens/territory/imperial_war.h"
#include "client/ui/notices/toast.h"

namespace vesk {

void 视图_皇城争夺战::OpenPicker(FreeAnimalPurpose purpose) {
    // The previous generals stay, chosen as they were, until the server's list replaces them.
    显示我的武将 = true;
    可用武将目的 = purpose;
    // Resets the toggle, so the next SelectAll picks the rows rather than clearing them.
    SelectedAll = false;
    NetworkFactory::Send(request::皇城争夺战_获取可用武将{});
}

void 视图_皇城争夺战::On皇城争夺战_可用武将列表(const push::皇城争夺战_可用武将列表& push) {
    // A push without a list leaves the shown generals as they are.
    if (push.Generals) FillGenerals(AnimalList, *push.Generals);
}

void 视图_皇城争夺战::OnClickSelectCommand(AttackMemberViewModel& row) {
    row.Selected = !row.Selected;
}

void 视图_皇城争夺战::SelectAll() {
    // Follows its own flag, not the rows: after one row is unticked by hand, the next press still
    // clears them all.
    SelectedAll = !SelectedAll;
    for (const auto& row : AnimalList.Snapshot()) row->Selected = *SelectedAll;
}

void 视图_皇城争夺战::Confirm() {
    // The picker closes even when nobody is chosen; reopening it asks for the list again.
    显示我的武将 = false;
    ArrayList<ObjectId> ids;
    for (const auto& row : AnimalList.Snapshot()) {
        if (row->Selected) ids.push_back(*row->Id);
    }
    if (ids.empty()) {
        视图_冒泡消息::ShowMessage("请选择至少一个武将");
        return;
    }
    // Any purpose other than joining the rally starts an attack.
    if (可用武将目的 == FreeAnimalPurpose::加入集结) {
        NetworkFactory::Send(request::皇城争夺战_加入集结{.Generals = std::move(ids)});
    } else {
        NetworkFactory::Send(request::皇城争夺战_发起进攻{.Generals = std::move(ids)});
    }
}

void 视图_皇城争夺战::On皇城争夺战_帮派集结_全量刷新(const push::皇城争夺战_帮派集结_全量刷新& push) {
    // Needs both the rally and its marches; with either absent the old state stays.
    if (!push.Rally || !push.Marches) return;
    集结已创建 = true;
    集结发起人 = push.Rally->OwnerName;
    集结剩余时间 = push.Rally->Second;
    集结状态 = push.Rally->Status;
    集结目的地.Rebuild([&] {
        for (const KingBattleMarchContract& record : *push.Marches) 集结目的地.Add(MakeTroop(record));
    });
}

void 视图_皇城争夺战::On皇城争夺战_帮派集结_取消集结(const push::皇城争夺战_帮派集结_取消集结&) {
    集结已创建 = false;
    集结目的地.Clear();
}

void 视图_皇城争夺战::AddRallyTroop(const KingBattleMarchContract& record) {
    // Matches by id, so a troop pushed twice updates its row instead of being listed twice.
    if (const auto listed = 集结目的地.Find([&](const MarchItemViewModel& row) { return *row.Id == record.Id; })) {
        listed->Setup(record);
    } else {
        集结目的地.Add(MakeTroop(record));
    }
}

void 视图_皇城争夺战::RemoveRallyTroop(const std::optional<ObjectId>& id) {
    if (!id) return;
    if (const auto listed = 集结目的地.Find([&](const MarchItemViewModel& row) { return *row.Id == *id; })) {
        集结目的地.Remove(*listed);
    }
}

void 视图_皇城争夺战::更新集结时间() {
    // Counts first and formats after, so 1 becomes 0 and reads 已抵达 in the same call. A status
    // other than the two below reads so too, whatever time is left.
    if (集结剩余时间 > 0) 集结剩余时间 = *集结剩余时间 - 1;
    const bool counting = 集结状态 == KingBattleStatus::行军途中 || 集结状态 == KingBattleStatus::集结中;
    集结剩余时间描述 = counting && 集结剩余时间 > 0 ? GameUtils::SecondFormat(集结剩余时间) : std::string("已抵达");
}

}  // namespace vesk
