#pragma once

#include <functional>

#include "sandbox/core/player.h"
#include "shared/codes/activity_codes.h"

namespace vesk::sandbox {

/// Lights or clears a red dot. A lit one is sent again whenever the world is loaded.
void SetBadge(Player& player, RedTypeCode badge, bool lit);

/// Says whether something new waits behind a dock button.
using Waiting = std::function<bool(Player&)>;
/// A dot on one of the dock's feature buttons (`push::红点_成就按钮` and its kind). The client clears such a dot only
/// when it builds its dock again, so it is sent on every load while something waits, and no more once it was seen.
void AddButtonDot(PushCode dot, void (*light)(Player&), Waiting waiting);
template <DeclaredPush Dot>
void AddButtonDot(Waiting waiting) {
    AddButtonDot(Dot::kCode, [](Player& player) { player.Push(Dot{}); }, std::move(waiting));
}
/// Something may have come to wait behind the button: its dot is sent at once if so.
void RefreshButtonDot(Player& player, PushCode dot);
template <DeclaredPush Dot>
void RefreshButtonDot(Player& player) {
    RefreshButtonDot(player, Dot::kCode);
}

}  // namespace vesk::sandbox
