#pragma once

#include "client/ui/framework/screen_requests.h"
#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/factions.h"

namespace vesk {

/// The faction siege war: the time left, the player's score, the rankings of factions and of players, a challenge.
class 视图_帮派帮战 final : public BaseViewModel<视图_帮派帮战> {
public:
    VESK_NESTED_ENUM(FactionBattlePageTabEnum, uint8_t, 帮派排名 = 0, 个人排名 = 1);

    struct FactionItemViewModel : Bindable {
        Property<int32_t> Rank{this, "Rank"};
        Property<std::string> FactionName{this, "FactionName"};
        Property<int32_t> MemberAmount{this, "MemberAmount"};
        Property<int64_t> Score{this, "Score"};
        /// The name as the layout shows it, literally.
        Property<std::string> NameText{this, "NameText"};
    };
    struct MemberItemViewModel : Bindable {
        Property<int32_t> Rank{this, "Rank"};
        Property<std::string> PlayerName{this, "PlayerName"};
        Property<FactionRoleType> Role{this, "Role"};
        Property<int64_t> Score{this, "Score"};
        Property<std::string> NameText{this, "NameText"};
        Property<std::string> RoleText{this, "RoleText"};
    };

    ObservableList<FactionItemViewModel> FactionViewModelList{this, "FactionViewModelList"};
    ObservableList<MemberItemViewModel> MemberViewModelList{this, "MemberViewModelList"};
    Property<std::string> TimeLeft{this, "TimeLeft"};
    Property<int64_t> MyScore{this, "MyScore"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<FactionBattlePageTabEnum> FactionBattlePageTab{this, "FactionBattlePageTab"};
    /// The tab as a page of the layout.
    Property<int32_t> PageIndex{this, "PageIndex"};

    Action 挑战{this, "挑战", [] { NetworkFactory::Send(request::帮派_帮战挑战{}); }};
    /// Whether a folder opens the leaderboard: its button hides otherwise.
    Property<bool> CanViewRanking{this, "CanViewRanking"};
    /// Opens the leaderboard on the factions' war scores.
    Action 查看排名{this, "查看排名", [] { ScreenRequests::Open(open::排行榜{.Board = RankTypeCode::帮战积分榜}); }};
    Action OnClickPageTab{this, "OnClickPageTab", &视图_帮派帮战::ClickPageTab};

    /// The countdown's text for the seconds that are left.
    static std::string TimeLeftText(int32_t seconds);

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnHideStart() override { NetworkFactory::Send(request::帮派_关闭帮战界面{}); }
    void 帮派_推送帮战排名(const push::帮派_推送帮战排名& push);
    void ClickPageTab(const std::string& tab_name);
    Routine Countdown();

    int32_t left_seconds_ = 0;
    PushHandler ranking_{this, &视图_帮派帮战::帮派_推送帮战排名};
};

}  // namespace vesk
