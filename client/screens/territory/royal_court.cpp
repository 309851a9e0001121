/*
 * Shows the royal offices and past kings, and lets the king give an office to a player. A palace
 * push fills the office lists and the king's card. Assigning from an office row remembers that
 * office and switches the tab, a tap on a candidate remembers the player, and Confirm sends the
 * two together. Every request leaves through Send, which uses the siege connection or the general
 * one as chosen at construction.
 */
#include "client/screens/territory/royal_court.h"

#include <algorithm>

#include "client/net/game_manager.h"
#include "client/net/siege_connection.h"
#include "client/ui/notices/toast.h"

namespace vesk {

void OfficialPositionViewModel::Setup(const PlayerOfficialPositionItemEntity& entity,
                                      MetaRow<OfficialPositionObject> meta) {
    // Stored before the early returns below, because a vacant office can be assigned too: OnAssign
    // hands Entity and Meta to another Setup, and Confirm reads the position id from there.
    Entity = entity;
    IsAssigned = !entity.PlayerId.IsEmpty();
    Meta = meta;
    PositionName = meta ? meta->Name : "";
    PositionDesc = meta ? meta->Desc : "";
    // An empty PlayerId means that nobody holds the office, so there is no model to look up.
    if (!IsAssigned) {
        HolderText = "虚位以待";
        return;
    }
    const auto model = MetaTable<ModelObject>::ById(entity.ModelId);
    if (!model) {
        LogDebug("模型不存在:{0}", entity.ModelId);
        return;
    }
    Sprite = model->IconPrefab;
    ModelName = model->Name;
    PlayerName = entity.PlayerName;
    FactionName = entity.FactionName;
    Level = entity.Level;
    BattleId = entity.BattleId;
    Power = entity.Power;
    // A holder without a faction is shown by name alone, with no trailing separator.
    HolderText = entity.FactionName.empty() ? entity.PlayerName : entity.PlayerName + " · " + entity.FactionName;
}

RoyalCourtPart::RoyalCourtPart(ScreenBase& screen, Via via, SelectTab select_tab, CurrentTab current_tab)
    : ScreenPart(screen), via_(via), select_tab_(std::move(select_tab)), current_tab_(std::move(current_tab)) {}

// The body is in this source file, so a call from another one would have nothing to instantiate.
template <class Request>
void RoyalCourtPart::Send(const Request& request) const {
    if (via_ == Via::Siege) {
        攻城战守护进程::Send(request);
    } else {
        NetworkFactory::Send(request);
    }
}

void RoyalCourtPart::Request王城() const {
    Send(request::攻城战_王城信息{});
}

void RoyalCourtPart::Request历届国王() const {
    Send(request::攻城战_历届国王{});
}

void RoyalCourtPart::RequestCandidates(uint8_t source) const {
    Send(request::攻城战_分配官职_人员列表{.Source = source});
}

void RoyalCourtPart::RequestSalary() const {
    Send(request::攻城战_领取工资{});
}

void RoyalCourtPart::On攻城战_王城信息(const push::攻城战_王城信息& push) {
    PositiveOfficialPositionList.Clear();
    NegativeOfficialPositionList.Clear();
    LogDebug("On攻城战_王城信息 : {0}", push.Positions.size());
    // The batches are nested because a single pass over the positions fills both lists.
    PositiveOfficialPositionList.Batch([&] {
        NegativeOfficialPositionList.Batch([&] {
            for (const PlayerOfficialPositionItemEntity& entity : push.Positions) {
                const auto meta = MetaTable<OfficialPositionObject>::ById(entity.PositionId);
                if (!meta) {
                    LogDebug("未找到职位信息 : {0}", entity.PositionId);
                    continue;
                }
                // Stays null for the king, who is shown on a card of his own and gets neither a
                // row nor an assign command.
                ObservableList<OfficialPositionViewModel>* list = nullptr;
                switch (meta->Type) {
                    case OfficialPositionType::正面:
                        list = &PositiveOfficialPositionList;
                        break;
                    case OfficialPositionType::负面:
                        list = &NegativeOfficialPositionList;
                        break;
                    case OfficialPositionType::国王:
                        (*KingVm)->Setup(entity, meta);
                        // Tells that the king's card has been filled. OnAssign tests it first, so
                        // that the blank id of an unfilled card is not compared with the player's.
                        has_king_ = true;
                        break;
                }
                if (!list) continue;
                const auto row = list->Emplace();
                row->Setup(entity, meta);
                row->AssignCommand = [this, &row = *row] { OnAssign(row); };
            }
        });
    });
}

void RoyalCourtPart::On攻城战_历届国王(const push::攻城战_历届国王& push) {
    LogDebug("--- On攻城战_历届国王 {0}", push.Kings.size());
    KingList.Refill(push.Kings, [&](const PlayerOfficialPositionItemEntity& entity) {
        const auto meta = MetaTable<OfficialPositionObject>::ById(entity.PositionId);
        // Past kings whose position has no meta row are skipped, so the list can be shorter than
        // the push.
        if (meta) KingList.Emplace()->Setup(entity, meta);
    });
}

void RoyalCourtPart::On攻城战_分配官职_人员列表(const push::攻城战_分配官职_人员列表& push) {
    LogDebug("On攻城战_分配官职_人员列表 : {0}", push.Players.size());
    std::vector<Candidate> candidates;
    candidates.reserve(push.Players.size());
    // Counted and logged once after the loop instead of once for each player left out.
    size_t unknown = 0;
    for (const PlayerBaseInfo& info : push.Players) {
        if (const auto model = MetaTable<ModelObject>::ById(info.ModelId)) {
            candidates.push_back({info, model->IconPrefab});
        } else {
            ++unknown;
        }
    }
    if (unknown > 0) LogDebug("未找到模型: {0} 名候选人不显示", unknown);
    // A new list keeps the candidate picked from the one before only if it shows them again, so that confirming can't
    // give the post to someone who is no longer shown, and a pick made just before the list came is not lost.
    const bool shown_again = candidate_ && std::ranges::any_of(candidates, [&](const Candidate& entry) {
                                 return entry.info.PlayerId == *candidate_;
                             });
    // candidate_ and HasTargetPlayer change together, here and in OnClickCandidate, so that the
    // screen's flag agrees with what Confirm will accept.
    if (!shown_again) candidate_.reset();
    HasTargetPlayer = shown_again;
    PlayerList.Assign(std::move(candidates));
}

std::shared_ptr<PlayerBaseViewModel> RoyalCourtPart::MakeRow(const Candidate& entry) {
    auto row = std::make_shared<PlayerBaseViewModel>();
    ShowCandidate(*row, entry);
    // PlayerId is read at the tap, so a row that ShowCandidate has since filled with another
    // player picks the one it shows.
    row->ClickCommand = [this, &row = *row] { OnClickCandidate(row.PlayerId); };
    return row;
}

void RoyalCourtPart::ShowCandidate(PlayerBaseViewModel& row, const Candidate& entry) const {
    row.Sprite = entry.sprite;
    row.FactionName = entry.info.FactionName;
    row.PlayerId = entry.info.PlayerId;
    row.PlayerName = entry.info.PlayerName;
    // An empty optional equals no id, so without a pick no row is selected.
    row.Selected = candidate_ == entry.info.PlayerId;
}

void RoyalCourtPart::OnAssign(const OfficialPositionViewModel& row) {
    // Being king is judged by the last palace push. Anyone else gets the message, and neither the
    // remembered office nor the tab changes.
    const bool king = has_king_ && (*KingVm)->Entity.PlayerId == *HeroIdentity::Id;
    if (!king) {
        视图_冒泡消息::ShowMessage("只有国王才能分配官职");
        return;
    }
    (*SelectedPosition)->Setup(row.Entity, row.Meta);
    has_position_ = true;
    // Reads the name that Setup has just written, so it has to come after it.
    AssignHint = "任命为 " + *(*SelectedPosition)->PositionName;
    select_tab_("分配官职_帮派成员列表");
}

void RoyalCourtPart::OnClickCandidate(const ObjectId& player) {
    // Set before the rows are touched: rows that exist are updated in the loop, and one filled
    // later takes its mark from candidate_.
    candidate_ = player;
    PlayerList.ForEachMade([&](size_t, PlayerBaseViewModel& row) { row.Selected = row.PlayerId == player; });
    HasTargetPlayer = true;
}

void RoyalCourtPart::Confirm() {
    // Both picks are needed, and nothing is sent if either is absent. They are kept after sending,
    // so confirming again repeats the same request.
    if (!candidate_ || !has_position_) return;
    Send(request::攻城战_分配官职_确认分配{.PlayerId = *candidate_,
                                           .PositionId = (*SelectedPosition)->Entity.PositionId});
}

}  // namespace vesk
