/*
 * Checks the small windows of the character screen: a picker of usable items, a renaming window
 * and an equipment store. The picker asks the server for its list when shown, and after that
 * pushes change its rows one by one; the renaming window starts from the shared player name and
 * sends what it holds on submit.
 */
#include "client/items/equipment/equipment_store.h"
#include "client/screens/character/register.h"
#include "client/screens/character/rename.h"
#include "client/screens/character/use_item.h"
#include "tests/support/items/items_test.h"

namespace vesk::test {
namespace {

using Op = OperationEventCode;
using Se = SubEventCode;

struct CharacterDialogsTest : ItemsTest {
    CharacterDialogsTest() : ItemsTest({RegisterItems, RegisterCharacter}) {}

    视图_角色使用道具& picker = Load<视图_角色使用道具>();
    视图_角色_改名& rename = Load<视图_角色_改名>();
};

// One stack as the server sends it: 0 is its id, 2 its kind, 3 its amount.
ParameterTable Stack(uint64_t id, int16_t type, int32_t amount) {
    return {{0, Id(id)}, {2, type}, {3, amount}};
}

TEST_F(CharacterDialogsTest, ThePickerOpensOnlyForAKnownKind) {
    server.Take();
    视图_角色使用道具::Show(16);
    EXPECT_FALSE(picker.IsVisible());
    视图_角色使用道具::Show(10);
    EXPECT_TRUE(picker.IsVisible());
    EXPECT_EQ(picker.PropName, "黄芪");
    // This one request is for kind 10; the refused kind 16 sent nothing.
    EXPECT_EQ(server.Take(), Requests{Request(Op{156}, {{1, int16_t{10}}})});
}

TEST_F(CharacterDialogsTest, ThePickerListsUsesAndFollowsTheBag) {
    视图_角色使用道具::Show(10);
    server.Take();
    server.Push(Se{156}, {{1, List{Stack(1, 10, 3), Stack(2, 77, 1), Stack(3, 10, 5)}}});
    EXPECT_EQ(log.TakeErrors("道具_角色使用道具列表 找不到道具 77"), 1u);
    const auto listed = [&] {
        return Lines(picker.ViewModelList,
                     [](auto& row) { return Format("{0}{1}×{2}", row.Sprite, row.Name, row.Amount); });
    };
    // Two stacks of one kind keep separate rows, as pushes address a stack by its id.
    EXPECT_EQ(listed(), (Texts{"草药黄芪×3", "道具77×1", "草药黄芪×5"})) << "a kind without its row has no icon";

    picker.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(Op{151}, {{1, Id(1)}, {2, uint8_t{1}}})});
    // Push 155 sets an amount outright, so 3 becomes 2, and 152 removes the row. Id 9 is in no row
    // and is passed over by both.
    server.Push(Se{155}, {{1, Id(1)}, {2, 2}});
    server.Push(Se{155}, {{1, Id(9)}, {2, 7}});
    server.Push(Se{152}, {{1, Id(3)}});
    server.Push(Se{152}, {{1, Id(9)}});
    EXPECT_EQ(listed(), (Texts{"草药黄芪×2", "道具77×1"}));
    for (uint64_t id : {1, 2}) server.Push(Se{152}, {{1, Id(id)}});
    EXPECT_TRUE(picker.ViewModelList.empty());
    EXPECT_TRUE(picker.IsVisible()) << "it stays open when the list runs out";
}

TEST_F(CharacterDialogsTest, RenamingStartsFromTheNameAndSendsWhateverIsTyped) {
    GameManager::PlayerName = "赵云";
    视图_角色_改名::Show();
    EXPECT_TRUE(rename.IsVisible());
    EXPECT_EQ(rename.PlayerName, "赵云");
    rename.PlayerName = "";
    rename.SubmitCommand.Execute();
    EXPECT_FALSE(rename.IsVisible());
    视图_角色_改名::Show();
    rename.CloseCommand.Execute();
    EXPECT_FALSE(rename.IsVisible());
    // One request for two openings: closing sends nothing, submitting sends even an empty name.
    EXPECT_EQ(server.Take(), Requests{Request(Op{1110}, {{1, ""}})});
}

TEST_F(CharacterDialogsTest, TheEquipmentStoreOpensNothing) {
    server.Take();
    视图_装备库::Show("", {}, {});
    视图_装备库::Show("<color=orange>铁剑</color>", iron_sword, Id(3));
    Step();
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_FALSE(picker.IsVisible() || rename.IsVisible());
}

}  // namespace
}  // namespace vesk::test
