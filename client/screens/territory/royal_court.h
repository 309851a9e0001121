#pragma once

#include <functional>
#include <optional>

#include "client/ui/screen.h"
#include "engine/binding/entry_list.h"
#include "shared/meta/rows/models.h"
#include "shared/meta/rows/territory.h"
#include "shared/protocol/messages/land.h"

namespace vesk {

/// A post of the royal court and its holder.
struct OfficialPositionViewModel : Bindable {
    PlayerOfficialPositionItemEntity Entity;
    MetaRow<OfficialPositionObject> Meta;
    Property<bool> IsAssigned{this, "IsAssigned"};
    Property<std::string> PositionName{this, "PositionName"}, PositionDesc{this, "PositionDesc"};
    Property<std::string> Sprite{this, "Sprite"}, ModelName{this, "ModelName"};
    Property<std::string> PlayerName{this, "PlayerName"}, FactionName{this, "FactionName"};
    Property<int32_t> Level{this, "Level"};
    Property<int64_t> Power{this, "Power"};
    Property<std::string> BattleId{this, "BattleId"};
    /// The holder's line under the post: "关羽 · 桃园", or "虚位以待".
    Property<std::string> HolderText{this, "HolderText"};
    Command AssignCommand{this, "AssignCommand"};

    void Setup(const PlayerOfficialPositionItemEntity& entity, MetaRow<OfficialPositionObject> meta);
};

/// One candidate for a post, and the picture of their model.
struct Candidate {
    PlayerBaseInfo info;
    std::string sprite;
};

/// One candidate's row.
struct PlayerBaseViewModel : Bindable {
    ObjectId PlayerId;
    Property<std::string> PlayerName{this, "PlayerName"}, FactionName{this, "FactionName"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<bool> Selected{this, "Selected"};
    Command ClickCommand{this, "ClickCommand"};
};

/// The royal court: the king and the posts, the kings before, and the king's giving of posts to candidates. It asks and
/// listens on the connection it is given; the tabs are its screen's, which it selects through `select_tab`.
class RoyalCourtPart final : public ScreenPart {
public:
    using SelectTab = std::function<void(const std::string& tab)>;
    using CurrentTab = std::function<std::string()>;

    RoyalCourtPart(ScreenBase& screen, Via via, SelectTab select_tab, CurrentTab current_tab);

    ObservableList<OfficialPositionViewModel> PositiveOfficialPositionList{this, "PositiveOfficialPositionList"};
    ObservableList<OfficialPositionViewModel> NegativeOfficialPositionList{this, "NegativeOfficialPositionList"};
    ObservableList<OfficialPositionViewModel> KingList{this, "KingList"};
    /// Of a hundred or of thousands, its rows made as they are shown.
    EntryList<Candidate, PlayerBaseViewModel> PlayerList{this, "PlayerList",
                                                         [this](const Candidate& entry) { return MakeRow(entry); },
                                                         [this](PlayerBaseViewModel& row, const Candidate& entry) {
                                                             ShowCandidate(row, entry);
                                                             return true;
                                                         }};
    /// Made once, with the screen, and set up again by each court push that names a king.
    Property<std::shared_ptr<OfficialPositionViewModel>> KingVm{this, "KingVm",
                                                                std::make_shared<OfficialPositionViewModel>()};
    Property<std::shared_ptr<OfficialPositionViewModel>> SelectedPosition{
        this, "SelectedPosition", std::make_shared<OfficialPositionViewModel>()};
    Property<bool> HasTargetPlayer{this, "HasTargetPlayer"};
    /// The court's four tabs: the court, the kings before, the faction's members, the server's best.
    Property<std::vector<std::string>> CourtTabs{this, "CourtTabs", {"王城", "历届国王", "帮派成员", "全服前50"}};
    /// What the confirm gives: "任命为 丞相".
    Property<std::string> AssignHint{this, "AssignHint"};
    Action 确认分配官职{this, "确认分配官职", [this] { Confirm(); }};
    Action 领取工资{this, "领取工资", [this] { RequestSalary(); }};

    /// The court's requests, as the tabs send them.
    void Request王城() const;
    void Request历届国王() const;
    /// 0 for the faction's members, 1 for the server's top 50.
    void RequestCandidates(uint8_t source) const;

    void OnAssign(const OfficialPositionViewModel& row);
    void OnClickCandidate(const ObjectId& player);

private:
    template <class Request>
    void Send(const Request& request) const;
    void Confirm();
    void RequestSalary() const;
    std::shared_ptr<PlayerBaseViewModel> MakeRow(const Candidate& entry);
    void ShowCandidate(PlayerBaseViewModel& row, const Candidate& entry) const;

    void On攻城战_王城信息(const push::攻城战_王城信息& push);
    void On攻城战_历届国王(const push::攻城战_历届国王& push);
    void On攻城战_分配官职_人员列表(const push::攻城战_分配官职_人员列表& push);

    Via via_;
    SelectTab select_tab_;
    CurrentTab current_tab_;
    bool has_king_ = false, has_position_ = false;
    /// The candidate picked, who is on the list shown.
    std::optional<ObjectId> candidate_;

    PushHandler court_{Screen(), [this](const push::攻城战_王城信息& push) { On攻城战_王城信息(push); }, via_};
    PushHandler kings_{Screen(), [this](const push::攻城战_历届国王& push) { On攻城战_历届国王(push); }, via_};
    PushHandler candidates_{
        Screen(), [this](const push::攻城战_分配官职_人员列表& push) { On攻城战_分配官职_人员列表(push); }, via_};
    PushHandler reward_{Screen(), [this](const push::攻城战_领取奖励&) { select_tab_(current_tab_()); }, via_};
};

}  // namespace vesk
