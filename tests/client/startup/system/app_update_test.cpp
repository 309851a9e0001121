/*
 * Covers the screens that bring a client up to date: the size lookup, the package download, its
 * digest check and the handover to the installer or the store. The fixture publishes settings with
 * two package addresses that share one digest and puts a recording installer in place. Package
 * bodies are tiny strings, so "abc" passes the check and "abd" does not. Request counts and
 * indexes start from the list that the constructor empties.
 */
#include "client/startup/system/app_update.h"

#include "client/services/app_store.h"
#include "client/services/installer.h"
#include "foundation/files/files.h"
#include "tests/client/startup/system/system_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The SHA-256 of the three bytes "abc" in upper-case hex.
constexpr auto kDigestOfAbc = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";

struct RecordingInstaller : Installer {
    bool Install(std::string_view activity, const std::filesystem::path& package) override {
        // Reads the package at the moment of the call, so the record proves that the complete file
        // was on disk by then; an unreadable one is recorded as "nothing".
        installed.push_back(Format("{0} {1}", activity, ReadFile(package).value_or("nothing")));
        return true;
    }
    std::vector<std::string> installed;
};

struct AppUpdate : SystemTest {
    AppUpdate() {
        // Works on a copy and publishes it as a new object, so holders of the old settings see no
        // change. Members are initialised before this body runs, so `installer` already exists.
        GameSettings settings = **GameManager::Settings;
        settings.ClientVersion = 7;
        settings.AndroidPackageUrl = "https://build/android.apk";
        settings.安卓正式版 = "https://build/release.apk";
        settings.AndroidPackageSha256 = settings.ReleasePackageSha256 = kDigestOfAbc;
        GameManager::Settings = std::make_shared<GameSettings>(settings);
        Installer::Current = installer;
        http.requests.clear();
    }

    // Answers the open package request, then lets time pass so that the screen can take in the
    // result.
    void Answer(HttpResponse response) {
        http.Answer(".apk", std::move(response));
        StepSeconds(0.3);
    }

    std::shared_ptr<RecordingInstaller> installer = std::make_shared<RecordingInstaller>();
    视图_客户端更新& screen = *视图_客户端更新::Instance;
    std::filesystem::path file = data_directory.Path() / "android.apk";
};

TEST_F(AppUpdate, ARefusedClientIsShownTheVersionsAndTheSize) {
    // 52,428,800 bytes are 52.4288 MB at a million bytes each; the text is cut to 52.42, where
    // rounding would give 52.43. A length that comes with a 404 does not count.
    const std::tuple<HttpResponse, float, std::string> probes[] = {
        {{.status = 200, .content_length = 52'428'800}, 52.42f, "52.42 MB"},
        {{.status = 404, .content_length = 52'428'800}, 0, "未知"},
        {{.status = 200}, 0, "未知"}};
    for (const auto& [answer, megabytes, text] : probes) {
        server.Refuse(OperationCode::Auth, ReturnCode::ClientVersionNotValid);
        ASSERT_TRUE(screen.IsVisible());
        EXPECT_EQ(http.requests.back().method, HttpMethod::Head);
        // From the second round on this also proves that the previous size was cleared.
        EXPECT_EQ(screen.FileSizeText, "未知") << "while it is asked for";
        Answer(answer);
        EXPECT_EQ(*screen.FileSize, megabytes);
        EXPECT_EQ(*screen.FileSizeText, text);
        screen.View->Hide(true);
    }
    EXPECT_EQ(*screen.OldVersion, "1.0.0");
    // The middle number is the ClientVersion of 7 set by the fixture.
    EXPECT_EQ(*screen.NewVersion, "1.7.0");
    EXPECT_TRUE(screen.IsAndroid);

    screen.CurrentPlatform = UpdatePlatform::苹果;
    server.Refuse(OperationCode::Auth, ReturnCode::ClientVersionNotValid);
    EXPECT_FALSE(screen.IsAndroid);
}

TEST_F(AppUpdate, TheServersNoticeLeadsToTheStore) {
    struct Store : AppStore {
        void UpdateGame(std::string_view id, std::string_view url) override { asked = Format("{0} {1}", id, url); }
        std::string asked;
    };
    const auto store = std::make_shared<Store>();
    AppStore::Current = store;

    // Key 1 is the text shown, key 2 the page and key 3 the id. The store is given the id before
    // the page.
    server.Push(SubEventCode::渠道版客户端_提示更新, {{1, "新版本"}, {2, "https://store/page"}, {3, "42"}});
    EXPECT_TRUE(StepUntil([&] { return Graphs::Find("其他")->IsAt("客户端更新"); }));
    EXPECT_EQ(*screen.Content, "新版本");
    screen.更新版本.Execute();
    EXPECT_EQ(store->asked, "42 https://store/page");
}

TEST_F(AppUpdate, EachScreenDownloadsItsPackageOnceAndHandsItToItsInstaller) {
    const std::filesystem::path left = data_directory.Path() / "android.apk.partial-a1B2c3";
    WriteFileAtomically(left, "a");  // by a save that was killed
    // Both screens run through the same steps. The second press falls while the download is open
    // and must not start another, so two buttons make two requests.
    for (Action* button : {&screen.下载安卓版, &Load<视图_升级正式版>().升级正式版}) {
        button->Execute();
        Step();
        button->Execute();
        Answer({200, "abc"});
    }
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(http.requests[0].url, "https://build/android.apk");
    EXPECT_EQ(http.requests[1].url, "https://build/release.apk");
    EXPECT_THAT(installer->installed, ElementsAre("com.brannox.game.pay.ApkActivity abc",
                                                  "com.brannox.game.apkinstall.ApkInstallActivity abc"));
    // The leftover has a random-looking suffix and is not the file being written, so it has to be
    // cleared away separately.
    EXPECT_FALSE(exists(left));
}

TEST_F(AppUpdate, TheReleaseUpgradeOffersNothingToTheNewestClient) {
    auto& upgrade = Load<视图_升级正式版>();
    // The running client is 1.0.0. Versions compare from the left: 0.9.9 is older despite its
    // nines, while 1.0.1 is newer by its last number.
    const std::tuple<int32_t, int32_t, int32_t, bool> newest[] = {
        {1, 0, 0, true}, {0, 9, 9, true}, {1, 0, 1, false}, {2, 0, 0, false}};
    for (const auto& [app, client, asset, up_to_date] : newest) {
        GameSettings settings = **GameManager::Settings;
        settings.AppVersion = app, settings.ClientVersion = client, settings.AssetVersion = asset;
        GameManager::Settings = std::make_shared<GameSettings>(settings);
        upgrade.View->Show(true);
        EXPECT_EQ(*upgrade.UpToDate, up_to_date) << settings.ToVersionString();
        upgrade.View->Hide(true);
    }
    auto settings = std::make_shared<GameSettings>(**GameManager::Settings);
    settings->AppVersion = 1, settings->ClientVersion = 0, settings->AssetVersion = 0;
    GameManager::Settings = settings;
    upgrade.View->Show(true);
    // Emptied after the screen is shown, so that whatever remains at the end would come from the
    // button.
    http.requests.clear();
    upgrade.升级正式版.Execute();
    Step();
    EXPECT_THAT(http.requests, IsEmpty());
}

TEST_F(AppUpdate, AFailedOrForgedDownloadInstallsNothingAndCanBeTriedAgain) {
    // The first case carries the right bytes, so the status alone has to fail it. The last arrives
    // whole and fails on its digest.
    const std::pair<HttpResponse, const char*> cases[] = {{{404, "abc"}, "网络错误，下载失败"},
                                                          {{200, "ab", "cut off"}, "网络错误，下载失败"},
                                                          {{200, "abd"}, "安装包校验失败，请重新下载"}};
    for (const auto& [answer, failure] : cases) {
        screen.下载安卓版.Execute();
        EXPECT_TRUE(screen.Downloading);
        Answer(answer);
        EXPECT_FALSE(screen.Downloading);
        EXPECT_EQ(*screen.Failure, failure);
        EXPECT_FALSE(exists(file));
    }
    // Turns the package path itself into a directory with something in it, so a sound download
    // cannot be saved there.
    create_directories(file / "in the way");
    screen.下载安卓版.Execute();
    Answer({200, "abc"});
    EXPECT_EQ(*screen.Failure, "无法保存安装包，请检查存储空间");
    EXPECT_THAT(installer->installed, IsEmpty());
}

TEST_F(AppUpdate, TheTestButtonChecksThePackageToo) {
    // The file is put in place directly, without a download; the wrong bytes come first and must
    // leave no record.
    for (const char* bytes : {"abd", "abc"}) {
        WriteFileAtomically(file, bytes);
        screen.Test1.Execute();
    }
    EXPECT_THAT(installer->installed, ElementsAre("com.brannox.game.pay.ApkActivity abc"));
}

}  // namespace
}  // namespace vesk::test
