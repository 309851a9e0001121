#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/generals.h"

namespace vesk {

/// What each star from 1 to 5 brings the selected general: a heading a star and a line a skill, the stars already
/// reached in their own colours.
class 视图_升星详情 final : public BaseViewModel<视图_升星详情> {
public:
    struct ItemViewModel : Bindable {
        Property<std::string> Content{this, "Content"};
        Property<vesk::Color> TextColor{this, "TextColor"}, OutlineColor{this, "OutlineColor"};
        /// A star's heading, not a skill.
        Property<bool> IsHeading{this, "IsHeading"};
    };

    // Stars ahead, and stars reached.
    vesk::Color TextColor0{0x7a, 0x6a, 0x55}, OutlineColor0{0xf3, 0xe9, 0xd2};
    vesk::Color TextColor1{0x9c, 0x2a, 0x22}, OutlineColor1{0xc9, 0xa2, 0x4b};
    ScrollArea ScrollRect{this, "ScrollRect"};
    ObservableList<ItemViewModel> ItemViewModelList{this, "ItemViewModelList"};

    /// Over the generals screen, which stays open beneath.
    static void Show();

private:
    void OnShowStart() override;
    void AddStar(int32_t star, const std::vector<ByteItem>& spells, int32_t reached,
                 std::vector<std::shared_ptr<ItemViewModel>>& lines) const;

    MetaRow<AnimalObject> meta_;
};

}  // namespace vesk
