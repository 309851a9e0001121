/*
 * Fills the two referral screens from server pushes and sends the requests that turn the referral
 * pages. Each push rebuilds its whole list, so a row keeps nothing from the previous one. The
 * paging methods read the page numbers that the last push stored.
 */
#include "client/screens/shops/referrals.h"

#include "client/ui/controls/capture.h"
#include "shared/meta/rows/models.h"

namespace vesk {

// Stars count from 0: star 0 fills 0.25, star 2 fills 0.75 and star 3 the whole bar, while 4 or
// more gives 0.
float 视图_超级招募::BarOf(uint8_t star) {
    return star <= 3 ? 0.25f * static_cast<float>(star + 1) : 0.0f;
}

void 视图_超级招募::On超级招募_返回数据(const push::超级招募_返回数据& push) {
    LogDebug("On超级招募_返回数据:{0}", push.Generals.size());
    ViewModelList.Rebuild([&] {
        for (const SuperRecruitRow& general : push.Generals) {
            const auto row = ViewModelList.Emplace();
            // Set before the table lookup, since the continue below skips the rest of the row.
            row->Star = general.Star;
            row->HasOne = general.HasOne;
            // A general that the table lacks is still listed, without a name or a bar.
            const auto meta = MetaTable<AnimalObject>::ById(general.AnimalType);
            if (!meta) continue;
            row->Name = meta->AnimalName;
            row->Sprite = IconOf(meta->PrefabModel);
            row->Bar = general.HasOne ? BarOf(general.Star) : 0.0f;
        }
    });
}

void 视图_推广礼包::On师徒系统_获取徒弟广告数据(const push::师徒系统_获取徒弟广告数据& push) {
    LogDebug("推广数据：{0}", push.Apprentices.size());
    CurrentPage = push.CurrentPage;
    TotalPage = push.TotalPage;
    PendCrystalAmount = push.PendCrystalAmount;
    TotalReceivedCrystal = push.TotalReceivedCrystal;
    PageText = Format("第 {0}/{1} 页", push.CurrentPage, push.TotalPage);
    ItemList.Rebuild([&] {
        for (const ApprenticeRow& apprentice : push.Apprentices) {
            const auto row = ItemList.Emplace();
            row->UserId = apprentice.UserId;
            row->AdAmount = apprentice.AdAmount;
        }
    });
}

// The page number moves only when the reply arrives, so two quick clicks on page 3 both ask for
// page 2.
void 视图_推广礼包::PreviousPage() {
    if (CurrentPage >= 2) NetworkFactory::Send(request::师徒系统_获取徒弟广告数据{.Page = CurrentPage - 1});
}

void 视图_推广礼包::NextPage() {
    if (CurrentPage < TotalPage) NetworkFactory::Send(request::师徒系统_获取徒弟广告数据{.Page = CurrentPage + 1});
}

void 视图_推广礼包::Share() {
    // The flag is cleared whatever becomes of the attempt, so that a failed share leaves the button working.
    StartRoutine(TakeSharePicture(kPicture, &IsCapturing, ShareToApps));
}

}  // namespace vesk
