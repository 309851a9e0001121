/*
 * Checks the older item panels and the factory behind them: how a panel turns its model into text
 * and requests, and how the factory turns keyed records into typed entities and lists.
 */
#include "client/items/older_items.h"

#include "tests/support/items/items_test.h"

namespace vesk::test {
namespace {

using OlderItemsTest = ItemsTest;

TEST_F(OlderItemsTest, APanelActsOnItsItemAndAMapNamesItsPlace) {
    TreasureMapViewModel& panel = Spawn<TreasureMapViewModel>();
    // Spawning alone must enter the panel in the dictionary, under the name of its type.
    EXPECT_EQ(PropFactory::ViewModelDictionary->at("TreasureMapViewModel").Get(), &panel);

    auto map = std::make_shared<TreasureMapEntity>();
    map->Id = Id(9), map->Map = 3, map->X = 120, map->Y = 45;
    panel.SetModel(map);
    panel.OnUpdateModel();
    EXPECT_EQ(panel.CustomContent, "3(120,45)");

    PropViewModel::MenuItemViewModel use;
    use.Code = 1;
    // Clears whatever spawning and updating may have sent, so only the action is compared. The
    // entry's code 1 goes out as a byte beside the map's id.
    server.Take();
    panel.DoAction(use);
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode::PropAction, {{1, Id(9)}, {2, uint8_t{1}}})});
}

TEST_F(OlderItemsTest, TheFactoryReadsRecordsAndLists) {
    const auto populate = PropFactory::GetPopulateFunc<TreasureMapEntity>();
    // The function is handed a plain PropEntity yet must return a TreasureMapEntity; the unchecked
    // cast relies on that.
    const auto map = std::static_pointer_cast<TreasureMapEntity>(
        populate({{0, Id(4)}, {51, uint8_t{2}}, {52, int16_t{7}}}, std::make_shared<PropEntity>()));
    EXPECT_EQ(Format("{0} {1} {2}", map->Map, map->X, map->Id == Id(4)), "2 7 True");

    std::vector<int32_t> list{9};
    PropFactory::ConvertList(ParameterTable{}, 5, list);
    EXPECT_EQ(list, std::vector<int32_t>{9}) << "an absent key keeps the list";
    // The 9 from before is replaced, and "two" is skipped because it is no number, leaving 1 and
    // 3.
    PropFactory::ConvertList(ParameterTable{{5, List{1, "two", 3}}}, 5, list);
    EXPECT_EQ(list, (std::vector<int32_t>{1, 3}));
}

}  // namespace
}  // namespace vesk::test
