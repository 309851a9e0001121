/*
 * Shows the ingot changes that the server sends, one row a change, with the raw values kept beside
 * the texts made from them.
 */
#include "client/screens/shops/ingot_log.h"

#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace vesk {

std::string 视图_元宝变更记录::SignedAmount(int32_t amount) {
    if (amount >= 1) return "+" + std::to_string(amount);
    // The minus is written here, so the number must come without its own: -25 would otherwise read
    // "--25".
    return "-" + std::to_string(Magnitude(amount));
}

void 视图_元宝变更记录::货币_元宝变更记录(const push::货币_元宝变更记录& push) {
    ViewModelList.Rebuild([&] {
        for (const IngotChangeRow& change : push.Changes) {
            const auto row = ViewModelList.Emplace();
            row->TransactionType = change.TransactionType;
            row->Amount = SignedAmount(change.Amount);
            row->Balance = change.Balance;
            row->CreatedAt = change.CreatedAt;
            // Names such as 抽奖_得奖 read better without their separator; a kind that we don't know is just another.
            row->Kind = IsEnumMember(change.TransactionType)
                            ? ReplaceAll(Format("{0}", change.TransactionType), "_", "")
                            : "其他";
            row->Time = change.CreatedAt.ToString("yyyy-MM-dd HH:mm");
            // The same threshold as in SignedAmount, so a change of 0 is no gain and agrees with
            // its sign.
            row->Gain = change.Amount >= 1;
        }
    });
}

}  // namespace vesk
