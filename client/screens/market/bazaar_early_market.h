// Unreached: no way in the game opens the market's first generation. It stays unopened, beside the live screens, and is
// no pattern for a new one (docs/architecture.md).
#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/model/object_id.h"

// The view models of the market's first generation: an offer's detail, the items that a seller may offer, and the
// seller's offers to sell again. Layouts may place them and bind their operations; the answers that would fill them are
// the records below, which no server sends this client any more, so they stay empty and send nothing.

namespace vesk {

struct GetMarketItemDetailResponse {
    ObjectId Id;
    int32_t PropMetaId = 0;
    int32_t Price = 0;
    int32_t Amount = 0;
    void Invoke() const;
};
struct BuyFromMarketResponse {
    void Invoke() const;
};
/// Each table: 1 the item (`ObjectId`), 2 its kind (Int32), 3 the amount (Int32).
struct ListSellerAvailableItemsResponse {
    std::vector<ParameterTable> ItemList;
    void Invoke() const;
};
struct SellToMarketResponse {
    void Invoke() const;
};
/// Each table as `ListSellerAvailableItemsResponse`'s, and 4 the offer (`ObjectId`).
struct ListSellerOnSaleItemsResponse {
    std::vector<ParameterTable> ItemList;
    void Invoke() const;
};
struct ReSellToMarketResponse {
    void Invoke() const;
};
struct RetrieveFromMarketResponse {
    void Invoke() const;
};

/// A component with one live instance, which is a binding source under `kSourceName` once it starts.
template <class T>
class EarlyMarketComponent : public Component {
public:
    static inline Handle<T> Instance;
    Handle<UiView> View;

protected:
    void OnCreated() override {
        Instance = static_cast<T*>(this);
        View = Object().template Get<UiView>();
    }
    void OnFirstActivated() override { BindingHelper::AddSource(T::kSourceName, *this); }
};

/// An offer's detail.
class MarketItemDetailViewModel final : public EarlyMarketComponent<MarketItemDetailViewModel> {
public:
    static constexpr const char* kSourceName = "MarketItemDetailViewModel";

    Property<ObjectId> Id{this, "Id"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Desc{this, "Desc"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<int32_t> SellPrice{this, "SellPrice"};
    Property<int32_t> SellAmount{this, "SellAmount"};
    Action Buy{this, "Buy", [] {}};

    void ShowById(const ObjectId& id);
    void OnResponse(const GetMarketItemDetailResponse& response);
    void OnBuyResponse(const BuyFromMarketResponse& response);
};

/// A row of the seller's lists.
struct EarlyMarketItemViewModel : Bindable {
    ObjectId Id;
    ObjectId PropId;  ///< the offer, in the list of offers
    MetaRow<PropObject> Meta;
    Property<std::string> Name{this, "Name"};
    Property<std::string> Desc{this, "Desc"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<int32_t> Amount{this, "Amount"};
    Property<bool> Selected{this, "Selected"};
    Command ClickCommand{this, "ClickCommand"};
};
struct EarlyMarketDetailViewModel : Bindable {
    ObjectId Id;
    Property<std::string> Name{this, "Name"};
    Property<std::string> Desc{this, "Desc"};
    Property<std::string> Sprite{this, "Sprite"};
    Command BuyCommand{this, "BuyCommand"};
};

/// What the two seller's lists share.
template <class T>
class EarlySellerList : public EarlyMarketComponent<T> {
public:
    using ItemViewModel = EarlyMarketItemViewModel;
    using DetailViewModel = EarlyMarketDetailViewModel;

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<std::shared_ptr<DetailViewModel>> RightDetailViewModel{this, "RightDetailViewModel",
                                                                    std::make_shared<DetailViewModel>()};
    Property<bool> ShowRightDetail{this, "ShowRightDetail"};
    Property<int32_t> SellAmount{this, "SellAmount"};
    Property<int32_t> SellPrice{this, "SellPrice"};
    Action OnClickBuy{this, "OnClickBuy", [] {}};

    void AddOne(const std::shared_ptr<ItemViewModel>& row);
    void OnClickItem(ItemViewModel& row);

protected:
    /// Rows from the tables of a list answer; `offers` reads key 4 too.
    void Fill(const std::vector<ParameterTable>& tables, bool offers);
};

/// The items that the seller may offer.
class SellerAvailablePropsViewModel final : public EarlySellerList<SellerAvailablePropsViewModel> {
public:
    static constexpr const char* kSourceName = "SellerAvailablePropsViewModel";

    Action 打开上架页面{this, "打开上架页面", [this] {
                            if (View) View->Show();
                        }};
    Action OnClickAddAmount{this, "OnClickAddAmount", [this] { SellAmount = SellAmount + 1; }};
    Action OnClickDecreaseAmount{this, "OnClickDecreaseAmount", [this] { SellAmount = SellAmount - 1; }};

    void OnListResponse(const ListSellerAvailableItemsResponse& response) { Fill(response.ItemList, false); }
    void OnSellResponse(const SellToMarketResponse& response);
};

/// The seller's offers, to sell again.
class 重新上架视图 final : public EarlySellerList<重新上架视图> {
public:
    static constexpr const char* kSourceName = "ListSellerOnSaleItemsViewModel";

    Action 打开重新上架页面{this, "打开重新上架页面", [this] {
                                if (View) View->Show();
                            }};
    Action ReSellToMarket{this, "ReSellToMarket", [] {}};
    Action RetrieveFromMarket{this, "RetrieveFromMarket", [] {}};

    void OnListResponse(const ListSellerOnSaleItemsResponse& response);
    void OnSellResponse(const ReSellToMarketResponse& response);
    void OnRetrieveResponse(const RetrieveFromMarketResponse&) {}
};

}  // namespace vesk
