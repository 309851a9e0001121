/*
 * Copies a general's server record into its list row and looks up the matching table entries.
 */
#include "client/screens/character/items/rows/general_row.h"

#include "shared/codes/record_keys.h"

namespace vesk {

void AnimalItemViewModel::Update(const ParameterTable& record) {
    using Key = AnimalEntityCode;
    Level = record.Read<int32_t>(Key::Level);
    AnimalType = record.Read<int16_t>(Key::AnimalTypeId);
    AnimalName = record.Read<std::string>(Key::NickName);
    Meta = MetaTable<AnimalObject>::ById(AnimalType);
    // An unknown type keeps the previous model, sprite and country; an unknown skin falls back to
    // the type's own model.
    if (Meta) {
        const auto skin = MetaTable<ModelObject>::ById(record.Read<int16_t>(Key::ModelId));
        ModelMeta = skin ? skin : Meta->PrefabModel;
        Sprite = IconOf(ModelMeta);
        Country = Meta->Country;
    }
    Quality = record.Read<AnimalQualityTypeCode>(Key::Quality);
}

}  // namespace vesk
