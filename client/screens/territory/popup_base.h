#pragma once

#include "client/screens/territory/land_home.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/land.h"

namespace vesk {

/// A pop-up over the strategic map. It is opened by its own push, at once, and stops the region swipes while it shows.
class StrategicPopup : public ScreenBase {
public:
    /// For the map's buttons that open one without a push.
    Action Open{this, "Open", [this] { ShowNow(); }};

protected:
    void OnShowStart() override { 视图_攻城战_SLG::EnableDrag = false; }
    void OnHideStart() override { 视图_攻城战_SLG::EnableDrag = true; }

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
