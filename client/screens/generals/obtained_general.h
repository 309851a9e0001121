#pragma once

#include <vector>

#include "client/items/rows/spell_row.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/generals.h"
#include "shared/protocol/messages/recruitment.h"

namespace vesk {

/// The notice of a general who has just joined: its figure, quality and starting skills. Notices that come while one
/// is shown wait, and the newest of them comes next.
class 视图_获得武将提示 final : public BaseViewModel<视图_获得武将提示> {
public:
    Property<std::string> AnimalName{this, "AnimalName"};
    /// The name of its quality.
    Property<std::string> AnimalDesc{this, "AnimalDesc"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<AnimalQualityTypeCode> Quality{this, "Quality"};
    Property<bool> HasNext{this, "HasNext"};
    Property<bool> RealAnimal{this, "RealAnimal"};
    Command ClickCommand{this, "ClickCommand"};
    ObservableList<AnimalSpellViewModel> FixSpellList{this, "FixSpellList"};

    /// Shows the newest waiting notice, if any.
    static void Show();
    void SetupAnimal(int16_t id);

private:
    void OnStart() override {
        ClickCommand = [this] { OnClickOkCommand(); };
    }
    void OnClickOkCommand();
    void 提示_获得武将(const push::提示_获得武将& push);
    void 里程碑_招募第一个武将(const push::里程碑_招募第一个武将&);

    std::vector<int16_t> animal_list_;  // a stack: the back is the newest
    int16_t current_animal_id_ = 0;
    MetaRow<AnimalObject> animal_meta_;

    PushHandler obtained_{this, &视图_获得武将提示::提示_获得武将};
    PushHandler milestone_{this, &视图_获得武将提示::里程碑_招募第一个武将};
};

}  // namespace vesk
