/*
 * Fills the level gift list from each server push, replacing the old rows and ringing the gift
 * whose id matches the last reminder.
 */
#include "client/screens/shops/claim_lists.h"

namespace vesk {

void 视图_等级礼包::等级礼包_列表(const push::等级礼包_列表& push) {
    ViewModelList.Rebuild([&] {
        for (const LevelGiftRow& gift : push.Gifts) {
            const auto row = AddRow();
            row->AwardName = gift.Name;
            row->AwardId = gift.AwardId;
            row->Show(gift.Received);
            row->ShowRedRing = gift.AwardId == redRingAwardId;
            row->PropList.Assign(PropRows(gift.Props));
        }
    });
}

}  // namespace vesk
