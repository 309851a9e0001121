/*
 * Lists the factions, tracks the chosen one, and sends the requests to join or found one. Each
 * push rebuilds the rows, and a tap on a row goes to OnClickFaction, which moves the selection in
 * selected_vm_ and the announcement shown with it. Apply reads that selection. The founding dialog
 * gathers a name and a currency, sends both and hides itself.
 */
#include "client/screens/social/faction_list.h"

#include "client/net/game_manager.h"
#include "foundation/text/format.h"
#include "foundation/text/rich_text.h"

namespace vesk {

视图_帮派列表::FactionMemberAmountStatus 视图_帮派列表::StatusOf(uint8_t joined, uint8_t maximum) {
    // Single precision as the ratio was always reckoned, so that a faction at a threshold falls on the same side.
    const double ratio = static_cast<float>(joined) / static_cast<float>(maximum);
    // The fullest case is tested first, since it would pass the second test too. Both bounds are
    // inclusive: 40 of 50 is 爆满, 15 of 50 is 中等, and 14 of 50 is 空闲. With 0 of 0 the ratio is NaN,
    // which fails both tests and gives 空闲.
    if (ratio >= 0.8) return FactionMemberAmountStatus::爆满;
    if (ratio >= 0.3) return FactionMemberAmountStatus::中等;
    return FactionMemberAmountStatus::空闲;
}

void 视图_帮派列表::帮派列表(const push::帮派_帮派列表& push) {
    LogDebug("dis list count is {0}", push.Factions.size());
    // The selection outlives the list: the apply button still means the faction chosen before the refresh.
    ViewModelList.Rebuild([&] {
        for (const FactionEntity& faction : push.Factions) {
            const auto row = ViewModelList.Emplace(faction.Id);
            row->FactionName = ShownText(faction.Name, kLongestShownName);
            row->Level = faction.Level;
            row->Number = faction.Number;
            row->JoinedAmount = faction.JoinedAmount;
            row->MaxAmount = faction.MaxAmount;
            row->LeaderName = ShownText(faction.LeaderName, kLongestShownName);
            row->Announcement = ShownText(faction.Announcement);
            row->MonthKilledAmount = faction.MonthKilledAmount;
            const auto status = StatusOf(faction.JoinedAmount, faction.MaxAmount);
            row->AmountStatus = status;
            row->ClickCommand = [this, &row = *row] { OnClickFaction(row); };

            // The plain properties keep the names as shown text; only the composed rich text takes
            // the literal form.
            row->Title = Literal(*row->FactionName);
            row->Detail = Format("{0}级　帮主 {1}　本月击杀 {2}", faction.Level, Literal(*row->LeaderName),
                                 faction.MonthKilledAmount);
            row->AmountText = Format("{0}/{1}", faction.JoinedAmount, faction.MaxAmount);
            row->StatusTone = status == FactionMemberAmountStatus::爆满   ? "bad"
                              : status == FactionMemberAmountStatus::中等 ? "gold"
                                                                          : "good";
        }
    });
}

void 视图_帮派列表::OnClickFaction(ItemViewModel& row) {
    // A second tap on the selected row takes the selection back, and Apply then has nothing to
    // send.
    if (row.Selected) {
        row.Selected = false;
        selected_vm_ = nullptr;
        HasSelection = false;
        SetAnnouncement("无");
        return;
    }
    for (const auto& other : ViewModelList) other->Selected = false;
    // Find yields a shared pointer to the tapped row. Holding it keeps the row and its id alive
    // for Apply, even when a rebuild drops the row from the list.
    selected_vm_ = ViewModelList.Find([&row](const ItemViewModel& each) { return &each == &row; });
    HasSelection = selected_vm_ != nullptr;
    SetAnnouncement(row.Announcement);
    row.Selected = true;
}

void 视图_帮派列表::SetAnnouncement(std::string text) {
    // Made before the move on the next line empties the text.
    AnnouncementText = Literal(text);
    Announcement = std::move(text);
}

void 视图_帮派列表::Apply() {
    if (!selected_vm_) return;
    NetworkFactory::Send(request::帮派_申请入帮{.FactionId = selected_vm_->FactionId});
}

void 视图_帮派列表::OpenCreate() {
    视图_帮派_创建帮派::Show();
}

void 视图_帮派_创建帮派::Show() {
    GameManager::Run(WhenLoaded([](视图_帮派_创建帮派& dialog) { dialog.View->Show(/*instant=*/true); }));
}

void 视图_帮派_创建帮派::OnStart() {
    // Both currency buttons write the same flag, so exactly one currency is chosen at a time.
    ClickGoldCommand = [this] { UseGold = true; };
    ClickCrystalCommand = [this] { UseGold = false; };
    ClickConfirmCommand = [this] { OnClickConfirmCommand(); };
    ClickCancelCommand = [this] { View->Hide(/*instant=*/true); };
}

void 视图_帮派_创建帮派::OnShowStart() {
    // Each opening starts afresh with gold and an empty name, whatever was entered before.
    UseGold = true;
    FactionName = "";
}

void 视图_帮派_创建帮派::OnClickConfirmCommand() {
    // The server judges the name.
    NetworkFactory::Send(request::帮派_创建帮派{.Name = FactionName, .UseGold = UseGold});
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
