/*
 * Loads skins and gives each new one an item, so that it can be held and used like other goods.
 * Loading fills the row first; `Insert` then stores it and derives the item from it. The clash
 * checks see just the items already in the table, so ordinary items have to be loaded before
 * skins.
 */
#include "shared/meta/rows/skins.h"

#include "shared/meta/meta_factory.h"
#include "shared/meta/row_reader.h"
#include "shared/meta/rows/items.h"

namespace vesk {

void SkinObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    PropTypeId = reader.Short(0);
    Name = reader.Text(1);
    Desc = reader.Text(2);
    Model = MetaTable<ModelObject>::ByName(reader.Text(3));
    if (!Model) log("皮肤{0},模型不存在{1}", PropTypeId, reader.Text(3));
    // Any text other than the character label counts as a general's skin.
    Category = reader.Text(4) == "角色皮肤" ? SkinCategory::角色皮肤 : SkinCategory::武将皮肤;
    CharacterName = reader.Text(5);
    ListPrice = reader.Int(6);
    Price = reader.Int(7);
    PvpGains = MetaFactory::ParseGain(reader.TextOrEmpty(8), log);
    PveGains = MetaFactory::ParseGain(reader.TextOrEmpty(9), log);
    Enable = reader.Yes(10);
}

bool SkinObject::Insert(const MetaRow<SkinObject>& row, const MetaLog& log) {
    // A row that replaces an earlier one stops here, so the item built from the first row stays as
    // it was.
    if (!MetaTable<SkinObject>::Replace(row)) return true;
    if (MetaTable<PropObject>::ById(row->PropTypeId)) {
        log("皮肤ID和道具ID重复，请修正：{0}", row->PropTypeId);
    } else if (MetaTable<PropObject>::ByName(row->Name)) {
        log("皮肤名和道具名重复，请修正：{0}", row->Name);
    } else {
        MetaTable<PropObject>::Insert(std::make_shared<PropObject>(PropObject{
            .Id = row->PropTypeId,
            .Name = row->Name,
            .Icon = IconOf(row->Model),
            .Desc = row->Desc,
            .Stack = 9999,
            .Enable = true,
            .FunctionTypeName = EnumName(PropKind::皮肤),
            .Quality = QualityTypeCode::红色,
            .Category1 = EnumName(PropKind::皮肤),
            .ActionCodes = {PropMenuCode::使用, PropMenuCode::回收},
            .SellPrice = 1000000,
        }));
    }
    return true;
}

}  // namespace vesk
