/*
 * Puts the sample cast on a stage and saves pictures of it standing, striking and fallen, then
 * shows one model and the portraits through a layout. It runs in both orientations. The second
 * test also counts scene objects, to see that a preview leaves nothing behind when its layout
 * goes.
 */
#include "client/net/game_manager.h"
#include "client/ui/figures/character_model.h"
#include "client/ui/figures/model_templates.h"
#include "engine/assets/assets.h"
#include "engine/drawing/camera.h"
#include "engine/scene/scene.h"
#include "tests/support/journey/stage_test.h"
#include "tests/support/tables/tables.h"

namespace vesk {
namespace {

class CastTest : public test::StageTest {
protected:
    CastTest() {
        RegisterFigures();
        GameManager::AddressKeyList = Assets::AllKeys();
    }

    const std::vector<MetaRow<ModelObject>>& Cast() const { return MetaTable<ModelObject>::ItemList(); }

    // A member, so the tables are filled before the constructor body runs and before Cast() is
    // read.
    test::SampleTables tables;
};
VESK_IN_BOTH_ORIENTATIONS(CastTest);

TEST_P(CastTest, EveryModelOfTheGameStandsStrikesAndFalls) {
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    camera.Background = {0xb6, 0xc3, 0x9a};
    camera.LookAt({0, 0, 0});
    const int columns = IsPortrait() ? 6 : 12;
    const Vec2 cell = IsPortrait() ? Vec2(5.7f, 10.8f) : Vec2(5.2f, 11.8f);
    // The middle of the grid in cells. With 12 columns first.x is 5.5, so columns 0 to 11 stand at
    // -5.5 to 5.5 cells, or -28.6 to 28.6 units.
    const Vec2 first = Vec2(columns - 1, static_cast<int>(Cast().size() - 1) / columns + 0.6f) / 2.0f;
    for (int i = 0; const MetaRow<ModelObject>& meta : Cast()) {
        SceneObject& box = SceneObject::Create(meta->Name);
        // The remainder gives the column and the whole quotient the row; later rows go towards
        // smaller z.
        box.LocalPosition = {(i % columns - first.x) * cell.x, 0, (first.y - i / columns - 0.55f) * cell.y};
        box.Add<TextLabel>(meta->Name).Offset.y = -1.6f;
        Assets::Instantiate(meta->ModelPrefab, {.parent = &box});
        ++i;
    }
    Frames(2);
    const std::vector<CharacterModel*> models = Scene::Root().GetAllBelow<CharacterModel>();
    // A prefab that brings no CharacterModel makes the counts differ and ends the test before a
    // picture is saved.
    ASSERT_EQ(models.size(), Cast().size());
    SavePicture("cast");

    for (CharacterModel* model : models) model->PlayAttack();
    // Dereferenced without a check, so the cast has to include 酒娘. Each box above is named after
    // its model.
    SceneObject& speaker = *Scene::Root().Find("酒娘");
    StatusBar& health = speaker.Add<StatusBar>(Color{0xd0, 0x45, 0x2f});
    health.Fill = 0.6f;
    health.Offset.y = Puppet::kHeight + 0.4f;
    TextLabel& speech = speaker.Add<TextLabel>("客官请留步，<b>新酿</b>的桃花酒今日开坛，不来尝一碗么？");
    speech.Bubble = Color{0xf3, 0xe9, 0xd2};
    speech.Tint = {0x24, 0x1d, 0x1a};
    // 0.4 above the health bar, so that the bubble doesn't cover it.
    speech.Offset.y = Puppet::kHeight + 0.8f;
    Pass(0.4f);
    SavePicture("cast_striking");
    for (CharacterModel* model : models) {
        model->SetAngle(315, true);
        model->SwitchDie();
    }
    Pass(1);
    SavePicture("cast_fallen");
}

// The strings are the names by which the layout finds the properties.
struct CastPage : Component {
    Property<std::string> ModelName{this, "ModelName", "吕布"};
    Property<std::vector<std::string>> Portraits{this, "Portraits"};
};

TEST_P(CastTest, ALayoutShowsAPreviewAndEveryPortrait) {
    CastPage& page = SceneObject::Create("page").Add<CastPage>();
    std::vector<std::string> portraits;
    for (const MetaRow<ModelObject>& meta : Cast()) portraits.push_back(meta->IconPrefab);
    page.Portraits = portraits;
    // Counted with the page but before the layout is opened, so coming back to this number means
    // that the view and its preview are both gone.
    const size_t objects = Scene::ObjectCount();

    UiView& view = Open("tests/client/ui/figures/fixtures/CastPage.qml", page);
    Await("the figure", [] { return Scene::Root().Find("武将系列/吕布.prefab") != nullptr; });
    Picture("cast_portraits");

    // Hiding comes first, to see the figure stop being drawn while its objects still exist.
    view.Hide();
    Await("the figure to rest", [] { return Drawable::Enabled().empty(); });
    view.Object().Destroy();
    Await("the preview to go with its layout", [&] { return Scene::ObjectCount() == objects; });
}

}  // namespace
}  // namespace vesk
