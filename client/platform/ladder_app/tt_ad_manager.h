#pragma once

#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "foundation/time/date_time.h"

namespace vesk {

/// Paces the ladder mini-app's adverts: a least gap between two, and one load at a time that waits out the gap.
class TTAdManager final : public Component {
public:
    static inline Handle<TTAdManager> Instance;
    /// The player closed the loading page: an advert that is then cached is not shown.
    static inline Static<bool> UserStop;
    /// The end of the last watched advert, or of the last attempt given up.
    static inline Static<DateTime> LastShowAt;

    /// The least number of seconds between two adverts.
    int32_t WaitSecond = 0;

    void 加载广告();
    /// Replaces a load that is still waiting.
    void LoadAd(float second, std::string uid);
    void OnAdLoad();
    void 停止加载();

private:
    void OnCreated() override;
    Routine Request();
    Routine LoadAdAsync(float second, std::string uid);

    RoutineHandle waiting_;
};

}  // namespace vesk
