#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/land.h"

namespace vesk {

/// What the strategic map's pop-ups share with the map itself: while one of them shows, the regions don't swipe.
struct StrategicMapState {
    static inline bool EnableDrag = true;
};

/// A pop-up over the strategic map. It is opened by its own push, at once, and stops the region swipes while it shows.
class StrategicPopup : public ScreenBase {
protected:
    void OnShowStart() override { StrategicMapState::EnableDrag = false; }
    void OnHideStart() override { StrategicMapState::EnableDrag = true; }

    void ShowNow() {
        if (View) View->Show(/*instant=*/true);
    }
    void HideNow() {
        if (View) View->Hide(/*instant=*/true);
    }
};

/// One that a move to another region closes (key 3 of the region push).
class RegionClosedPopup : public StrategicPopup {
private:
    void OnSLG_城外信息(const push::SLG_城外信息& push) {
        if (push.CloseDialogs) HideNow();
    }
    PushHandler region_{this, &RegionClosedPopup::OnSLG_城外信息};
};

}  // namespace vesk
