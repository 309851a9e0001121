/*
 * Turns a static dock entry into a live button: the constructor attaches the guide, badges and
 * daily promotion that the entry asks for, and Refresh works out the rest from the dock's current
 * flags. Refresh stores results and does not subscribe to anything, so it has to be called again
 * after a flag changes.
 */
#include "client/world/hud/dock_button.h"

#include "client/net/game_manager.h"
#include "client/world/hud/dock.h"

namespace vesk {

DockButton::DockButton(视图_Dock& dock, const DockEntry& entry) : Entry(entry) {
    if (entry.guide_id > 0) guide_.emplace(Target, entry.guide_id);
    // The badges sit in a deque, which does not move its elements when another is added at the
    // end.
    for (const RedTypeCode badge : entry.badges) badges_.emplace_back(Target, badge);
    if (entry.promotion) promotion_.emplace(&dock, Target, *entry.promotion, std::vector{*entry.promotion});
}

void DockButton::Refresh(const 视图_Dock& dock, const std::vector<std::shared_ptr<DockButton>>& drawer) {
    // Entries hold pointers to members, so a flag is first picked out of this dock and then read.
    const auto is_set = [&](DockEntry::Flag flag) { return *(dock.*flag); };
    const auto has_dot = [](const auto& button) { return button->Dot || button->Target.Badge; };
    // "更多" is never empty: it also tells which server this is.
    const bool leads_somewhere = !Entry.drawer || Entry.drawer == DockPlace::More || !drawer.empty();
    // All three conditions must hold. An admin's button needs both the right and the admin model
    // switched on.
    Shown = leads_somewhere && (!Entry.needs || is_set(Entry.needs)) &&
            (!Entry.for_admin || (GameManager::IsGameManager() && GameManager::AdminModel()));
    // Dots rise from drawer to bar: if 抽奖按钮红点 lights "福利抽奖", the button "福利" lights too once it is
    // refreshed with that drawer. The drawer's buttons must therefore be refreshed before the
    // button that opens them.
    Dot = std::ranges::any_of(Entry.dots, is_set) || std::ranges::any_of(drawer, has_dot);
    if (Entry.dot_text) DotText = dock.*Entry.dot_text;
    if (Entry.sparkle) Sparkles = is_set(Entry.sparkle);
}

}  // namespace vesk
