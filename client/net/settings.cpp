/*
 * Turns the text of the two settings assets into typed structures. Each `FromText` parses its
 * text, lays this run's overrides over it, picks its own section and reads that key by key into a
 * local object, so an exception leaves no half-filled settings with the caller. The getters at the
 * end choose between landscape and portrait values at the time of the call.
 */
#include "client/net/settings.h"

#include "engine/platform/platform.h"
#include "foundation/log/log.h"

namespace vesk {
namespace {

// The overlay comes before the section is picked, so the values read already include the
// overrides. One override text can serve both assets, since each caller takes only the section it
// names.
SettingsSection SectionWithOverrides(std::string_view text, std::string_view name) {
    SettingsText settings(text);
    settings.Overlay(SettingsOverrides);
    return settings.Section(name);
}

// Takes the base type, so both settings structures can pass themselves and have just their version
// part filled.
void ReadVersion(const SettingsSection& section, BuildVersion& version) {
    section.Read("AppVersion", version.AppVersion);
    section.Read("ClientVersion", version.ClientVersion);
    section.Read("AssetVersion", version.AssetVersion);
}

}  // namespace

// For display, not for ordering: as text "1.0.9" sorts after "1.0.12", while the comparison of the
// numbers puts 12 above 9.
std::string BuildVersion::ToVersionString() const {
    return Format("{0}.{1}.{2}", AppVersion, ClientVersion, AssetVersion);
}

// The keys are spelled like the members. A new member needs its own `Read` line here, or it keeps
// its default whatever the asset says.
GameSettings GameSettings::FromText(std::string_view text) {
    const SettingsSection section = SectionWithOverrides(text, "GameSettings");
    GameSettings settings;
    ReadVersion(section, settings);
    section.Read("安卓正式版", settings.安卓正式版);
    section.Read("IOSDownloadUrl", settings.IOSDownloadUrl);
    section.Read("ReleasePackageSha256", settings.ReleasePackageSha256);
    section.Read("AndroidPackageUrl", settings.AndroidPackageUrl);
    section.Read("AndroidPackageSha256", settings.AndroidPackageSha256);
    section.Read("InviteServer", settings.InviteServer);
    section.Read("QrCodeServer", settings.QrCodeServer);
    section.Read("GlobalServerAddress", settings.GlobalServerAddress);
    section.Read("ApiServer", settings.ApiServer);
    section.Read("CreateCharacterSceneName", settings.CreateCharacterSceneName);
    section.Read("ExcelZipName", settings.ExcelZipName);
    section.Read("ExcelList", settings.ExcelList);
    section.Read("AddressableLabels", settings.AddressableLabels);
    section.Read("PortraitAddressableLabels", settings.PortraitAddressableLabels);
    section.Read("Level1Name", settings.Level1Name);
    section.Read("PortraitLevel1Name", settings.PortraitLevel1Name);
    section.Read("Level3Name", settings.Level3Name);
    section.Read("PortraitLevel3Name", settings.PortraitLevel3Name);
    section.Read("Level3_UI_Label", settings.Level3_UI_Label);
    section.Read("Level3_Shrink_UI_Label", settings.Level3_Shrink_UI_Label);
    section.Read("速度颜色", settings.速度颜色);
    section.Read("晕眩颜色", settings.晕眩颜色);
    return settings;
}

// Returns a reference into this object, so it must not outlive the settings. The orientation is
// asked again on each call, so a caller that keeps the name does not follow a later change.
const std::string& GameSettings::GetLevel1Name() const {
    LogDebug("GetLevel1Name {0}", Platform::Get().device.Orientation());
    // Both choices are members of the same type, so the reference binds to one of them directly
    // and no temporary is made.
    const std::string& name = IsPortrait() ? PortraitLevel1Name : Level1Name;
    // The prefix in the log tells which branch was taken: the a's mean portrait, the b's
    // landscape.
    IsPortrait() ? LogDebug("aaaaaaaaa={0}", name) : LogDebug("bbbbbb={0}", name);
    return name;
}

const std::string& GameSettings::GetLevel3Name() const {
    return IsPortrait() ? PortraitLevel3Name : Level3Name;
}

// Like the level names, this is a reference to a member, here to the whole list.
const std::vector<std::string>& GameSettings::GetAddressableLabels() const {
    return IsPortrait() ? PortraitAddressableLabels : AddressableLabels;
}

// Works as `GameSettings::FromText` does, on the other section.
LocalGameSettings LocalGameSettings::FromText(std::string_view text) {
    const SettingsSection section = SectionWithOverrides(text, "LocalGameSettings");
    LocalGameSettings settings;
    ReadVersion(section, settings);
    section.Read("PublishType", settings.PublishType);
    section.Read("ChannelType", settings.ChannelType);
    section.Read("EnableWechat", settings.EnableWechat);
    section.Read("EnableShop", settings.EnableShop);
    section.Read("UseStandIns", settings.UseStandIns);
    section.Read("AdvertRewardCallback", settings.AdvertRewardCallback);
    section.Read("DownloadAddress", settings.DownloadAddress);
    section.Read("BattleTestServer", settings.BattleTestServer);
    section.Read("ConfigKey", settings.ConfigKey);
    section.Read("WorkbookPassword", settings.WorkbookPassword);
    section.Read("QQGroupNumber", settings.QQGroupNumber);
    section.Read("OAuthClientId", settings.OAuthClientId);
    section.Read("OAuthClientSecret", settings.OAuthClientSecret);
    section.Read("SignInNotice", settings.SignInNotice);
    section.Read("RegistrationNotice", settings.RegistrationNotice);
    section.Read("TapAppId", settings.TapAppId);
    section.Read("TapClientId", settings.TapClientId);
    section.Read("PortraitAnalyticsClientId", settings.PortraitAnalyticsClientId);
    // This limit and the payment limit start as true, while the other switches start as false.
    section.Read("UseTimeLimit", settings.UseTimeLimit);
    section.Read("UsePaymentLimit", settings.UsePaymentLimit);
    section.Read("ShowSwitchAccount", settings.ShowSwitchAccount);
    section.Read("LadderAppId", settings.LadderAppId);
    section.Read("LadderClientId", settings.LadderClientId);
    section.Read("LadderClientToken", settings.LadderClientToken);
    section.Read("LadderCloudServer", settings.LadderCloudServer);
    section.Read("LadderWebServer", settings.LadderWebServer);
    section.Read("LadderAppVersionId", settings.LadderAppVersionId);
    section.Read("LadderWaitSecond", settings.LadderWaitSecond);
    section.Read("魏国颜色", settings.魏国颜色);
    section.Read("蜀国颜色", settings.蜀国颜色);
    section.Read("吴国颜色", settings.吴国颜色);
    section.Read("群雄颜色", settings.群雄颜色);
    return settings;
}

// Either condition is enough, and the version numbers play no part. The defaults, `TAPTAP` with
// `Quorrin1`, give false; the channel `官方版` gives true with any publish type.
bool LocalGameSettings::IsNewVersion() const {
    // Inside the structure the plain names mean the members, so the enumerations need `vesk::`.
    return ChannelType == vesk::ChannelType::官方版 || PublishType == vesk::PublishType::Quorrin3;
}

}  // namespace vesk
