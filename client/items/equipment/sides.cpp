/*
 * Supplies the equipment screens with what differs between a general and the character: the list
 * request, titles, model name, owner and item dialog. The functions are static and keep no state
 * of their own. The general's side looks up UiState::SelectedAnimal on each call, so its answers
 * follow the selection, while the character's side reads GameManager and HeroIdentity.
 */
#include "client/items/equipment/sides.h"

#include "client/items/rows/general_row.h"
#include "client/items/static_dialog.h"
#include "client/net/game_manager.h"
#include "client/net/network_factory.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/models.h"
#include "shared/protocol/messages/items.h"

namespace vesk {
namespace {

/// "<color=orange>name</color>", the name shown as written.
std::string Orange(const std::string& name) {
    return "<color=orange>" + Literal(name) + "</color>";
}

// The owner arrives with its markup already in place and is added as it is. Passing it through
// Literal here would show the tags as text.
std::string PartTitle(const std::string& owner, const EquipmentObject& item) {
    return owner + "的<color=orange>" + std::string(EnumName(item.Part)) + "</color>";
}

}  // namespace

void GeneralEquipment::AskForList() {
    // CanAsk also guards the access to SelectedAnimal, which is null while no general is selected.
    if (CanAsk()) NetworkFactory::Send(request::武将_装备_列表{.Id = UiState::SelectedAnimal->Id});
}

std::string GeneralEquipment::ModelName() {
    const auto& animal = *UiState::SelectedAnimal;
    // Both the general and its model row can be null, and either case gives an empty name.
    return animal && animal->ModelMeta ? animal->ModelMeta->Name : "";
}

std::string GeneralEquipment::OwnerName() {
    const auto& animal = *UiState::SelectedAnimal;
    return animal ? *animal->AnimalName : "";
}

std::string GeneralEquipment::StoreTitle(const EquipmentObject& item) {
    return PartTitle("武将" + Orange(OwnerName()), item);
}

std::string GeneralEquipment::BagTitle() {
    return "武将" + Orange(OwnerName()) + "可用的";
}

ObjectId GeneralEquipment::Owner() {
    const auto& animal = *UiState::SelectedAnimal;
    // Without a general this is the empty id, the same value that CharacterEquipment::Owner
    // returns, so a caller cannot tell the two apart by the id alone.
    return animal ? *animal->Id : ObjectId{};
}

void GeneralEquipment::ShowItem(const MetaRow<EquipmentObject>& item) {
    视图_道具静态详情::ShowAnimalEquipment(item);
}

void CharacterEquipment::AskForList() {
    // Needs no check, as the request carries no id. The bag sends the same one when it opens.
    NetworkFactory::Send(request::角色_装备_列表{});
}

std::string CharacterEquipment::ModelName() {
    const auto& character = *GameManager::CharacterMeta;
    return character && character->ModelMeta ? character->ModelMeta->Name : "";
}

std::string CharacterEquipment::StoreTitle(const EquipmentObject& item) {
    return PartTitle(Orange(*HeroIdentity::HeroName), item);
}

std::string CharacterEquipment::BagTitle() {
    return "角色" + Orange(*HeroIdentity::HeroName) + "可用的";
}

void CharacterEquipment::ShowItem(const MetaRow<EquipmentObject>& item) {
    视图_道具静态详情::ShowPlayerEquipment(item);
}

}  // namespace vesk
