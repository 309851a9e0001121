#include "client/items/general_bag.h"

#include "engine/scene/scene_object.h"
#include "tests/support/journey/stage_test.h"
#include "tests/support/tables/tables.h"

namespace vesk::test {
namespace {

// The picker opens only from the generals and character screens; here it stands alone, filled as a list would fill it.
class GeneralBagLayout : public StageTest {
protected:
    SampleTables tables;
    视图_武将背包& bag = SceneObject::Create("bag").Add<视图_武将背包>();
};
VESK_IN_BOTH_ORIENTATIONS(GeneralBagLayout);

TEST_P(GeneralBagLayout, ShowsTheItemsForTheGeneralOrItsEmptyState) {
    bag.Title1 = "<color=#c9a24b>赵云</color> 可服用的丹药";
    bag.Title2 = "服下后获得经验";
    Open("client/items/GeneralBag.qml", bag, ViewLayer::Dialog);
    See("背包里没有合用的道具");
    Picture("general_bag_empty");

    bag.ViewModelList.Rebuild([&] {
        for (int i = 0; i < 7; ++i) {
            const auto row = bag.ViewModelList.Emplace(ObjectId::FromNumber(i + 1),
                                                       MetaTable<PropObject>::ByName("武将经验丹"), 3 + i);
            row->ShowAmount = true;
            row->Bind = i % 3 == 0;
        }
    });
    See("×3 绑定");
    Picture("general_bag");
}

}  // namespace
}  // namespace vesk::test
