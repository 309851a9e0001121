/*
 * Runs the launch, update, home and character scenes frame by frame against a scripted server and
 * scripted HTTP answers, then checks buttons, messages, logs and sent requests. Entering a scene
 * accepts the connection and empties the request queue, so later checks see what the scene itself
 * sent. The update tests also write a small asset package to disk and serve its static data as a
 * download, whole or damaged. Expected failures need log.AllowErrors() first.
 */
#include "client/net/session_news.h"
#include "client/startup/characters/character_creation.h"
#include "client/startup/characters/character_select.h"
#include "client/startup/home/home.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/startup/scenes/update_screen.h"
#include "engine/assets/assets.h"
#include "engine/core/messages.h"
#include "engine/platform/preferences.h"
#include "foundation/files/files.h"
#include "foundation/text/strings.h"
#include "foundation/workbook/zip_archive.h"
#include "shared/meta/tables.h"
#include "tests/client/startup/startup_test.h"
#include "tests/support/client/client_test.h"

namespace vesk::test {
namespace {

struct ScenesTest : StartupTest {
    // Drops the requests queued by the connection before the scene loads, so a later Take() starts
    // with the scene's own. The two steps let the scene start.
    void Enter(const char* scene) {
        server.Accept();
        server.Take();
        Assets::LoadScene(scene);
        Step(2);
    }
    // Take() empties the queue, so each call counts what was sent since the last one and discards
    // requests with other codes too.
    size_t Sent(OperationEventCode code) { return std::ranges::count(server.Take(), Request(code)); }
};

TEST_F(ScenesTest, TheWorldIsReadyOnceThoughASecondAnswerComesWhileItLoads) {
    Enter("Level3");
    // Some progress, but not yet ready: the answer below has to arrive in the middle of the load.
    ASSERT_TRUE(StepUntil([] { return LevelLoadingScreen::Instance && LevelLoadingScreen::Instance->Percent > 0; }));
    ASSERT_FALSE(WorldLoader::IsReady());
    server.Respond(OperationCode::EnterGame);
    Step(100);
    EXPECT_EQ(Sent(OperationEventCode{1}), 1u);
    EXPECT_FALSE(LevelLoadingScreen::Instance->IsVisible());

    // The world is loaded by now, so this answer brings its own request. The earlier count emptied
    // the queue, hence 1 and not 2.
    server.Respond(OperationCode::EnterGame);
    Step(5);
    EXPECT_EQ(Sent(OperationEventCode{1}), 1u) << "after a reconnect";
}

TEST_F(ScenesTest, TheLaunchSoundsAsLoudAsTheWorldWillAndKeepsASwitchedOffChannelSilent) {
    // Has to be stored before the scene starts. The checks use at(), which throws if a channel was
    // never given a volume.
    Preferences::SetInt("SoundStatus", 0);
    Enter(kLaunchScene);
    EXPECT_NEAR(sound.volumes.at(SoundChannel::Music), 0.25f, 0.01f);
    EXPECT_EQ(sound.volumes.at(SoundChannel::Effects), 0);
}

TEST_F(ScenesTest, AWorldThatCannotBeLoadedSaysSoAndFreesTheButton) {
    auto& home = Load<视图_主页默认界面>();
    log.AllowErrors();
    // Disabled by hand, so that finding it enabled afterwards proves the failure path released it.
    home.EnterGameButton.Interactable = false;
    Messages::Send(LoadWorldMessage{});  // the catalogue has no static data
    EXPECT_EQ(TopMessage(), "加载游戏失败，请重试");
    EXPECT_TRUE(home.EnterGameButton.Interactable);
    EXPECT_FALSE(home.ShowLoad);
}

TEST_F(ScenesTest, AnUpdateThatFailsIsNoSuccess) {
    log.AllowErrors();
    OpenPackedAssets("http://download");
    Enter(kLaunchScene);
    const auto update = 视图_更新进度::Instance;
    // Starts behind the requests already made. The inner loop rereads the size, because an answer
    // or a step may add a retry, which gets a 503 as well.
    size_t answered = http.requests.size();
    for (int frame = 0; frame < 200; ++frame) {
        for (; answered < http.requests.size(); ++answered) http.Answer("http://download", {503});
        Step();
    }
    EXPECT_TRUE(update->HasError);
    EXPECT_FALSE(视图_更新进度::PatchReady);
    EXPECT_TRUE(log.Has("下载出错"));
    EXPECT_FALSE(log.Has("成功下载"));
}

/// The shipped settings, and static data that is downloaded: each request for it gets `archive`.
struct UpdateTest : ScenesTest {
    // Packs the settings as a file but lists the static data with the download label and no file,
    // so it has to be fetched. Its size and digest are taken from `archive` itself: even damaged
    // bytes match the catalogue, and the damage shows only when the archive is read. Ends at
    // PatchReady or after 200 frames.
    void Update(const std::string& archive) {
        const std::string settings = ShippedSettings("GameSettings");
        Catalogue catalogue;
        catalogue.Add({.key = "GameSettings",
                       .file = "GameSettings",
                       .size = std::ssize(settings),
                       .digest = DigestOf(settings)});
        catalogue.Add({.key = "Address/config.bytes",
                       .size = std::ssize(archive),
                       .digest = DigestOf(archive),
                       .labels = {"download"}});
        WriteFileAtomically(packed / "GameSettings", settings);
        WriteFileAtomically(packed / Catalogue::kFileName, catalogue.ToJson());
        Assets::Open({packed.Path(), data_directory / "cache", "http://download"});

        Enter(kLaunchScene);
        for (int frame = 0; frame < 200 && !视图_更新进度::PatchReady; ++frame) {
            for (; answered < http.requests.size(); ++answered) http.Answer("http://download", {200, archive});
            Step();
        }
    }

    TemporaryDirectory packed;
    // Kept across Update() calls, so a test can subtract two readings to count one round's
    // requests.
    size_t answered = http.requests.size();
};

TEST_F(UpdateTest, DamagedStaticDataIsFetchedOnceMoreAndThenCalledDamaged) {
    log.AllowErrors();
    const ZipEntry entries[] = {{"56木桩.bytes", "whatever"}, {"49官职.bytes", "anything"}};
    const std::string archive = WriteZip(entries, GameManager::ConfigKey());
    // Whole, but the first entry's packed bytes are not what it was packed from: a bad release.
    std::string inside = archive;
    // A ZIP entry starts with 30 fixed bytes and its name, here 14 bytes in UTF-8, so the sum is
    // 76. Flipping one bit there leaves the length and the archive's directory intact.
    inside[30 + std::string_view("56木桩.bytes").size() + 11 + 16 + 2 + 3] ^= 1;
    // Three kinds of damage: no bytes at all, an end cut off by 8 bytes, and one wrong bit inside.
    for (const std::string& damaged : {std::string(), archive.substr(0, archive.size() - 8), inside}) {
        const size_t before = answered;
        Update(damaged);
        // The first download plus a single repeat; each copy logs one error, which makes two
        // below.
        EXPECT_EQ(answered - before, 2u) << damaged.size();
        EXPECT_EQ(log.TakeErrors("the static-data archive is damaged"), 2);
        EXPECT_TRUE(log.Has("fetched again"));
        EXPECT_FALSE(log.Has("password"));
        EXPECT_TRUE(视图_更新进度::Instance->HasError);
        EXPECT_TRUE(视图_更新进度::Instance->DataDamaged);
        EXPECT_FALSE(视图_更新进度::PatchReady);
        log.Clear();
    }
}

TEST_F(UpdateTest, TheHomeScreenFetchesDamagedDataOnceMoreToo) {
    log.AllowErrors();
    Update("");  // leaves the damaged copy in the cache
    // Clears the errors of the launch, so the count below belongs to the home screen alone.
    log.TakeErrors();
    auto& home = Load<视图_主页默认界面>();
    Messages::Send(LoadWorldMessage{});
    int downloads = 0;
    for (int frame = 0; frame < 200 && home.ShowLoad; ++frame) {
        for (; answered < http.requests.size(); ++answered) {
            if (!Contains(http.requests[answered].url, "http://download")) continue;
            http.Answer("http://download", {200, ""});
            downloads += 1;
        }
        Step();
    }
    // One download but two errors: the cached copy is read first, then the fetched one.
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(log.TakeErrors("the static-data archive is damaged"), 2);
    EXPECT_EQ(TopMessage(), "游戏数据已损坏，重新下载后仍无法读取，请稍后重试");
    EXPECT_TRUE(home.EnterGameButton.Interactable);
}

TEST_F(UpdateTest, ATableThatFailsToLoadIsToldOnce) {
    log.AllowErrors();
    // The archive itself is sound and only its contents are not workbooks, so the update still
    // completes and each table reports once.
    const ZipEntry entries[] = {{"56木桩.bytes", "no workbook"}, {"49官职.bytes", "nor this"}};
    Update(WriteZip(entries, GameManager::ConfigKey()));
    EXPECT_TRUE(视图_更新进度::PatchReady);
    EXPECT_EQ(log.TakeErrors("workbook 56木桩"), 1);
    EXPECT_EQ(log.TakeErrors("workbook 49官职"), 1);
    EXPECT_TRUE(log.Has("2 tables failed to load: "));
    EXPECT_EQ(TopMessage(), "部分游戏数据未能加载，游戏中可能缺少内容");
}

TEST_F(ScenesTest, CharacterSelectSkipsAnUnknownClassAndForgetsItsChoice) {
    tables.Add(CharacterObject{.Id = 1});
    GameManager::SelectedPlayerId = 8;
    auto& select = Load<视图_选择角色>();
    // Key 3 is looked up among the classes. Class 1 exists, so player 7 is listed; class 9 does
    // not, so player 8 is dropped and the remembered choice of 8 falls back to 0.
    select.LoadPlayers({{{1, 7}, {2, 30}, {3, uint8_t{1}}, {4, "甲"}}, {{1, 8}, {3, uint8_t{9}}}});
    ASSERT_EQ(select.PlayerList.size(), 1u);
    EXPECT_EQ(*GameManager::SelectedPlayerId, 0);
    select.PlayerList[0]->SelectCommand.Execute();
    EXPECT_EQ(*GameManager::SelectedPlayerId, 7);
}

TEST_F(ScenesTest, CreationBrowsesEnabledClassesAndGetsItsButtonBack) {
    using enum GenderTypeCode;
    tables.Add(
        CharacterObject{.Id = 1, .CharacterName = "a", .Race = RaceTypeCode::刺客, .Gender = 男, .Enable = true});
    // Enable is left unset, so browsing has to pass this one over: one step back from "a" lands on
    // "c".
    tables.Add(CharacterObject{.Id = 2, .CharacterName = "b", .Race = RaceTypeCode::法师, .Gender = 男});
    tables.Add(
        CharacterObject{.Id = 3, .CharacterName = "c", .Race = RaceTypeCode::法师, .Gender = 女, .Enable = true});
    Enter("Level2");
    auto& creation = Load<CreateCharacterViewModel>();
    const auto tabs = [&] { return std::pair{*creation.RaceIndex, *creation.GenderIndex}; };
    creation.Race1Command.Execute();
    EXPECT_EQ(creation.CharacterName, "a");
    EXPECT_EQ(tabs(), std::pair(0, 0)) << "刺客, 男";
    creation.LastCommand.Execute();
    EXPECT_EQ(creation.CharacterName, "c");
    EXPECT_EQ(tabs(), std::pair(1, 1)) << "法师, 女";

    creation.CreateButton.Click.Execute();
    EXPECT_EQ(TopMessage(), "名字不能为空");
    creation.PlayerName = "甲";
    // The second tap comes while the first request is unanswered and must not send another. Key 1
    // carries the id of the class on show, 3 for "c".
    for (int tap = 0; tap < 2; ++tap) creation.CreateButton.Click.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode{11}, {{1, uint8_t{3}}, {2, "甲"}})});
    // No answer will come now, so losing the link has to release the button.
    server.Drop();
    EXPECT_TRUE(creation.CreateButton.Interactable);
}

}  // namespace
}  // namespace vesk::test
