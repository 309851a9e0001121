#pragma once

#include "client/ui/screen.h"
#include "shared/model/avatars.h"

namespace vesk {

/// Asks which avatar a tap meant, when it met several.
class 视图_选择点击目标 final : public BaseViewModel<视图_选择点击目标> {
public:
    struct ItemViewModel : Bindable {
        ObjectId Id;
        Property<MmoTypeCode> MmoTye{this, "MmoTye"};
        Property<std::string> PlayerName{this, "PlayerName"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<bool> IsPlayer{this, "IsPlayer"};
        /// What a tap does: 查看, 交谈 or 前往.
        Property<std::string> Tag{this, "Tag"};
        Command ClickCommand{this, "ClickCommand"};
    };

    /// Players come last.
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};

    void Show(const std::vector<ObjectId>& ids);

private:
    void OnStart() override;
    void OnBattleStart(const BattleStartMessage&) override { View->Hide(/*instant=*/true); }
    void OnClickItem(const ItemViewModel& item);
};

}  // namespace vesk
