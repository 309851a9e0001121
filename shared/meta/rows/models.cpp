/*
 * Loads the figures that other rows look up by name, and gives a portrait name even where there is
 * no model.
 */
#include "shared/meta/rows/models.h"

#include "shared/meta/row_reader.h"

namespace vesk {

void ModelObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamShort(0);
    Name = reader.String(1);
    ModelPrefab = reader.String(2);
    IconPrefab = reader.String(3);
    BodySprite = reader.String(4);
    RotationFix = reader.ReadStreamInt(5);
    // An empty or unknown gender becomes 中性 without a log entry.
    Gender = ParseEnum<GenderTypeCode>(reader.TextOrEmpty(6)).value_or(GenderTypeCode::中性);
}

std::string IconOf(const MetaRow<ModelObject>& model) {
    return model ? model->IconPrefab : std::string();
}

}  // namespace vesk
