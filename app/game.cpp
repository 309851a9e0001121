/*
 * Builds the client in one constructor: a shell, then the settings, the assets, the registrations
 * and last the first scene. Later steps use what earlier ones left: the settings give the address
 * that the assets download from, and the registrations fill the catalogue that opening the assets
 * provides. Overrides from the command line go into the shared SettingsOverrides, not into a value
 * that is passed along. A failed read leaves as an exception, so the caller never holds a
 * half-built game.
 */
#include "app/game.h"

#include "client/admin/register.h"
#include "client/battle/register.h"
#include "client/items/register.h"
#include "client/net/session.h"
#include "client/net/settings.h"
#include "client/platform/ladder_app/register.h"
#include "client/platform/register.h"
#include "client/screens/character/register.h"
#include "client/screens/competitive/register.h"
#include "client/screens/generals/collection_register.h"
#include "client/screens/generals/equipment/register.h"
#include "client/screens/generals/equipment/treasure_register.h"
#include "client/screens/generals/generals_register.h"
#include "client/screens/generals/recruitment_register.h"
#include "client/screens/market/register.h"
#include "client/screens/shops/register.h"
#include "client/screens/social/register.h"
#include "client/screens/territory/register.h"
#include "client/startup/register.h"
#include "client/startup/system/register.h"
#include "client/ui/figures/model_templates.h"
#include "client/ui/framework/screens.h"
#include "client/ui/register.h"
#include "client/world/hud/register.h"
#include "client/world/register.h"
#include "client/world/scenery/register.h"
#include "engine/assets/assets.h"
#include "foundation/files/files.h"

namespace vesk {
namespace {

// ReadFile tells of a failure only by an empty optional; this turns it into an exception that
// names the path.
std::string ReadSettings(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(Format("cannot read the settings file {0}", file.string()));
    return *text;
}

/// The installed settings, with those of the command line over them. A fault in the latter shows now, even if it is
/// in a value that is needed only later.
LocalGameSettings LoadSettings(const Options& options) {
    const std::filesystem::path installed = options.installation / "assets" / "settings";
    try {
        // Stored before either installed file is parsed: neither FromText call is handed the
        // overrides, so they must be in place by then.
        if (!options.settings_file.empty()) SettingsOverrides = SettingsText(ReadSettings(options.settings_file));
        // The result is dropped; the call is here for the SettingsError that a bad value raises.
        GameSettings::FromText(ReadSettings(installed / "GameSettings.ini"));
        return LocalGameSettings::FromText(ReadSettings(installed / "LocalGameSettings.ini"));
    } catch (const SettingsError& error) {
        throw std::runtime_error(Format("bad settings in {0}: {1}", options.settings_file.string(), error.what()));
    }
}

}  // namespace

void RegisterClient() {
    RegisterUi();
    RegisterFigures();
    RegisterSystemScreens();
    RegisterStartup();
    RegisterWorld();
    RegisterScenery();
    RegisterHud();
    RegisterBattle();
    RegisterItems();
    RegisterRecruitment();
    RegisterCharacter();
    RegisterGeneralsScreen();
    RegisterGeneralEquipment();
    RegisterShops();
    RegisterSocial();
    RegisterTerritory();
    RegisterCompetitive();
    RegisterMarket();
    RegisterGeneralCollection();
    RegisterTreasureScreens();
    RegisterPlatform();
    RegisterLadderApp();
    RegisterAdmin();
}

// The base shell is complete before the body runs, so if the settings or the assets fail,
// unwinding destroys it. It gets the title layout only when the game proper starts, not for a test
// scene or the ladder app.
Game::Game(const Options& options)
    : Shell({.orientation = options.orientation,
             .data_directory = options.data_directory,
             .isolated = options.isolated,
             .first_layout = options.test_scene == TestScene::None && !options.ladder_app ? kTitleLayout : ""}) {
    const LocalGameSettings settings = LoadSettings(options);
    AnswerLayoutLoader();
    Assets::Open({.packed = options.installation / "assets",
                  .cache = options.data_directory / "cache",
                  .download_address = settings.DownloadAddress});
    AnswerLayoutLoader();
    RegisterClient();
    AnswerLayoutLoader();
    // The ladder app comes with TestScene::None, so it gets a session as the game does and differs
    // only in its scene. The debug scene is handed no settings and gets no session here.
    switch (options.test_scene) {
        case TestScene::None:
            CreateSession(settings);
            Assets::LoadScene(options.ladder_app ? kLadderScene : kLaunchScene);
            break;
        case TestScene::BattleTest:
            OpenBattleTest(settings);
            break;
        case TestScene::Debug:
            OpenDebugScene();
            break;
    }
}

}  // namespace vesk
