#include "shared/meta/rows/equipment.h"

#include "client/items/rows/general_row.h"
#include "client/items/rows/ui_state.h"
#include "client/ui/framework/navigation.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

struct Equipment : Journey {
    /// What the generals screen does before it opens a general's equipment: it names the general and the piece.
    void ChooseGeneral() {
        const ParameterTable general = sandbox.Call("show-first-general");
        auto row = std::make_shared<AnimalItemViewModel>(general.Read<ObjectId>(1));
        row->AnimalName = general.Read<std::string>(2);
        UiState::SelectedAnimal = row;
        UiState::SelectedAnimalEquipment = EquipmentObject::Find(EquipmentPartTypeCode::武器, 1);
    }
    /// Upgrades the 武器 at level 1 by one and then by ten, as far as the purse and the bag reach; then opens the
    /// detail of the 护腿 at level 30 and its refine state.
    void UpgradeAndRefine(const std::string& prefix, const std::string& cost) {
        See("铁剑");
        See(cost);
        Picture(prefix + "_upgrade");
        Tap("升级");
        See("精制铁剑 1级 → 2级");
        Picture(prefix + "_upgraded");
        Tap("升十级");
        See("百炼剑 2级 → 5级");
        Tap("衣服");
        Tap("详情");
        See("装备详情");
        Tap("30级开启炼化");
        See("装备30级后开启炼化");
        Press(Key::Escape);
        Tap("护腿");
        See("已达最高等级");
        Picture(prefix + "_top_level");
        Tap("详情");
        See("炼化属性");
        Picture(prefix + "_detail");
        Tap("炼化");
        See("待保存的新属性");
        Tap("高级炼化");
        Picture(prefix + "_refine");
    }
};
VESK_IN_BOTH_ORIENTATIONS(Equipment);

TEST_P(Equipment, AGeneralUpgradesAPieceAndSeesItsRefineState) {
    EnterWorld();
    ChooseGeneral();
    GraphNodeLoader::LoadNode(nodes::武将装备升级);
    UpgradeAndRefine("general_equipment", "50000/400");
}

TEST_P(Equipment, TheCharacterUpgradesAPieceAndSeesItsRefineState) {
    EnterWorld();
    UiState::SelectedPlayerEquipment = EquipmentObject::Find(EquipmentPartTypeCode::武器, 1);
    GraphNodeLoader::LoadNode(nodes::角色装备升级);
    UpgradeAndRefine("character_equipment", "50000/500");
}

}  // namespace
}  // namespace vesk::test
