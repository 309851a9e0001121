#pragma once

#include "client/items/rows/general_row.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/general_teams.h"

namespace vesk {

/// The teams of generals: ten positions, five in front and five behind, for each kind of team, and the generals left
/// over. The server holds the teams and pushes the shown one again after each change.
class 视图_武将队伍 final : public BaseViewModel<视图_武将队伍> {
public:
    /// The ten positions, front row first.
    ObservableList<AnimalItemViewModel> TeamItemList{this, "TeamItemList"};
    /// The generals that are not in the shown team.
    ObservableList<AnimalItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<TeamTypeCode> PageTab{this, "PageTab"};
    /// 队伍1 or 队伍2.
    Property<TeamTypeCode> TaskTeamId{this, "TaskTeamId"};
    /// The tabs: the team types' member names, which a tab gives `ClickPageTab`, and their titles.
    Property<std::vector<std::string>> TabNames{this, "TabNames"}, TabTitles{this, "TabTitles"};
    /// The tab of `PageTab`, and the title of `TaskTeamId`.
    Property<int32_t> PageIndex{this, "PageIndex"};
    Property<std::string> TaskTeamTitle{this, "TaskTeamTitle"};

    /// The tab buttons give a team type's member name; anything else shows 队伍1.
    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& tab) { OpenTab(tab); }};

    void 点击武将位置(AnimalItemViewModel& entry);
    void 点击空闲武将(const AnimalItemViewModel& entry);

private:
    void OnStart() override;
    void OnShowStart() override;
    void On武将队伍_队伍信息(const push::武将队伍_队伍信息& push);

    void OpenTab(const std::string& tab);
    void ShowTab(TeamTypeCode team);
    void ResetAnimalItem(AnimalItemViewModel& entry);
    /// In the two free teams the character keeps the middle of the back row.
    bool IsCharacterSeat(const AnimalItemViewModel& entry) const;

    PushHandler team_{this, &视图_武将队伍::On武将队伍_队伍信息};
};

}  // namespace vesk
