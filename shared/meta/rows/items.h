#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/codes/item_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/model/value_types.h"

namespace vesk {

struct TradeCategoryObject;

/// A place where an item can be obtained.
struct PropFromItem {
    PropFromCode FromCode{};
    std::string Icon;
};

/// A kind of item. Equipment, divine weapons, artifacts and skins have tables of their own, and add their rows here.
struct PropObject {
    int16_t Id = 0;
    std::string Name;
    std::string Icon;
    std::string Desc;
    int32_t Stack = 1;
    bool SupportBattle = false;
    bool Enable = false;
    /// The name of its `Kind`, or of a kind that code has no use for.
    std::string FunctionTypeName;
    QualityTypeCode Quality{};
    bool TradeSupport = false;
    std::string Category1, Category2, Category3;
    std::vector<PropMenuCode> ActionCodes;
    std::vector<PropFromItem> FromItems;
    bool MarketSupport = false;
    bool CrossServer = false;
    int32_t SellPrice = 0;                   ///< above 0 it can be recycled
    MetaRow<TradeCategoryObject> TradeInfo;  ///< left empty: see `GetTradeCategoryObject`
    bool SupportMultiUse = false;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    /// What `FunctionTypeName` names: compare with this, not with the name.
    PropKind Kind() const { return ParseEnum<PropKind>(FunctionTypeName).value_or(PropKind::其他); }

    /// The name to show. The `Name` of a divine weapon or artifact ends in a number, which this leaves out.
    std::string DisplayName() const;
    /// The colour of its quality, as "#RRGGBB".
    std::string Color() const;
    /// The text in that colour, as rich text.
    std::string ColorName(std::string_view text) const;
    /// "活动:name|NPC:name|商城购买|…"
    static std::vector<PropFromItem> ParseFromItem(std::string_view text, const MetaLog& log);
};

namespace CommonTools {

/// "item:amount|…" as item ids and amounts. An unknown item or an amount below 1 throws WorkbookError.
std::vector<IntIntItem> ParsePropList(std::string_view text);

}  // namespace CommonTools
}  // namespace vesk
