/*
 * Shows one notice at a time and keeps later ones on a stack. A push shows its general at once
 * when current_animal_id_ is 0, meaning that no notice is open, and otherwise adds it to
 * animal_list_; the button and Show both take the next from the back. If 11, 12 and 13 arrive, 11
 * is shown, then 13, then 12, and the next click hides the view.
 */
#include "client/screens/generals/obtained_general.h"

namespace vesk {

void 视图_获得武将提示::Show() {
    if (Instance && !Instance->animal_list_.empty()) Instance->OnClickOkCommand();
}

void 视图_获得武将提示::提示_获得武将(const push::提示_获得武将& push) {
    LogDebug("提示_获得武将 {0}", push.RealAnimal);
    animal_list_.push_back(push.AnimalTypeId);
    RealAnimal = push.RealAnimal;
    if (current_animal_id_ == 0) {
        const int16_t id = animal_list_.back();
        animal_list_.pop_back();
        SetupAnimal(id);
    } else {
        HasNext = true;  // the shown notice's button now leads on
    }
}

void 视图_获得武将提示::里程碑_招募第一个武将(const push::里程碑_招募第一个武将&) {
    LogDebug("里程碑_招募第一个武将");
    RealAnimal = true;
}

void 视图_获得武将提示::SetupAnimal(int16_t id) {
    current_animal_id_ = id;
    View->Show();
    // Both callers here pop this id first, so it tells only of notices still waiting.
    HasNext = !animal_list_.empty();
    const auto meta = MetaTable<AnimalObject>::ById(id);
    if (!meta) return;
    animal_meta_ = meta;
    ModelName = meta->PrefabModel ? meta->PrefabModel->Name : "";
    AnimalDesc = EnumName(meta->Quality);
    AnimalName = meta->AnimalName;
    Quality = meta->Quality;
    FixSpellList.Rebuild([&] {
        for (const ByteItem& skill : meta->Star0) {
            const auto spell = MetaTable<SpellObject>::ById(skill.Id);
            if (!spell) continue;
            const auto row = FixSpellList.Emplace(skill.Id);
            row->Sprite = spell->Icon;
            row->Level = skill.V;
        }
    });
}

void 视图_获得武将提示::OnClickOkCommand() {
    if (animal_list_.empty()) {
        current_animal_id_ = 0;
        View->Hide(/*instant=*/true);
        return;
    }
    const int16_t id = animal_list_.back();
    animal_list_.pop_back();
    LogDebug("----- 开始显示武将 {0}", id);
    SetupAnimal(id);
}

}  // namespace vesk
