#pragma once

#include "shared/codes/trade_codes.h"
#include "shared/model/items.h"
#include "shared/model/value_types.h"

// The player market and the bazaar.

namespace vesk {

/// A category of the trade market, or one of its sub-categories.
struct TradeCategoryContract {
    VESK_RECORD(TradeCategoryContract);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, std::string, Name);  ///< also the key of the sub-category request and answer
    VESK_FIELD(3, std::string, Icon);  ///< of a sub-category
};

/// One line of a player's record of sales or purchases.
struct TradeLogContract {
    VESK_RECORD(TradeLogContract);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
    VESK_FIELD(4, int32_t, Price);
    VESK_FIELD(5, int32_t, TotalPrice);
    VESK_FIELD(6, int32_t, TotalTax);
    VESK_FIELD(7, int32_t, TotalReceived);
    VESK_FIELD(8, DateTime, CreatedAt);
};

/// A listing, as the server keeps it.
struct MarketItemEntity : EntityBase {
    VESK_DERIVED_RECORD(MarketItemEntity, EntityBase);
    int32_t ServerId = 0;
    std::string ServerName;
    ObjectId SellerActorId;
    int32_t SellerPlayerId = 0;
    std::string SellerPlayerName;
    std::optional<PropEntity> OriginalProp;
    int32_t Stock = 0;
    int32_t Price = 0;
    MarketSlotStatus Status{};
    int32_t RemainMinute = 0;
    int16_t TradeCategoryId = 0;
    int32_t TotalSellAmount = 0;
    int32_t TotalSellPrice = 0;
    int32_t TotalTax = 0;
    int32_t TotalReceivedPrice = 0;
    int32_t SubmitAmount = 0;
    DateTime CreatedAt;
    DateTime UpdatedAt;
    bool IsGameManager = false;
};

/// A sale, as the server keeps it.
struct MarketLogEntity : EntityBase {
    VESK_DERIVED_RECORD(MarketLogEntity, EntityBase);
    ObjectId GoodId;
    int32_t ServerId = 0;
    std::string ServerName;
    ObjectId SellerActorId;
    int32_t SellerPlayerId = 0;
    std::string SellerPlayerName;
    std::optional<PropEntity> OriginalProp;
    ObjectId BuyerActorId;
    int32_t BuyerPlayerId = 0;
    std::string BuyerPlayerName;
    int32_t Stock = 0;
    int32_t Amount = 0;
    int32_t Price = 0;
    int32_t TotalPrice = 0;
    uint8_t TransactionTax = 0;
    int32_t TotalTax = 0;
    int32_t TotalReceivedPrice = 0;
    DateTime CreatedAt;
    DateTime UpdatedAt;
};

struct MarketFavoriteEntity : EntityBase {
    VESK_DERIVED_RECORD(MarketFavoriteEntity, EntityBase);
    std::vector<ObjectId> FavoriteList;
};

/// A listing of the bazaar.
struct BazaarEntity : EntityBase {
    VESK_DERIVED_RECORD(BazaarEntity, EntityBase);
    ObjectId OwnerId;
    int16_t PropTypeId = 0;
    ObjectId ItemId;
    float Price = 0;
    int32_t TotalAmount = 0;
    int32_t SoldAmount = 0;
    int32_t RetrieveAmount = 0;
    BazaarStatusTypeCode Status{};
    std::string GoodSn;
};

/// A purchase in the bazaar.
struct BazaarLogEntity : EntityBase {
    VESK_DERIVED_RECORD(BazaarLogEntity, EntityBase);
    ObjectId OwnerId;
    std::string GoodSn;
    std::string OrderSn;
    int32_t WechatPrice = 0;
    int32_t TotalPrice = 0;
    int32_t CrystalAmount = 0;
    std::string PropList;
    DateTime CreatedAt;
    DateTime UpdatedAt;
};

}  // namespace vesk
