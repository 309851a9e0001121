/*
 * Runs the faction's own page and its two dialogs, one for settings and one for donations. A
 * dialog's confirm sends a request and hides the dialog at once, without waiting for an answer.
 * The page asks for its data when it is shown, and its push handlers fill in the properties that
 * the layout reads.
 */
#include "client/screens/social/faction_affairs.h"

#include "client/net/game_manager.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "foundation/text/rich_text.h"

namespace vesk {

std::string RoleText(FactionRoleType role) {
    // The membership check comes before the name lookup, so a value outside the enum gives an
    // empty text.
    return IsEnumMember(role) ? std::string(EnumName(role)) : "";
}

void 视图_帮派_帮派设置::Show() {
    GameManager::Run(WhenLoaded([](视图_帮派_帮派设置& dialog) { dialog.View->Show(/*instant=*/true); }));
}

void 视图_帮派_帮派设置::OnStart() {
    ClickConfirmCommand = [this] {
        // Sent as typed: the server keeps what is left empty.
        NetworkFactory::Send(request::帮派_帮派设置{.Name = FactionName, .Announcement = Announcement});
        View->Hide(/*instant=*/true);
    };
    ClickCancelCommand = [this] { View->Hide(/*instant=*/true); };
}

void 视图_帮派_帮派设置::OnShowStart() {
    NetworkFactory::Send(request::帮派_帮派详情{});
    // An untouched field is therefore sent empty, which keeps the old name.
    FactionName = "";
}

void 视图_帮派_捐献资金::Show() {
    GameManager::Run(WhenLoaded([](视图_帮派_捐献资金& dialog) { dialog.View->Show(/*instant=*/true); }));
}

void 视图_帮派_捐献资金::OnStart() {
    ClickConfirmCommand = [this] {
        // The server compares the amounts with the purse.
        NetworkFactory::Send(request::帮派_捐献资金{.Gold = Gold, .Crystal = Crystal});
        View->Hide(/*instant=*/true);
    };
    ClickCancelCommand = [this] { View->Hide(/*instant=*/true); };
    PropertyChanged.Listen(this, &视图_帮派_捐献资金::OnPropertyChanged);
}

void 视图_帮派_捐献资金::OnPropertyChanged(std::string_view name) {
    // Setting Contribution is a property change as well; the name check keeps it from setting off
    // another reckoning.
    if (name != "Gold" && name != "Crystal") return;
    // Gold rounds down to whole points: 1499 gold and 3 crystal earn 2 + 60 = 62. Both amounts are
    // widened first, or the crystal product could overflow 32 bits.
    Contribution = int64_t{Gold} / kGoldPerPoint + int64_t{Crystal} * kPointsPerCrystal;
}

void 视图_帮派_捐献资金::SetAmount(Property<int32_t>& amount, const std::string& text) {
    // Text that doesn't parse leaves the amount as it was. Numbers are clamped: -5 becomes 0, and
    // 3000000000 becomes 2147483647.
    if (Trim(text).empty()) {
        amount = 0;
    } else if (const auto typed = Parse<int64_t>(text)) {
        amount = static_cast<int32_t>(std::clamp<int64_t>(*typed, 0, INT32_MAX));
    }
}

void 视图_帮派_捐献资金::OnShowStart() {
    Gold = 0;
    Crystal = 0;
    Contribution = 0;
}

void 视图_帮派内政::On帮派_事件记录(const push::帮派_事件记录& push) {
    std::string log;
    for (const std::string& entry : push.Entries) {
        log += ShownText(entry);
        log += "\n";
    }
    // The literal copy has to be made first, since the next line moves the log away.
    EventLogText = Literal(log);
    EventLog = std::move(log);
}

void 视图_帮派内政::On帮派_内政面板(const push::帮派_内政面板& push) {
    // Without a faction a default one stands in, so the assignments below overwrite the figures of
    // a faction the viewer has left.
    const FactionEntity faction = push.Faction.value_or(FactionEntity{});
    HasFaction = push.Faction.has_value();
    // A new member's Back leaves the faction's pages, as it would had they come in by the dock.
    if (HasFaction) GraphNodeLoader::ForgetNode(nodes::帮派列表);
    FactionName = ShownText(faction.Name, kLongestShownName);
    FactionLevel = faction.Level;
    JoinedAmount = faction.JoinedAmount;
    MaxAmount = faction.MaxAmount;
    FactionBattleScore = faction.FactionBattleScore;
    FactionCost = faction.Cost;
    FactionContribution = faction.Contribution;
    Announcement = Literal(ShownText(faction.Announcement));
    AmountText = Format("{0}/{1}", faction.JoinedAmount, faction.MaxAmount);
    MyRole = push.MyRole;
    MyRoleText = RoleText(push.MyRole);
    MyCreatedAt = HasFaction ? push.MyCreatedAt.ToString("yyyy-MM-dd") : "";
    MyContribution = push.MyContribution;
}

void 视图_帮派内政::OnOpenMembers() {
    GraphNodeLoader::LoadNode(nodes::帮派成员列表);
}
void 视图_帮派内政::OnOpenWar() {
    GraphNodeLoader::LoadNode(nodes::帮派帮战);
}
void 视图_帮派内政::OnOpenList() {
    GraphNodeLoader::LoadNode(nodes::帮派列表);
}

}  // namespace vesk
