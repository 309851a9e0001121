#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/bazaar.h"

namespace vesk {

/// The seller's stall on the bazaar: ten places, filled from the first by the player's offers. A filled place opens
/// the relist on its offer, a free one the listing.
class 视图_集市_列出摊位 final : public BaseViewModel<视图_集市_列出摊位> {
public:
    static constexpr size_t kSlots = 10;
    /// The offers read of a push: ten places are filled long before, however many a server skips.
    static constexpr size_t kMostRead = 200;

    struct ItemViewModel : Bindable {
        std::string GoodSn;
        MetaRow<PropObject> Meta;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Desc{this, "Desc"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<QualityTypeCode> Quality{this, "Quality"};
        Property<BazaarStatusTypeCode> Status{this, "Status"};
        Property<int32_t> Amount{this, "Amount"};
        Property<float> Price{this, "Price"};
        Property<uint8_t> Hours{this, "Hours"};
        Property<int32_t> Payment{this, "Payment"};
        Property<bool> HasItem{this, "HasItem"};
        Property<bool> Selected{this, "Selected"};
        /// Such as "¥9.9"; empty on a free place.
        Property<std::string> PriceText{this, "PriceText"};
        /// Such as "24小时"; empty on a free place.
        Property<std::string> HoursText{this, "HoursText"};
        /// The state's word ("已上架"), or "空位" on a free place.
        Property<std::string> StatusText{this, "StatusText"};
        /// The state is on sale.
        Property<bool> OnSale{this, "OnSale"};
        Property<std::string> AmountText{this, "AmountText"};
        Command ClickCommand{this, "ClickCommand"};

        void Setup(std::string good_sn, MetaRow<PropObject> meta, BazaarStatusTypeCode status, int32_t amount,
                   int64_t cents, uint8_t hours);
        void Reset();
        void ShowStatus(BazaarStatusTypeCode status);
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    /// How many places are taken, such as "3/10".
    Property<std::string> CountText{this, "CountText"};

    void ClickSlot(ItemViewModel& row);
    void OnClickBuy() {}

private:
    void OnStart() override { ResetSlot(); }
    void OnShowStart() override { NetworkFactory::Send(request::集市_列出摊位{}); }
    void ResetSlot();
    void AddSlot();
    void On集市_列出摊位(const push::集市_列出摊位& push);

    PushHandler list_{this, &视图_集市_列出摊位::On集市_列出摊位};
};

}  // namespace vesk
