#include "client/items/rows/general_row.h"

#include "foundation/text/rich_text.h"

namespace vesk {

void AnimalItemViewModel::Update(const AnimalEntity& record) {
    Level = record.Level;
    AnimalType = record.AnimalTypeId;
    AnimalName = record.NickName;
    Meta = MetaTable<AnimalObject>::ById(AnimalType);
    if (Meta) {
        const auto skin = MetaTable<ModelObject>::ById(record.ModelId);
        ModelMeta = skin ? skin : Meta->PrefabModel;
        Sprite = IconOf(ModelMeta);
        Country = Meta->Country;
    }
    Quality = static_cast<AnimalQualityTypeCode>(record.Quality);
    RichName = Meta ? Meta->ColorName(Literal(*AnimalName)) : Literal(*AnimalName);
}

}  // namespace vesk
