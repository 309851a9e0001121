/*
 * Checks the editor that spreads points over a general's gains. Setup gives the base points and
 * values, the row commands add or take back pending points, and save, cancel and reset act on all
 * rows together. Only the rows with pending points go into the save request.
 */
#include "client/screens/generals/gain_editor.h"

#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

const ObjectId kGeneral = ObjectId::FromNumber(5);

struct GainEditorTest : ScreenTest {
    GainEditorTest() {
        editor.物理属性.Add(attack);
        editor.法术属性.Add(crit);
        // Lets the spawned editor start, then drops whatever that sent, so the tests see only
        // their own requests.
        Step();
        server.Take();
    }

    // Members initialise in the order declared: the tables, then the metas, then the editor and
    // the rows built from them.
    Tables tables;
    MetaRow<GainObject> attack_meta = tables.Add(GainObject{.Id = 3, .DisplayName = "攻击"});
    MetaRow<GainObject> crit_meta = tables.Add(GainObject{.Id = 8, .ShowType = "百分比", .DisplayName = "暴击"});
    AnimalGainEditor& editor = Spawn<AnimalGainEditor>();
    AnimalGainEditor::Row attack = editor.AddRow(attack_meta, 2);
    // The step is in displayed units: one point adds 0.5%, so two points take 1.5% to 2.5%.
    AnimalGainEditor::Row crit = editor.AddRow(crit_meta, 0.5f);
};

TEST_F(GainEditorTest, WithoutSetupASaveSendsTheEmptyGeneralAndNoChanges) {
    editor.SavePoint.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode{37}, {{1, ObjectId()}, {2, ValueMap{}}})});
}

TEST_F(GainEditorTest, SetupSpendsAndCancelsPoints) {
    editor.Setup(kGeneral, 20, {{3, 4}}, {{3, 100}, {8, 150}});
    EXPECT_EQ(*editor.UsedPoint, 4);
    EXPECT_EQ(*editor.CurrentPoint, 4);
    EXPECT_EQ(*attack->BasePoint, 4);
    EXPECT_EQ(*attack->CurrentValue, "100");
    EXPECT_EQ(*crit->CurrentValue, "1.5%");
    EXPECT_FALSE(editor.ShowSaveButton);
    EXPECT_FALSE(attack->ShowDown);

    attack->UpCommand.Execute();
    crit->UpCommand.Execute();
    crit->UpCommand.Execute();
    EXPECT_EQ(*attack->CurrentValue, "102");
    EXPECT_EQ(*crit->CurrentValue, "2.5%");
    EXPECT_TRUE(attack->ShowDown);
    EXPECT_TRUE(editor.ShowSaveButton);
    // 4 base points plus 3 pending ones.
    EXPECT_EQ(*editor.CurrentPoint, 7);

    // A row brought back to its base is left out.
    attack->DownCommand.Execute();
    EXPECT_FALSE(attack->ShowDown);
    editor.SavePoint.Execute();
    EXPECT_EQ(server.Take(),
              Requests{Request(OperationCode{37}, {{1, kGeneral}, {2, ValueMap{{uint8_t{8}, uint8_t{2}}}}})});

    editor.CancelSavePoint.Execute();
    // Saving did not turn the 2 points into the new base, so cancelling brings crit back to 0.
    EXPECT_EQ(*crit->CurrentPoint, 0);
    EXPECT_EQ(*editor.CurrentPoint, 4);
    EXPECT_FALSE(editor.ShowSaveButton);

    editor.ResetPoint.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode{38}, {{1, kGeneral}})});
}

}  // namespace
}  // namespace vesk::test
