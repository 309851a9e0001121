#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// The bazaar's records of what the player sold and bought. No server feeds them in this client: both stay empty.
class 视图_集市_交易记录 final : public BaseViewModel<视图_集市_交易记录> {
public:
    struct ItemViewModel : Bindable {
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<int32_t> Amount{this, "Amount"};
        Property<int32_t> Price{this, "Price"};  ///< of the whole record
    };

    ObservableList<ItemViewModel> SellerViewModelList{this, "SellerViewModelList"};
    ObservableList<ItemViewModel> BuyerViewModelList{this, "BuyerViewModelList"};
};

}  // namespace vesk
