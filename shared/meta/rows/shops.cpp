/*
 * Loads shop offers and market rows, and answers two questions about them: which purchase limit
 * applies to a buyer, and which market category an item belongs to. The limit is worked out on
 * each call from the loaded columns. The category lookup needs the item, treasure and category
 * tables to be filled already.
 */
#include "shared/meta/rows/shops.h"

#include <stdexcept>

#include "shared/meta/random_draw.h"
#include "shared/meta/row_reader.h"
#include "shared/meta/rows/payments.h"
#include "shared/meta/rows/treasures.h"

namespace vesk {
namespace {

// The enum's number for this rank serves as the count of daily limits that an offer must list.
constexpr size_t kVipRanks = ToNumber(VIPType::人皇);

struct Quota {
    ShopQuotaType type;
    int32_t value;
};

// Ranks count from 1 and the list from 0, so rank 1 reads entry 0. The range check matters because
// loading keeps a list that is too short.
Quota QuotaOf(const ShopItemObject& offer, uint8_t vip_id) {
    if (vip_id < 1 || vip_id > offer.vipDailyLimitList.size()) {
        throw std::invalid_argument(Format("offer {0} has no limit for VIP rank {1}", offer.Id, vip_id));
    }
    using enum ShopQuotaType;
    // The first limit above 0 wins, so the order from daily to lifetime decides. With daily 0,
    // weekly 5 and monthly 20 the result is weekly, 5.
    for (const Quota quota : {Quota{日限购, offer.vipDailyLimitList[vip_id - 1]}, Quota{周限购, offer.每周限购},
                              Quota{月限购, offer.每月限购}, Quota{终身限购, offer.终身限购}}) {
        if (quota.value > 0) return quota;
    }
    return {无限购, 0};
}

}  // namespace

void ShopItemObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Int(0);
    const std::string prop_name = reader.Text(1);
    const std::string seller_name = reader.Text(2);
    const std::string currency_name = reader.Text(3);
    const int32_t price = reader.Int(4);
    ShopName = reader.Text(5);

    const auto prop = MetaTable<PropObject>::ByName(prop_name);
    // The early returns come before the other fields are assigned, so a rejected offer doesn't end
    // up half filled.
    if (!prop) return log("商店物品 未找到 {0}", prop_name);
    const auto currency = MemberOf<CurrencyTypeCode>(currency_name);
    if (!currency) return log("商店物品 错误的货币 {0}", currency_name);

    PropMeta = prop;
    SellerName = seller_name;
    CurrencyType = *currency;
    Price = price;
    GlobalMax = reader.Int(6);
    PersonalMax = reader.Int(7);
    Order = reader.Byte(8);
    每周限购 = reader.Int(10);
    每月限购 = reader.Int(11);
    终身限购 = reader.Int(12);
    活跃度要求 = reader.Int(13);
    Bind = reader.RequiredYes(14);
    const std::string limits = reader.Text(15);
    // The cell holds one number per rank: in "5#5#10" rank 3 gets 10. Entries are appended, so the
    // row must start out empty.
    for (const std::string_view limit : Split(limits, "#")) vipDailyLimitList.push_back(NumberOf<int32_t>(limit));
    // A list of the wrong length is reported but kept; ranks past its end make the quota methods
    // throw.
    if (vipDailyLimitList.size() != kVipRanks) {
        log("商城官职限购格式错误:{0},{1},{2},{3},{4}", Id, prop->Name, limits, MetaTable<VIPObject>::ItemList().size(),
            vipDailyLimitList.size());
    }
}

ShopQuotaType ShopItemObject::GetShopQuotaType(uint8_t vip_id) const {
    return QuotaOf(*this, vip_id).type;
}

int32_t ShopItemObject::GetShopQuotaValue(uint8_t vip_id) const {
    return QuotaOf(*this, vip_id).value;
}

void TradeCategoryObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Short(0);
    CategoryName = reader.Text(1);
    SubCategoryName = reader.Text(2);
    SubIcon = reader.Text(3);
    Part = reader.Lenient(4, EquipmentPartTypeCode::Nil);
    Level = reader.Byte(5);
    SuggestPrice = reader.Int(6);
    MinPrice = reader.Int(7);
    MaxPrice = reader.Int(8);
    AvgPrice = reader.Int(9);
    TransactionTax = reader.Byte(10);
    ServiceCharge = reader.Int(11);
    PublicityDuration = reader.Int(12);
}

void LQTradeItemObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.ReadStreamShort(0);
    const std::string prop_name = reader.String(1);
    Price = reader.ReadStreamInt(2);
    AmountMin = reader.ReadStreamInt(3);
    AmountMax = reader.ReadStreamInt(4);
    ServerName = reader.String(5);
    ActionName = reader.String(6);
    GroupName = reader.String(7);
    Second = reader.ReadStreamInt(8);
    PlayerId = reader.ReadStreamInt(9);
    PropObject = MetaTable<vesk::PropObject>::ByName(prop_name);
    // The rule stays loaded with a null item, so its users must check `PropObject`.
    if (!PropObject) log("------LQ物品不存在:{0},{1}", Id, prop_name);
}

int32_t LQTradeItemObject::RandomAmount() const {
    return DrawBetween(AmountMin, AmountMax);
}

MetaRow<TradeCategoryObject> CommonTools::GetTradeCategoryObject(const PropObject& prop) {
    using Categories = MetaTable<TradeCategoryObject>;
    // Other items are matched by their own name, which the category row carries as its
    // subcategory.
    if (prop.Kind() != PropKind::神兵 && prop.Kind() != PropKind::仙器) {
        return Categories::First([&](const auto& row) { return row.SubCategoryName == prop.Name; });
    }
    // Part and level are not read from the item but from the treasure row that shares its id.
    // Without that row there is nothing to match, hence null.
    const MetaRow<Treasure> treasure = TreasureOf(prop);
    if (!treasure) return nullptr;
    return Categories::First([&](const auto& row) {
        return row.CategoryName == prop.FunctionTypeName && row.Part == treasure->Part && row.Level == treasure->Level;
    });
}

}  // namespace vesk
