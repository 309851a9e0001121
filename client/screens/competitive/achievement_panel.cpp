/*
 * Turns the server's achievement pushes into lines and the player's taps into requests. The full
 * list replaces all entries, an added achievement takes over the entry of its type, and a removal
 * goes by Id. Claiming changes nothing locally; a line shows a new state once a push brings it.
 */
#include "client/screens/competitive/achievement_panel.h"

#include "foundation/text/format.h"

namespace vesk {

// Fills a new line or refills one in use, so it sets every shown field. Achieved is worked out
// first, since Color and Claimable rest on it: 12 of 30 is red and not claimable, 30 of 30 is
// green and claimable until received.
void 视图_成就面板::ItemViewModel::Setup(const AchievementItemContract& contract) {
    Id = contract.Id;
    Desc = contract.Desc;
    MyAmount = contract.MyAmount;
    TargetAmount = contract.TargetAmount;
    Achieved = *MyAmount >= *TargetAmount;
    Color = Achieved ? kGreen : kRed;
    Received = contract.IsReceived;
    Claimable = Achieved && !Received;
    Type = static_cast<AchievementType>(contract.Type);
    Progress = Format("{0}/{1}", *MyAmount, *TargetAmount);
}

std::shared_ptr<视图_成就面板::ItemViewModel> 视图_成就面板::MakeLine(const AchievementItemContract& contract) {
    auto line = std::make_shared<ItemViewModel>();
    // The commands capture a plain reference. A captured shared_ptr would make the line own itself
    // through its commands, and it would never be freed.
    line->CheckCommand = [&line = *line] { OnClickCheckCommand(line); };
    line->MoreCommand = [&line = *line] { OnMoreCommand(line); };
    line->ReceiveCommand = [&line = *line] { OnReceiveCommand(line); };
    line->Setup(contract);
    return line;
}

void 视图_成就面板::On成就_最近成就(const push::成就_最近成就& push) {
    Score = push.Score;
    LogDebug("------------ On成就_最近成就 {0},{1}", push.Items.size(), push.Score);
    ItemList.Assign(push.Items);
}

void 视图_成就面板::On成就_添加(const push::成就_添加& push) {
    const AchievementItemContract contract{.Id = push.Id,
                                           .Type = push.Type,
                                           .Desc = push.Desc,
                                           .MyAmount = push.MyAmount,
                                           .TargetAmount = push.TargetAmount,
                                           .IsReceived = push.IsReceived};
    // The next achievement of a category takes its line; one of a category that has none is not shown.
    const auto index =
        ItemList.FindEntry([&](const AchievementItemContract& entry) { return entry.Type == push.Type; });
    if (!index) return;
    // The stored entry and its line change together, so a line made later from the entry shows the
    // same. The line may be null, and then the entry alone changes.
    ItemList.Update(*index, [&](AchievementItemContract& entry, ItemViewModel* line) {
        entry = contract;
        if (line) line->Setup(contract);
    });
}

void 视图_成就面板::On成就_删除(const push::成就_删除& push) {
    // Matching by Id protects a replaced line: once achievement 6 has taken the entry of 5, a
    // removal of 5 finds nothing.
    const auto index = ItemList.FindEntry([&](const AchievementItemContract& entry) { return entry.Id == push.Id; });
    if (index) ItemList.RemoveAt(*index);
}

void 视图_成就面板::OnClickCheckCommand(const ItemViewModel& line) {
    LogDebug("OnClickCheckCommand {0}", line.Id);
    NetworkFactory::Send(request::成就_查看引导{.Id = line.Id});
}

void 视图_成就面板::OnReceiveCommand(const ItemViewModel& line) {
    LogDebug("OnReceiveCommand {0}", line.Id);
    NetworkFactory::Send(request::成就_领取奖励{.Id = line.Id});
}

void 视图_成就面板::OnMoreCommand(const ItemViewModel& line) {
    LogDebug("OnMoreCommand {0}", line.Id);
}

}  // namespace vesk
