/*
 * Wires the common interface into the rest of the client. It describes the screens to `Screens`,
 * adds shared services to the scenes of the stages, installs the object through which session code
 * reaches the interface, and ties server prompts to the dialogs that answer them. Apart from
 * installing that object, it mostly hands over descriptions and callbacks for later use.
 */
#include "client/ui/register.h"

#include "client/net/server_prompts.h"
#include "client/ui/badges/badges.h"
#include "client/ui/binders/converters.h"
#include "client/ui/controls/audio_manager.h"
#include "client/ui/dialogs/amount.h"
#include "client/ui/dialogs/channel_update.h"
#include "client/ui/dialogs/gift_notice.h"
#include "client/ui/dialogs/quiz.h"
#include "client/ui/dialogs/story.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/screens.h"
#include "client/ui/framework/view_loader.h"
#include "client/ui/guide/guide_manager.h"
#include "client/ui/guide/guide_mask.h"
#include "client/ui/notices/toast.h"
#include "client/ui/notices/top_message.h"
#include "engine/assets/assets.h"

namespace vesk {
namespace {

// Forwards the session's calls to the notices, the navigation and the view loader, so that the
// session depends on the `SessionUi` interface instead of on these classes.
struct FrameworkForSession final : SessionUi {
    void ShowTopMessage(const std::string& text) override { TopMessageViewModel::Show(text); }
    void ShowToast(const std::string& text) override { 视图_冒泡消息::ShowMessage(text); }
    void LoadNode(const std::string& graph, const std::string& node) override {
        GraphNodeLoader::LoadNode(graph, node);
    }
    void ResetAllGraph(const std::string& graph) override { GraphNodeLoader::ResetAllGraph(graph); }
    Routine LoadDependencyByViewName(const std::string& category, const std::string& name) override {
        return UiDependencyLoader::LoadDependencyByViewName(category, name);
    }
};

void AddServices(SceneObject& scene) {
    std::vector<std::string> icons = Assets::AllKeys();
    // Keeps the asset keys that contain "Avatar" and drops the rest, so the sprite set is built
    // from those alone.
    std::erase_if(icons, [](const std::string& key) { return !Contains(key, "Avatar"); });
    IconConverter::SetSpriteSet(SpriteSet(icons));
    scene.AddChild("IconConverter").Add<IconConverter>();
    scene.AddChild("StageColorConverter").Add<StageColorConverter>();
    scene.AddChild("AudioManager").Add<AudioManager>();
}

}  // namespace

void RegisterUi() {
    using enum ViewLayer;
    Screens::Add<TopMessageViewModel>({.layout = "client/ui/notices/TopMessage.qml",
                                       .view = {"GamePanel", "top message"},
                                       .layer = Toast,
                                       .auto_hide_seconds = 4});
    // The toast has to come with its scenes: `ShowMessage` doesn't make a missing one, it just
    // logs the text. The top message needs no such list, because its `Show` goes through
    // `WhenLoaded`.
    Screens::Add<视图_冒泡消息>({.layout = "client/ui/notices/Toasts.qml",
                                 .layer = Toast,
                                 .with = {Stage::SignIn, Stage::Creation, Stage::World, Stage::Ladder}});
    Screens::Add<视图_确认框>({.layout = "client/ui/dialogs/Confirm.qml", .layer = Dialog, .with = {Stage::World}});
    Screens::Add<视图_提示框>({.layout = "client/ui/dialogs/Alert.qml", .layer = Dialog});
    Screens::Add<视图_剧情对话>(
        {.layout = "client/ui/dialogs/Story.qml", .view = {"GamePanel", "story dialog"}, .layer = Dialog});
    Screens::Add<视图_答题界面>({.layout = "client/ui/dialogs/Quiz.qml", .view = {"其他"}, .layer = Dialog});
    Screens::Add<视图_道具数量输入框>(
        {.layout = "client/ui/dialogs/UseAmount.qml", .view = {.name = "道具输入框"}, .layer = Dialog});
    Screens::Add<视图_礼物提示框>(
        {.layout = "client/ui/dialogs/GiftNotice.qml", .layer = Dialog, .with = {Stage::World, Stage::Ladder}});
    Screens::Add<视图_渠道版更新>({.layout = "client/ui/dialogs/ChannelUpdate.qml", .layer = Dialog});
    // The overlay comes with its scene because `GuideManager` looks for an existing instance and
    // drops the highlight if there is none.
    Screens::Add<RectGuidanceController>({.layout = "client/ui/guide/GuideMask.qml",
                                          .view = {.name = "新手指引"},
                                          .layer = Guide,
                                          .with = {Stage::World, Stage::Debug}});

    // These services are added anew to the scene of each listed stage. A stage left out, as
    // `Stage::Debug` is, gets none of them from here.
    for (const Stage stage : {Stage::Launch, Stage::SignIn, Stage::Creation, Stage::World, Stage::Ladder})
        Screens::AddToScene(stage, AddServices);
    // The guide's manager belongs to the world's scene. A `GuideButton` made where there is no
    // manager skips registration, and its click does nothing for the guide.
    Screens::AddToScene(Stage::World, [](SceneObject& scene) {
        scene.AddChild("GuideManager").Add<GuideManager>();
        scene.AddChild("RedManager").Add<RedManager>();
    });

    // The session reaches the interface through this shared object; calling `RegisterUi` again
    // would replace it.
    SessionUi::Current = std::make_shared<FrameworkForSession>();
    // Each prompt type is paired with the dialog whose `ShowAsync` answers it. The gift notice and
    // the channel update have no pairing here, so registering a screen does not by itself make it
    // answer a prompt.
    AnswerPrompt<open::确认框>(&视图_确认框::ShowAsync);
    AnswerPrompt<open::提示框>(&视图_提示框::ShowAsync);
    AnswerPrompt<open::剧情对话>(&视图_剧情对话::ShowAsync);
    AnswerPrompt<open::答题界面>(&视图_答题界面::ShowAsync);
    AnswerPrompt<open::道具数量输入框>(&视图_道具数量输入框::ShowAsync);
}

}  // namespace vesk
