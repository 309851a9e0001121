#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/codes/item_codes.h"
#include "shared/codes/trade_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/items.h"

namespace vesk {

/// An offer of a shop. One with an unknown item or currency has only its id and its shop's name.
struct ShopItemObject {
    int32_t Id = 0;
    MetaRow<PropObject> PropMeta;
    std::string SellerName;
    CurrencyTypeCode CurrencyType{};
    int32_t Price = 0;
    std::string ShopName;
    int32_t GlobalMax = 0;
    int32_t PersonalMax = 0;
    uint8_t Order = 0;
    /// The weekly, monthly and lifetime limits; 0 is none.
    int32_t 每周限购 = 0, 每月限购 = 0, 终身限购 = 0;
    int32_t 活跃度要求 = 0;
    bool Bind = false;
    /// The daily limit at each VIP rank, from rank 1.
    std::vector<int32_t> vipDailyLimitList;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    /// The limit that applies: the one with the shortest period. Both throw std::invalid_argument for a rank that the
    /// list does not cover.
    ShopQuotaType GetShopQuotaType(uint8_t vip_id) const;
    int32_t GetShopQuotaValue(uint8_t vip_id) const;
};

/// A category of the players' market, with its price band and fees.
struct TradeCategoryObject {
    int16_t Id = 0;
    std::string CategoryName;
    std::string SubCategoryName;
    std::string SubIcon;
    /// These two select among divine weapons and artifacts.
    EquipmentPartTypeCode Part = EquipmentPartTypeCode::Nil;
    uint8_t Level = 0;
    int32_t SuggestPrice = 0, MinPrice = 0, MaxPrice = 0, AvgPrice = 0;
    uint8_t TransactionTax = 0;
    int32_t ServiceCharge = 0;
    int32_t PublicityDuration = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A rule by which the server lists goods on the market itself.
struct LQTradeItemObject {
    int16_t Id = 0;
    MetaRow<vesk::PropObject> PropObject;
    int32_t Price = 0;
    int32_t AmountMin = 0, AmountMax = 0;
    std::string ServerName, ActionName, GroupName;
    int32_t Second = 0;
    int32_t PlayerId = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    /// `AmountMax` is included.
    int32_t RandomAmount() const;
};

namespace CommonTools {

/// The market category that an item is sold under, if any.
MetaRow<TradeCategoryObject> GetTradeCategoryObject(const PropObject& prop);

}  // namespace CommonTools
}  // namespace vesk
