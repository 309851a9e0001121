#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/codes/character_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/models.h"
#include "shared/model/value_types.h"

namespace vesk {

/// Another look for a character or a general.
struct SkinObject {
    int16_t PropTypeId = 0;  ///< its item's id
    std::string Name;
    std::string Desc;
    MetaRow<ModelObject> Model;
    SkinCategory Category{};
    std::string CharacterName;  ///< who can wear it
    std::string From;           ///< not in the workbook
    std::vector<IntItem> PvpGains, PveGains;
    int32_t ListPrice = 0;
    int32_t Price = 0;
    bool Enable = false;

    static constexpr auto kKey = &SkinObject::PropTypeId;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
    /// A new id also adds its item, unless an item has that id or name.
    static bool Insert(const MetaRow<SkinObject>& row, const MetaLog& log);
};

}  // namespace vesk
