#pragma once

#include <map>

#include "client/ui/screen.h"
#include "shared/meta/rows/generals.h"
#include "shared/protocol/messages/camp_bonus.h"

namespace vesk {

/// The camp bonus: each camp's bonus, and under it every general type of the table with the star and figure that
/// the server reports for the player's generals of that type. A figure shows from star 6 on.
class 视图_武将_阵营加成 final : public BaseViewModel<视图_武将_阵营加成> {
public:
    /// The star from which a general adds to its camp's bonus.
    static constexpr int32_t kBonusStar = 6;
    struct ItemViewModel : Bindable {
        explicit ItemViewModel(MetaRow<AnimalObject> meta);

        const MetaRow<AnimalObject> Meta;
        Property<std::string> Sprite{this, "Sprite"}, AnimalName{this, "AnimalName"};
        Property<AnimalQualityTypeCode> Quality{this, "Quality"};
        Property<int32_t> Star{this, "Star"};
        Property<float> Amount{this, "Amount"};
        Property<bool> ShowStarAmount{this, "ShowStarAmount"};
        /// `Amount` as a percentage, for the layout.
        Property<std::string> AmountText{this, "AmountText"};

        void Reset();
        void Show(uint8_t star, int32_t amount);
    };

    ObservableList<ItemViewModel> 魏国列表{this, "魏国列表"}, 蜀国列表{this, "蜀国列表"}, 吴国列表{this, "吴国列表"},
        群雄列表{this, "群雄列表"};
    Property<Color> 魏颜色{this, "魏颜色"}, 蜀颜色{this, "蜀颜色"}, 吴颜色{this, "吴颜色"}, 群颜色{this, "群颜色"};
    Property<float> 魏加成{this, "魏加成"}, 蜀加成{this, "蜀加成"}, 吴加成{this, "吴加成"}, 群加成{this, "群加成"};
    // The four bonuses as percentages, for the layout.
    Property<std::string> 魏加成文字{this, "魏加成文字"}, 蜀加成文字{this, "蜀加成文字"},
        吴加成文字{this, "吴加成文字"}, 群加成文字{this, "群加成文字"};
    /// Says from which star a general counts.
    Property<std::string> RuleText{this, "RuleText", Format("同一阵营的武将升到{0}星以上，才为阵营加成", kBonusStar)};

private:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(request::武将_阵营加成{}); }
    void 武将_阵营加成(const push::武将_阵营加成& push);

    /// One row a general type id, whichever list shows it.
    std::map<int32_t, std::shared_ptr<ItemViewModel>> rows_;

    PushHandler bonus_{this, &视图_武将_阵营加成::武将_阵营加成};
};

}  // namespace vesk
