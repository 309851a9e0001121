/*
 * Drives a model preview and a model stage through names and asset keys, then checks which figures
 * hang below them. The fixture opens the assets, registers the figures and binds the image to its
 * own data, so that a change of ModelName reaches the loading code. Loading takes frames, so Show
 * sets a name, steps three times and returns the names of the models found. The stage test uses
 * AddModel and ReleaseModel instead, with one binder for each slot.
 */
#include "client/net/game_manager.h"
#include "client/ui/figures/model_templates.h"
#include "client/ui/figures/preview_stage.h"
#include "engine/assets/assets.h"
#include "engine/binding/data_context.h"
#include "engine/drawing/raw_image.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/tables/tables.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kGuanYu[] = "武将系列/关羽.prefab";
constexpr char kZhangFei[] = "武将系列/张飞.prefab";

class PreviewTest : public test::EngineTest {
protected:
    PreviewTest() {
        OpenPackedAssets();
        RegisterFigures();
        GameManager::AddressKeyList = Assets::AllKeys();
        image.Object().Add<DataContext>(Share(image));
        (*RawImage::Equip)(image.Object());
    }

    static std::vector<std::string> Shown(const SceneObject& object) {
        std::vector<std::string> keys;
        // A model's object bears the asset key it was loaded from, so these names can be compared
        // with the prefab constants.
        for (const CharacterModel* model : object.GetAllBelow<CharacterModel>()) keys.push_back(model->Object().Name);
        return keys;
    }

    std::vector<std::string> Show(std::string name) {
        image.ModelName.SetAndNotify(std::move(name));
        Step(3);
        return Shown(image.Object());
    }

    CharacterModel* Model() const { return image.Object().GetAllBelow<CharacterModel>().at(0); }

    // Members are built in this order, before the constructor's body runs: the tables must exist
    // before rows are added, and the image before the body binds it.
    test::Tables tables;
    MetaRow<ModelObject> guan = tables.Add(ModelObject{.Id = 1, .Name = "关羽", .ModelPrefab = kGuanYu});
    MetaRow<ModelObject> zhang = tables.Add(ModelObject{.Id = 2, .Name = "张飞", .ModelPrefab = kZhangFei});
    RawImage& image = Spawn<RawImage>();
};

TEST_F(PreviewTest, ANameIsLoadedOnceAndComesBackAfterAnyOther) {
    EXPECT_THAT(Show("关羽"), ElementsAre(kGuanYu));
    const Handle<CharacterModel> first = Model();
    Show("关羽");
    // The handle would differ if the repeated name had loaded a second copy.
    EXPECT_EQ(Model(), first);
    for (const char* nothing : {"", "无名"}) {
        EXPECT_THAT(Show(nothing), IsEmpty());
        EXPECT_THAT(Show("关羽"), ElementsAre(kGuanYu));
    }
    // No step follows, so the old model must go at once. The next Show asks for 关羽 while 张飞 is
    // still on its way, and 张飞 must not turn up late.
    image.ModelName = "张飞";
    EXPECT_THAT(Shown(image.Object()), IsEmpty());
    EXPECT_THAT(Show("关羽"), ElementsAre(kGuanYu));
}

TEST_F(PreviewTest, TakesAModelByItsAssetKeyToo) {
    EXPECT_THAT(Show(kZhangFei), ElementsAre(kZhangFei));
    EXPECT_THAT(Show("武将系列/无名.prefab"), IsEmpty());
}

TEST_F(PreviewTest, ANameThatComesWhileHiddenIsLoadedWhenShown) {
    Show("关羽");
    image.Object().SetActive(false);
    EXPECT_THAT(Show("张飞"), IsEmpty());
    // Showing, hiding and showing again within one frame must still end in a single model.
    for (const bool shown : {true, false, true}) image.Object().SetActive(shown);
    Step(3);
    EXPECT_THAT(Shown(image.Object()), ElementsAre(kZhangFei));
    EXPECT_TRUE(image.Texture->Draws(Model()->Object()));
    EXPECT_FALSE(Spawn<Camera>().Draws(Model()->Object()));
}

TEST_F(PreviewTest, AnUnknownTemplateShowsTheSoldierTurnedByItsRow) {
    // The row exists but its prefab does not, so the default soldier stands in, while the row's
    // RotationFix of 90 still turns it.
    tables.Add(ModelObject{.Id = 3, .Name = "失传", .ModelPrefab = "失传.prefab", .RotationFix = 90});
    EXPECT_THAT(Show("失传"), ElementsAre("士兵系列/三国大刀兵1.prefab"));
    EXPECT_TRUE(log.Has("***小错误1：模型不存在：失传.prefab"));
    EXPECT_TRUE(Model()->Object().Get<Puppet>()->FacesLeft({1, 0, 0}));
}

TEST_F(PreviewTest, TheStageLinesItsSlotsUpAndLoadsOneModelAtATimeInEach) {
    bool ready = false;
    视图_3D模型& stage = Spawn<视图_3D模型>([&] { return ready; });
    std::vector<RawImageBinder*> loaders;
    for (int i = 0; i < 3; ++i) {
        loaders.push_back(&Spawn<RawImageBinder>());
        loaders.back()->SetEnabled(false);
    }
    // The stage is not ready yet, so this request is dropped and not kept for later.
    视图_3D模型::AddModel(*loaders[0], guan);
    EXPECT_TRUE(stage.ViewModelList.empty());

    ready = true;
    for (RawImageBinder* loader : loaders) 视图_3D模型::AddModel(*loader, guan);
    // A second request for the same slot before any step replaces the first, so the middle slot
    // ends with 张飞 alone.
    视图_3D模型::AddModel(*loaders[1], zhang);
    Step(10);
    EXPECT_THAT(Shown(stage.Object()), ElementsAre(kGuanYu, kZhangFei, kGuanYu));
    // Index 2 stands at x = 20.
    EXPECT_EQ(stage.ViewModelList[2]->Transform->LocalPosition, Vec3(20, 0, 0));

    // Released while its new model is pending, the first slot must lose both the old 关羽 and the
    // requested 张飞. What remains belongs to the other two binders.
    视图_3D模型::AddModel(*loaders[0], zhang);
    视图_3D模型::ReleaseModel(*loaders[0]);
    Step(10);
    EXPECT_THAT(Shown(stage.Object()), ElementsAre(kZhangFei, kGuanYu));
}

}  // namespace
}  // namespace vesk
