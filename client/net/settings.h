#pragma once

#include <string>
#include <vector>

#include "client/net/settings_text.h"
#include "engine/core/statics.h"
#include "shared/codes/account_codes.h"

// The two settings assets. Their files in assets/settings/ explain each value.

namespace vesk {

/// What this run lays over both assets, such as the file given on the command line.
inline Static<SettingsText> SettingsOverrides;

struct BuildVersion {
    int32_t AppVersion = 0;
    int32_t ClientVersion = 0;
    int32_t AssetVersion = 0;

    /// Such as "1.0.12".
    std::string ToVersionString() const;
    /// Newer is greater.
    auto operator<=>(const BuildVersion&) const = default;
};

/// The asset "GameSettings", which comes with the updates. Its version is the newest one.
struct GameSettings : BuildVersion {
    std::string 安卓正式版;
    std::string ReleasePackageSha256;
    std::string AndroidPackageUrl, AndroidPackageSha256;
    std::string IOSDownloadUrl;
    std::string InviteServer, QrCodeServer;
    std::string GlobalServerAddress;
    std::string ApiServer;
    std::string CreateCharacterSceneName;
    std::string ExcelZipName;
    std::vector<std::string> ExcelList;
    std::vector<std::string> AddressableLabels, PortraitAddressableLabels;
    std::string Level1Name, PortraitLevel1Name;
    std::string Level3Name, PortraitLevel3Name;
    std::string Level3_UI_Label;
    std::string Level3_Shrink_UI_Label;
    Color 速度颜色, 晕眩颜色;

    /// The asset's text, with the overrides laid over it. Throws SettingsError.
    static GameSettings FromText(std::string_view text);

    // Each for the orientation that the game runs in.
    const std::string& GetLevel1Name() const;
    const std::string& GetLevel3Name() const;
    const std::vector<std::string>& GetAddressableLabels() const;
};

/// The asset "LocalGameSettings", which is part of the installed build.
struct LocalGameSettings : BuildVersion {
    vesk::PublishType PublishType = vesk::PublishType::Quorrin1;
    vesk::ChannelType ChannelType = vesk::ChannelType::TAPTAP;
    bool EnableWechat = false;
    bool EnableShop = false;
    bool UseStandIns = false;
    /// The game server's address that the stand-in advert network calls when a video was watched to its end.
    std::string AdvertRewardCallback;
    std::string DownloadAddress;
    /// The game server that the developers' battle-test scene watches battles on, as host:port.
    std::string BattleTestServer;
    std::string ConfigKey;
    std::string WorkbookPassword;
    std::string QQGroupNumber;
    std::string OAuthClientId, OAuthClientSecret;
    std::string SignInNotice, RegistrationNotice;
    std::string TapAppId, TapClientId, PortraitAnalyticsClientId;
    bool UseTimeLimit = true, UsePaymentLimit = true, ShowSwitchAccount = false;
    /// The ladder mini-app: its ids with the game platform, the platform's developer services, the makers' web
    /// service, this build's number and the least seconds between two adverts.
    std::string LadderAppId, LadderClientId, LadderClientToken, LadderCloudServer, LadderWebServer;
    int32_t LadderAppVersionId = 0, LadderWaitSecond = 0;
    Color 魏国颜色, 蜀国颜色, 吴国颜色, 群雄颜色;

    /// The asset's text, with the overrides laid over it. Throws SettingsError.
    static LocalGameSettings FromText(std::string_view text);

    bool IsNewVersion() const;
};

}  // namespace vesk
