#pragma once

#include "client/net/legacy/responses.h"
#include "client/services/android_bridge.h"
#include "engine/scene/component.h"
#include "engine/views/widgets.h"

// The client's side of the app's Android activities: the receivers that they call back, the payment starter, and
// two buttons that hand over to other apps.

namespace vesk {

/// A component that the Android side calls by a name of its own, from when it is enabled until it is disabled.
class AndroidReceiver : public Component {
protected:
    explicit AndroidReceiver(std::string name) : name_(std::move(name)) {}
    void Hear(const std::string& method, AndroidReceivers::Method call) {
        methods_.emplace_back(method, std::move(call));
    }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { AndroidReceivers::Remove(name_); }

private:
    std::string name_;
    std::vector<std::pair<std::string, AndroidReceivers::Method>> methods_;
};

/// Hears the chat app's results: its sign-in, a payment and a share.
class WechatListener final : public AndroidReceiver {
public:
    WechatListener();

    static void OnWxLoginResponse(const std::string& code);
    static void OnWxPayResponse(const std::string& code);
    static void OnWxShareResponse(const std::string& code);
};

/// Writes what the activities tell to the log.
class AndroidController final : public AndroidReceiver {
public:
    AndroidController();
};

/// Starts a payment in the chat app. Its result arrives at `WechatListener`; the server delivers what was paid for.
class PayController final : public AndroidReceiver {
public:
    static inline Handle<PayController> Instance;
    static constexpr std::string_view kActivity = "com.brannox.game.pay.MainActivity";

    PayController();

    static bool 唤起安卓微信支付(const std::string& prepayid, const std::string& package, const std::string& noncestr,
                                 const std::string& timestamp, const std::string& sign);
    void PayUnifiedOrder(int32_t /*orderItemId*/) {}
    static void UnifiedOrderResponse(const legacy::PayUnifiedOrderResponse& response);

private:
    void OnCreated() override {
        AndroidReceiver::OnCreated();
        Instance = this;
    }
};

/// Asks the server for the players' chat group, which it then opens.
class JoinQQGroup : Owner {
public:
    explicit JoinQQGroup(Button& button);
    static void Join();
};

/// Opens a page in the in-app browser.
class UrlBrowser : Owner {
public:
    UrlBrowser(Button& button, std::function<std::string()> url);
};

}  // namespace vesk
