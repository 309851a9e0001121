// Unreached: no way in the game opens the market's first generation. It stays unopened, beside the live screens, and is
// no pattern for a new one (docs/architecture.md).
#include "client/screens/market/bazaar_early_market.h"

#include "client/net/game_utils.h"
#include "client/ui/notices/toast.h"
#include "shared/meta/tables.h"

namespace vesk {

// The answer goes to the instance that `OnCreated` stored in `Instance`; before one exists the
// answer is dropped. The other `Invoke` bodies route the same way, each to the view model of its
// own list or detail.
void GetMarketItemDetailResponse::Invoke() const {
    if (MarketItemDetailViewModel::Instance) MarketItemDetailViewModel::Instance->OnResponse(*this);
}
void BuyFromMarketResponse::Invoke() const {
    if (MarketItemDetailViewModel::Instance) MarketItemDetailViewModel::Instance->OnBuyResponse(*this);
}
void ListSellerAvailableItemsResponse::Invoke() const {
    if (SellerAvailablePropsViewModel::Instance) SellerAvailablePropsViewModel::Instance->OnListResponse(*this);
}
void SellToMarketResponse::Invoke() const {
    if (SellerAvailablePropsViewModel::Instance) SellerAvailablePropsViewModel::Instance->OnSellResponse(*this);
}
void ListSellerOnSaleItemsResponse::Invoke() const {
    if (重新上架视图::Instance) 重新上架视图::Instance->OnListResponse(*this);
}
void ReSellToMarketResponse::Invoke() const {
    if (重新上架视图::Instance) 重新上架视图::Instance->OnSellResponse(*this);
}
void RetrieveFromMarketResponse::Invoke() const {
    if (重新上架视图::Instance) 重新上架视图::Instance->OnRetrieveResponse(*this);
}

// Sets only the id before showing the view; the rest of the detail comes with `OnResponse`, which
// writes `Id` again from the answer.
void MarketItemDetailViewModel::ShowById(const ObjectId& id) {
    Id = id;
    if (View) View->Show(/*instant=*/true);
}

void MarketItemDetailViewModel::OnResponse(const GetMarketItemDetailResponse& response) {
    Id = response.Id;
    if (const auto prop = MetaTable<PropObject>::ById(response.PropMetaId)) {
        Name = prop->Name;
        Desc = prop->Desc;
        Sprite = prop->Icon;
    }
    SellPrice = response.Price;
    SellAmount = response.Amount;
}

void MarketItemDetailViewModel::OnBuyResponse(const BuyFromMarketResponse&) {
    if (View) View->Hide(/*instant=*/true);
}

template <class T>
void EarlySellerList<T>::Fill(const std::vector<ParameterTable>& tables, bool offers) {
    ViewModelList.Rebuild([&] {
        ViewModelList.Clear();
        for (const ParameterTable& table : tables) {
            // These answers were read key by key with no check; an item that the table lacks, or a key that is
            // absent or of another type, leaves the row out here.
            ObjectId id, prop_id;
            int32_t kind = 0, amount = 0;
            // Key 4 is read only when `offers` is true, so a table with keys 1 to 3 makes a row
            // for the available items but is skipped for the offers. Without it `PropId` keeps its
            // default.
            if (!GameUtils::TryReadDic(table, 1, id) || !GameUtils::TryReadDic(table, 2, kind) ||
                !GameUtils::TryReadDic(table, 3, amount) || (offers && !GameUtils::TryReadDic(table, 4, prop_id))) {
                continue;
            }
            const auto meta = MetaTable<PropObject>::ById(kind);
            if (!meta) continue;
            auto row = std::make_shared<ItemViewModel>();
            row->Id = id;
            row->PropId = prop_id;
            row->Amount = amount;
            row->Sprite = meta->Icon;
            row->Meta = meta;
            row->Name = meta->Name;
            row->Desc = meta->Desc;
            // Added last, so that the row is complete before the list has it.
            AddOne(row);
        }
    });
}

template <class T>
void EarlySellerList<T>::AddOne(const std::shared_ptr<ItemViewModel>& row) {
    // The command captures a plain reference to its row. Capturing the `shared_ptr` would make the
    // row own itself through its own command, and it would never be freed.
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
    ViewModelList.Add(row);
}

template <class T>
void EarlySellerList<T>::OnClickItem(ItemViewModel& row) {
    // Clears every row first and then marks the clicked one; the other order would unmark it
    // again, since it is in the list too.
    for (const auto& other : ViewModelList) other->Selected = false;
    row.Selected = true;
    DetailViewModel& detail = **RightDetailViewModel;
    detail.Id = row.Id;
    detail.Name = *row.Name;
    detail.Desc = *row.Desc;
    detail.Sprite = *row.Sprite;
    ShowRightDetail = true;
    // Only the list of offers takes over the row's amount: a row of 5 sets `SellAmount` to 5. In
    // the other list it stays as the add and decrease actions left it.
    if constexpr (std::is_same_v<T, 重新上架视图>) SellAmount = *row.Amount;
    LogDebug("you click at {0},{1}", row.Meta ? row.Meta->Id : 0, row.Name);
}

void SellerAvailablePropsViewModel::OnSellResponse(const SellToMarketResponse&) {
    视图_冒泡消息::ShowMessage("寄售成功");
}

void 重新上架视图::OnListResponse(const ListSellerOnSaleItemsResponse& response) {
    LogDebug("OnListResponse {0}", response.ItemList.size());
    Fill(response.ItemList, true);
}

void 重新上架视图::OnSellResponse(const ReSellToMarketResponse&) {
    if (View) View->Hide(/*instant=*/true);
}

// The template members are defined in this source file, so these instantiations, placed after the
// definitions, are what other files link against. A further list type needs its own line here.
template class EarlySellerList<SellerAvailablePropsViewModel>;
template class EarlySellerList<重新上架视图>;

}  // namespace vesk
