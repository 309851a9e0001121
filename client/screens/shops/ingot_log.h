#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/recharge.h"

namespace vesk {

/// The ingot change log: each change of the ingot balance, in the server's order.
class 视图_元宝变更记录 final : public BaseViewModel<视图_元宝变更记录> {
public:
    struct ItemViewModel : Bindable {
        Property<TransactionTypeCode> TransactionType{this, "TransactionType"};
        /// Signed: "+25", "-25", and "-0" for nothing.
        Property<std::string> Amount{this, "Amount"};
        Property<int32_t> Balance{this, "Balance"};
        Property<DateTime> CreatedAt{this, "CreatedAt"};
        /// What the layout shows of the kind and the time.
        Property<std::string> Kind{this, "Kind"};
        Property<std::string> Time{this, "Time"};
        Property<bool> Gain{this, "Gain"};
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};

    static std::string SignedAmount(int32_t amount);

private:
    void OnShowStart() override { NetworkFactory::Send(request::货币_元宝变更记录{}); }
    void 货币_元宝变更记录(const push::货币_元宝变更记录& push);

    PushHandler list_{this, &视图_元宝变更记录::货币_元宝变更记录};
};

}  // namespace vesk
