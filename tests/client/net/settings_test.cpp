/*
 * Checks how settings text is parsed and laid over the shipped values, which flags each tested
 * channel gives the client, and how money and durations are formatted. The settings tests fill
 * SettingsOverrides first, because FromText works on the text that ShippedSettings returns with
 * those overrides applied. The formatting tests need no engine fixture and run as plain tables of
 * boundary values.
 */
#include "client/net/client_manager.h"
#include "client/net/game_utils.h"
#include "engine/binding/sources.h"
#include "tests/support/client/client_test.h"

namespace vesk::test {
namespace {

using Settings = EngineTest;

TEST_F(Settings, OverridesLieOverTheShippedValues) {
    // One text mixes a byte order mark, a comment, CRLF and LF line ends, and keys with and
    // without spaces around the equals sign.
    SettingsOverrides = SettingsText(
        "\xEF\xBB\xBF# mine\r\n[GameSettings]\r\nApiServer = http://a/?b=c\r\nAssetVersion=12\r\nPortraitLevel1Name "
        "=\r\n"
        "[LocalGameSettings]\nChannelType = 官方版\nEnableShop = false");
    const GameSettings game = GameSettings::FromText(ShippedSettings("GameSettings"));
    // A line splits at its first equals sign, so the one inside the query stays in the value.
    EXPECT_EQ(game.ApiServer, "http://a/?b=c");
    EXPECT_EQ(game.ToVersionString(), "1.0.12");
    EXPECT_EQ(std::set(game.ExcelList.begin(), game.ExcelList.end()).size(), 49u);
    EXPECT_EQ(game.GetLevel1Name(), "Level1");
    device.orientation = Orientation::Portrait;
    // An override with nothing after the equals sign replaces the shipped name with an empty one;
    // it does not fall back to it.
    EXPECT_EQ(game.GetLevel1Name(), "");

    const LocalGameSettings local = LocalGameSettings::FromText(ShippedSettings("LocalGameSettings"));
    EXPECT_EQ(local.ToVersionString(), "1.0.0");
    EXPECT_TRUE(local.IsNewVersion() && local.EnableWechat && !local.EnableShop);
}

TEST_F(Settings, AMistakeIsReportedRatherThanGuessedAt) {
    for (const char* line :
         {"AppVersion = 1.5", "EnableShop = yes", "ChannelType = 99", "魏国颜色 = #12", "AppVersion"}) {
        EXPECT_THROW(LocalGameSettings::FromText(Format("[LocalGameSettings]\n{0}", line)), SettingsError) << line;
    }
    // A key before any heading already fails while the text is parsed, before a settings type is
    // asked to read it.
    EXPECT_THROW(SettingsText("ApiServer = no heading"), SettingsError);
}

TEST_F(Settings, TheChannelDecidesTheClientFlags) {
    const std::pair<ChannelType, const char*> cases[] = {{ChannelType::TAPTAP, "True True False"},
                                                         {ChannelType::苹果版, "False False True"},
                                                         {ChannelType::摸摸鱼, "False False False"},
                                                         {ChannelType::官方版, "False True False"}};
    for (const auto& [channel, flags] : cases) {
        ClientManager& client = Spawn<ClientManager>(channel);
        Step();
        EXPECT_EQ(Sources::Find("ClientManager"), &client);
        EXPECT_EQ(Format("{0} {1} {2}", client.IsTapTap, client.EnableTapLogin, client.IsIos), flags);
        client.Object().Destroy();
    }
}

TEST(GameUtils, MoneyIsGroupedAndColouredByMagnitude) {
    // Each colour is tested at the edges of its band: 999,999 is still white and 1,000,000 is not.
    // From a million millions upwards the colour is white again, as it is for negative amounts.
    const std::pair<int64_t, const char*> cases[] = {{999'999, "#FFFFFF"},           {1'000'000, "#0DCCE8"},
                                                     {9'999'999, "#0DCCE8"},         {10'000'000, "#E87E0D"},
                                                     {100'000'000, "#E8E50D"},       {999'999'999'999, "#E8E50D"},
                                                     {1'000'000'000'000, "#FFFFFF"}, {-5'000'000, "#FFFFFF"}};
    for (const auto& [money, color] : cases) EXPECT_EQ(GameUtils::FormatMoney(money).color, ParseColor(color)) << money;
    EXPECT_EQ(GameUtils::FormatMoney(-5'000'000).text, "-5,000,000");
}

TEST(GameUtils, DurationsReadAsAClock) {
    // Negative input reads as zero. The largest input is 24855 days of 86,400 seconds plus 11,647
    // seconds, which is 3 hours, 14 minutes and 7 seconds.
    const std::pair<int32_t, const char*> cases[] = {{-1, "00:00:00"},
                                                     {59, "00:00:59"},
                                                     {86'399, "23:59:59"},
                                                     {86'400, "1天00:00:00"},
                                                     {INT32_MAX, "24855天03:14:07"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameUtils::SecondFormat(seconds), text);
}

}  // namespace
}  // namespace vesk::test
