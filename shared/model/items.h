#pragma once

#include "shared/codes/item_codes.h"
#include "shared/codes/trade_codes.h"
#include "shared/model/value_types.h"

// Items, currencies and shops.

namespace vesk {

/// One stack of items. Its table holds the Id alone; the rest travels only in its stream form.
struct PropEntity : EntityBase {
    VESK_DERIVED_RECORD(PropEntity, EntityBase);
    VESK_MEMBER(ObjectId, OwnerId);
    VESK_MEMBER(int16_t, PropTypeId);
    VESK_MEMBER(int32_t, Amount);
    VESK_MEMBER(bool, MarketSupport);
    VESK_MEMBER(bool, TradeSupport);
    VESK_MEMBER(bool, Bind);
    VESK_MEMBER(bool, Lock);
    VESK_MEMBER(DateTime, CreatedAt);
    VESK_MEMBER(DateTime, UpdatedAt);
    VESK_MEMBER(bool, IsVirtual);
    VESK_MEMBER(PropOperationReason, CreatedReason);
    VESK_MEMBER(std::string, CreatedReasonNote);

    int32_t GetHash() const;
    std::string ToString() const;
};

struct SystemPropEntity : PropEntity {
    VESK_DERIVED_RECORD(SystemPropEntity, PropEntity);
};

struct TreasureMapEntity : PropEntity {
    VESK_DERIVED_RECORD(TreasureMapEntity, PropEntity);
    VESK_FIELD(51, uint8_t, Map);
    VESK_FIELD(52, int16_t, X);
    VESK_FIELD(53, int16_t, Y);
};

struct PropItem {
    VESK_RECORD(PropItem);
    int16_t Id = 0;
    int32_t Amount = 0;
    bool IsBind = false;
};

/// The refining state of a divine weapon.
struct SBEntity : EntityBase {
    VESK_DERIVED_RECORD(SBEntity, EntityBase);
    VESK_FIELD(4, std::vector<IntItem>, RefineGains);
    VESK_FIELD(5, std::vector<IntItem>, UnSavedRefineGains);
    std::vector<IntItem> Gains;
};

/// That of an artifact.
using XQEntity = SBEntity;

/// A player's balances.
struct CurrencyEntity : EntityBase {
    VESK_DERIVED_RECORD(CurrencyEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, int32_t, Crystal);
    VESK_FIELD(3, int32_t, Jade);
    VESK_FIELD(4, int32_t, Power);
    VESK_FIELD(5, int32_t, Contribution);
    VESK_FIELD(6, int64_t, Silver);
    VESK_FIELD(7, int32_t, FactionBattleScore);
    VESK_FIELD(8, int32_t, Wood);
    VESK_FIELD(9, int32_t, Iron);
    VESK_FIELD(10, int32_t, Mine);
    VESK_FIELD(11, int32_t, Grain);
    VESK_FIELD(12, int32_t, Soldier);
    VESK_FIELD(13, int32_t, BindCrystal);
    VESK_FIELD(14, int32_t, WishCrystal);
    VESK_FIELD(15, int32_t, Balance);
    VESK_FIELD(16, int32_t, xljj);
    VESK_FIELD(17, int32_t, ryxz);
    VESK_FIELD(18, int32_t, RealCrystal);
};

/// One entry of a shop's list.
struct ShopItemContract {
    VESK_RECORD(ShopItemContract);
    // The widest first: a list of 100,000 takes 20 bytes an offer, where in the order of the keys it took 28.
    VESK_FIELD(4, int32_t, RemainAmount);  ///< how many more the player may buy
    VESK_FIELD(5, int32_t, QuotaValue);
    VESK_FIELD(7, int32_t, Price);
    VESK_FIELD(1, int16_t, ShopItemId);
    VESK_FIELD(2, int16_t, PropId);
    VESK_FIELD(3, vesk::ShopQuotaType, ShopQuotaType);
    VESK_FIELD(6, uint8_t, Order);
    VESK_FIELD(8, CurrencyTypeCode, CurrencyType);
};

VESK_NULLABLE_CUSTOM_VALUE(PropEntity);

}  // namespace vesk
