#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"
#include "engine/assets/assets.h"

namespace vesk {

/// The update screen: each showing downloads what is new, loads the static data and goes on to the sign-in scene.
class 视图_更新进度 final : public BaseViewModel<视图_更新进度> {
public:
    /// Start-up has passed the update. The later scenes turn back without it.
    static inline Static<bool> PatchReady;

    /// From 0 to 1.
    Property<float> Progress{this, "Progress"};
    Property<std::string> ProgressText{this, "ProgressText"};
    Property<int64_t> TotalDownloadSize{this, "TotalDownloadSize"};
    Property<int64_t> TotalDownloadedSize{this, "TotalDownloadedSize"};
    /// In megabytes.
    Property<float> RemainSize{this, "RemainSize"};
    Property<bool> IsUpdating{this, "IsUpdating"};
    Property<int32_t> TotalPackageCount{this, "TotalPackageCount"};
    Property<int32_t> FinishedPackageCount{this, "FinishedPackageCount"};
    Property<bool> HasError{this, "HasError"};
    /// The error is static data that was damaged, though fetched again.
    Property<bool> DataDamaged{this, "DataDamaged"};

    Action Retry{this, "Retry", &视图_更新进度::OnShowStart};
    Action RestartGame{this, "RestartGame", GameManager::RestartGame};

    /// Loads the asset "GameSettings" into `GameManager::Settings`.
    static Routine LoadGameSetting();

private:
    struct DownloadItem {
        std::string Label;
        std::vector<std::string> Assets;
    };

    void OnShowStart() override;
    void OnUpdate() override;
    static void CustomExceptionHandler(const AssetFailure& failure);

    Routine checkUpdate();
    Routine CollectKeys();
    Routine FindDownloads(std::string label);
    Routine Download(DownloadItem item);
    Routine LoadStaticData();
    void RefreshProgress();
    void RefreshRemainSize();

    std::vector<DownloadItem> DownloadItems;
    /// Valid while an item is being downloaded.
    AssetOperation download_;
    int64_t lastLabelDownloadSize = 0;
};

}  // namespace vesk
