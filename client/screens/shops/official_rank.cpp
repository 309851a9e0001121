#include "client/screens/shops/official_rank.h"

namespace vesk {

void OfficialRankPanel::On官职信息(const push::官职信息& push) {
    VipName = push.Name;
    if (also_named_) *also_named_ = push.Name;
    VipLevel = push.Level;
    VipDesc = push.Desc;
    VipBarText = Format("{0}/{1}", push.Progress, push.Needed);
    // A position that needs nothing more has no finite share of it.
    VipBar = push.Needed == 0 ? 0.0f : static_cast<float>(push.Progress) / static_cast<float>(push.Needed);
    LogDebug("On官职信息:{0}", push.Name);
}

}  // namespace vesk
