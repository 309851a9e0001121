#pragma once

#include "client/ui/screen.h"
#include "engine/platform/web_call.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

VESK_ENUM(UpdatePlatform, uint8_t, 安卓 = 0, 苹果 = 1);

/// What both update screens are: they download a package, check it and hand it to the installer.
class AppUpdateScreen : public ScreenBase {
public:
    Property<UpdatePlatform> CurrentPlatform{this, "CurrentPlatform", UpdatePlatform::安卓};
    /// Whether the package can be downloaded here, which only Android does.
    Property<bool> IsAndroid{this, "IsAndroid", true};
    Property<std::string> OldVersion{this, "OldVersion"};
    Property<std::string> NewVersion{this, "NewVersion"};
    /// The installed client is the newest there is.
    Property<bool> UpToDate{this, "UpToDate"};
    /// In megabytes; 0 while it is unknown.
    Property<float> FileSize{this, "FileSize"};
    /// The same as "12.50 MB", or "未知".
    Property<std::string> FileSizeText{this, "FileSizeText", "未知"};
    Property<float> DownloadedSize{this, "DownloadedSize"};
    Property<bool> Downloading{this, "Downloading"};
    /// Why the last attempt installed nothing.
    Property<std::string> Failure{this, "Failure"};

    Action 下载安卓版{this, "下载安卓版", &AppUpdateScreen::DownloadForAndroid};
    Action 下载苹果版{this, "下载苹果版", &AppUpdateScreen::OpenApplePage};
    /// Installs the package that a test build carries among its assets.
    Action Test1{this, "Test1", &AppUpdateScreen::InstallShippedPackage};
    Property<bool> HasShippedPackage{this, "HasShippedPackage"};

    void Show() { View->Show(/*instant=*/true); }

protected:
    struct Package {
        std::string url;
        std::string sha256;
        std::string_view installer;
    };

    virtual Package GetPackage() const = 0;
    Routine DownloadAsync(std::string url);

private:
    void OnShowStart() override;
    void SetFileSize(float megabytes);
    Routine GetFileSize(std::string url);
    Routine UpdateProgress(WebCall download);
    void DownloadForAndroid();
    void OpenApplePage();
    void InstallShippedPackage();
    bool Save(std::string_view bytes);
    void VerifyAndInstall();
};

/// The client update: for a client that the server refuses, or when the server announces a newer one.
class 视图_客户端更新 final : public BaseViewModel<视图_客户端更新, AppUpdateScreen> {
public:
    /// The server's notice; empty when it has refused the client.
    Property<std::string> Content{this, "Content"};
    Property<std::string> Url{this, "Url"};
    Action 更新版本{this, "更新版本", &视图_客户端更新::UpdateApp};

private:
    Package GetPackage() const override;
    void OnStart() override;
    void On渠道版客户端_提示更新(const push::渠道版客户端_提示更新& push);
    void UpdateApp();

    std::string app_id_;
    PushHandler notice_{this, &视图_客户端更新::On渠道版客户端_提示更新};
};

/// The upgrade to the release build.
class 视图_升级正式版 final : public BaseViewModel<视图_升级正式版, AppUpdateScreen> {
public:
    Action 升级正式版{this, "升级正式版", &视图_升级正式版::Upgrade};

private:
    Package GetPackage() const override;
    void Upgrade();
};

}  // namespace vesk
