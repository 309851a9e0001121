#pragma once

#include "client/platform/stand_ins/stand_in.h"
#include "client/services/android_bridge.h"
#include "client/services/installer.h"
#include "client/services/payment.h"
#include "client/services/qq_group_bridge.h"
#include "client/services/speech.h"
#include "client/services/wechat_login.h"
#include "client/services/wechat_share.h"

// The stand-ins for the bridges to other apps and to the device.

namespace vesk {

/// Knows one user for each installation.
class WechatLoginStandIn final : public WechatLogin, public StandIn {
public:
    bool WeixinLogin() override;
};

class WechatShareStandIn final : public WechatShare, public StandIn {
public:
    bool WeixinShare(const Page& page, ShareScene scene) override;
    bool WeixinShareImage(const std::filesystem::path& image, ShareScene scene) override;
};

class QQGroupStandIn final : public QQGroupBridge, public StandIn {
public:
    bool gotoShop(std::string_view url) override;
    bool joinQQGroup(std::string_view key) override;
};

/// Hands the order to no payment app, and brings the player back to the game as the app would.
class PaymentStandIn final : public PaymentBridge, public StandIn {
public:
    bool alipay(std::string_view prepay_id) override;
};

class InstallerStandIn final : public Installer, public StandIn {
public:
    bool Install(std::string_view activity, const std::filesystem::path& package) override;
};

/// Has no activities: it records each call and tells the player what would have opened. It never answers by itself;
/// `Answer` plays the Android side's reply.
class AndroidBridgeStandIn final : public AndroidBridge, public StandIn {
public:
    bool Call(std::string_view activity, std::string_view method, const std::vector<std::string>& arguments) override;
    /// Calls a receiver's method on a later frame, as the activity would.
    static void Answer(std::string receiver, std::string method, std::string text);
};

/// Opens the page in the desktop's own browser, and only a web address.
class InAppBrowserStandIn final : public InAppBrowser, public StandIn {
public:
    bool Open(std::string_view url) override;
};

/// Records nothing, and always hears the same words.
class SpeechStandIn final : public Speech, public StandIn {
public:
    void StartRecording() override { Record("StartRecording"); }
    void StopRecording(Listener listener) override;
};

}  // namespace vesk
