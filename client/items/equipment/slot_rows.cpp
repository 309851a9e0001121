#include "client/items/equipment/equipment_side.h"

#include "client/items/rows/general_row.h"
#include "client/items/rows/ui_state.h"
#include "client/items/static_dialog.h"
#include "client/net/game_manager.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/models.h"
#include "shared/protocol/messages/items.h"

namespace vesk {

MetaRow<EquipmentObject>& EquipmentSide::Selection() const {
    return general ? *UiState::SelectedAnimalEquipment : *UiState::SelectedPlayerEquipment;
}

const std::vector<IntItem>& EquipmentSide::BaseGain(const EquipmentObject& item) const {
    return general ? item.AnimalBaseGain : item.PlayerBaseGain;
}

bool EquipmentSide::CanAsk() const {
    return !general || *UiState::SelectedAnimal != nullptr;
}

void EquipmentSide::AskForList() const {
    if (!general) {
        NetworkFactory::Send(request::角色_装备_列表{});
    } else if (CanAsk()) {
        NetworkFactory::Send(request::武将_装备_列表{.Id = UiState::SelectedAnimal->Id});
    }
}

std::string EquipmentSide::ModelName() const {
    if (!general) {
        const auto& character = *GameManager::CharacterMeta;
        return character && character->ModelMeta ? character->ModelMeta->Name : "";
    }
    const auto& animal = *UiState::SelectedAnimal;
    return animal && animal->ModelMeta ? animal->ModelMeta->Name : "";
}

std::string EquipmentSide::AnimalName() const {
    const auto& animal = *UiState::SelectedAnimal;
    return general && animal ? *animal->AnimalName : "";
}

std::string EquipmentSide::StoreTitle(const EquipmentObject& item) const {
    const std::string owner =
        general ? "武将<color=orange>" + AnimalName() : "<color=orange>" + *HeroIdentity::HeroName;
    return owner + "</color>的<color=orange>" + std::string(EnumName(item.Part)) + "</color>";
}

ObjectId EquipmentSide::Owner() const {
    const auto& animal = *UiState::SelectedAnimal;
    return general && animal ? *animal->Id : ObjectId{};
}

void EquipmentSide::ShowItem(const MetaRow<EquipmentObject>& item) const {
    if (general) {
        视图_道具静态详情::ShowAnimalEquipment(item);
    } else {
        视图_道具静态详情::ShowPlayerEquipment(item);
    }
}

void BuildSlotRows(ObservableList<EquipmentItemViewModel>& rows,
                   const std::function<void(EquipmentItemViewModel&)>& click) {
    rows.Rebuild([&] {
        for (uint8_t part = 1; part < static_cast<uint8_t>(EquipmentPartTypeCode::Nil); ++part) {
            const auto row = rows.Emplace(static_cast<EquipmentPartTypeCode>(part));
            row->ClickCommand = [click, &row = *row] { click(row); };
        }
    });
}

void FillSlotRows(ObservableList<EquipmentItemViewModel>& rows, const std::vector<EquipmentSlotRow>& slots) {
    for (const EquipmentSlotRow& slot : slots) {
        const auto part = static_cast<EquipmentPartTypeCode>(slot.Part);
        const auto row = rows.Find([&](const EquipmentItemViewModel& candidate) { return candidate.Part == part; });
        if (row) row->SetBaseMeta(EquipmentObject::Find(part, slot.Level));
    }
}

std::shared_ptr<EquipmentItemViewModel> RowOfPart(const ObservableList<EquipmentItemViewModel>& rows,
                                                  EquipmentPartTypeCode part) {
    const auto row = rows.Find([&](const EquipmentItemViewModel& candidate) { return candidate.Part == part; });
    if (row || rows.size() == 0) return row;
    return rows[0];
}

std::shared_ptr<EquipmentItemViewModel> SelectedRow(const ObservableList<EquipmentItemViewModel>& rows) {
    return rows.Find([](const EquipmentItemViewModel& row) { return *row.Selected; });
}

void Select(const ObservableList<EquipmentItemViewModel>& rows, const EquipmentItemViewModel& row) {
    for (const auto& each : rows) each->Selected = each.get() == &row;
}

RefineGainRow::RefineGainRow(const GainObject& meta, int32_t value) {
    Name = meta.Name;
    GainValue = meta.ToPanelString(value);
}

void AppendRefineGains(ObservableList<RefineGainRow>& list, const std::vector<IntItem>& gains, bool refine) {
    list.Batch([&] {
        for (const IntItem& gain : gains) {
            if (const auto meta = MetaTable<GainObject>::ById(gain.Id)) {
                list.Emplace(*meta, gain.V);
            } else if (refine) {
                LogError("炼化属性不存在 {0}", gain.Id);
            }
        }
    });
}

Color OwnedColor(int64_t owned, int64_t needed) {
    return owned < needed ? Color{255, 0, 0, 255} : Color{0, 255, 0, 255};
}

}  // namespace vesk
