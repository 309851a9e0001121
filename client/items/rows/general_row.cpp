/*
 * Fills a general's list row from its record and the tables, and keeps the seat caption in step
 * with it.
 */
#include "client/items/rows/general_row.h"

#include "foundation/text/rich_text.h"

namespace vesk {

AnimalItemViewModel::AnimalItemViewModel(const ObjectId& id) {
    Id = id;
    const auto caption = [this](const auto&) {
        SeatCaption = *IsReady && *Level > 0 ? Format("{0} {1}级", *AnimalName, *Level) : *AnimalName;
    };
    // The caption draws on all three, so each must trigger it, whatever order they are set in.
    Level.Listen(this, caption);
    IsReady.Listen(this, caption);
    AnimalName.Listen(this, caption);
}

void AnimalItemViewModel::Update(const AnimalEntity& record) {
    Level = record.Level;
    AnimalType = record.AnimalTypeId;
    AnimalName = record.NickName;
    Meta = MetaTable<AnimalObject>::ById(AnimalType);
    // Without a table row the model, sprite and country stay as they were, and the name below goes
    // uncoloured.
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
