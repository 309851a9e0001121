// The home screen's part in entering the world: the tables, then the scene.

#include "client/startup/home/home.h"
#include "client/startup/scenes/static_tables.h"
#include "client/ui/notices/top_message.h"
#include "engine/assets/assets.h"
#include "shared/meta/rows/characters.h"

namespace vesk {
namespace {

Routine EndOfThisFrame() {
    co_await EndOfFrame();
}

}  // namespace

// ShowLoad marks a load under way, so a second call in the meantime starts nothing.
void 视图_主页默认界面::开始加载场景3() {
    if (!ShowLoad) StartRoutine(开始加载场景3Async());
}

Routine 视图_主页默认界面::开始加载场景3Async() {
    ShowLoad = true;
    LoadProgress = 0;
    // This copy keeps the settings alive across the waits below, even if GameManager::Settings is
    // replaced.
    const std::shared_ptr<const GameSettings> settings = GameManager::Settings;
    // Once the tables are read, a retry after a failed scene load goes straight to the scene.
    if (!tables_read_) {
        EnterText = "加载配置";
        configLoadProgress = 0;
        LogDebug("excel开始加载:{0}", DateTime::Now());
        const auto outcome = std::make_shared<TablesLoad>();
        co_await LoadStaticTables(settings->ExcelZipName, outcome, [home = Handle(this)](std::string) {
            // Each call adds 3: ten calls give 30, forty give 120. The handle is tested because
            // the home screen may be gone by then.
            if (home) home->configLoadProgress += 3;
            return EndOfThisFrame();
        });
        if (*outcome == TablesLoad::kDamaged)
            co_return GiveUpLoading("游戏数据已损坏，重新下载后仍无法读取，请稍后重试");
        if (*outcome != TablesLoad::kLoaded) co_return GiveUpLoading();
        tables_read_ = true;
        LogDebug("excel全部加载完成:{0}", DateTime::Now());
    }
    // Sets the same starting point for the scene, whether the tables were read just now or
    // earlier.
    configLoadProgress = 80;
    co_await LoadWorldScene(this);
}

Routine 视图_主页默认界面::LoadWorldScene(Handle<视图_主页默认界面> home) {
    if (GameManager::AddressKeyList->empty()) GameManager::AddressKeyList = Assets::AllKeys();
    // Needs the tables in memory, so it can't move ahead of their load.
    GameManager::CharacterMeta = MetaTable<CharacterObject>::ById(GameManager::CharacterId);

    const std::string scene = GameManager::Settings->GetLevel3Name();
    LogDebug("开始加载场景3Async:{0},{1}", scene, DateTime::Now());
    const AssetOperation load = Assets::LoadScene(scene);
    if (home) {
        home->configLoadProgress = 100;
        home->EnterText = "加载场景";
        home->scene_load_ = load;
    }
    // On success the home screen has gone with its scene.
    if (!co_await load) co_return GiveUpLoading();
    LogDebug("场景3Async加载完毕:{0},{1}", DateTime::Now(), true);
}

void 视图_主页默认界面::GiveUpLoading(const std::string& why) {
    TopMessageViewModel::Show(why);
    // There may be no home screen, as when Level2_IPL starts the load.
    if (Instance) Instance->FreeEnterButton();
    NetworkFactory::Instance->Disconnect();
}

}  // namespace vesk
