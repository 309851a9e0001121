/*
 * Takes calls from the Android side and turns them into server requests, notices and log lines,
 * and sends the payment order the other way. A receiver's constructor collects its methods with
 * Hear, and enabling registers them under the receiver's name, so Hear has to come first.
 */
#include "client/platform/bridges.h"

#include "client/net/network_factory.h"
#include "client/screens/market/goods_list.h"
#include "client/services/wechat_login.h"
#include "client/ui/notices/top_message.h"
#include "engine/scene/scene_object.h"
#include "foundation/http/http.h"
#include "shared/protocol/messages/system.h"

namespace vesk {
namespace {

/// A code that the Android side wrote wrongly is logged and goes no further.
std::optional<uint8_t> ReadResult(std::string_view method, const std::string& text) {
    const std::optional<uint8_t> code = AndroidReceivers::ResultCode(text);
    if (code) {
        LogDebug("{0} {1}", method, *code);
    } else {
        LogDebug("{0} gave no result code: {1}", method, text.substr(0, 32));
    }
    return code;
}

}  // namespace

void AndroidReceiver::OnCreated() {
    Object().MakePersistent();
}

// Runs at each enabling: OnDisabled removes the whole name, and methods_ keeps what is needed to
// add it again.
void AndroidReceiver::OnEnabled() {
    for (const auto& [method, call] : methods_) AndroidReceivers::Add(name_, method, call);
}

WechatListener::WechatListener() : AndroidReceiver("WechatListener") {
    Hear("OnWxLoginResponse", OnWxLoginResponse);
    Hear("OnWxPayResponse", OnWxPayResponse);
    Hear("OnWxShareResponse", OnWxShareResponse);
    Hear("message", [](const std::string& text) { LogDebug("message debug:{0}", text); });
}

void WechatListener::OnWxLoginResponse(const std::string& code) {
    // The code is a credential: it stays out of the log. Without a sign-in screen to hear it, nothing happens.
    LogDebug("OnWxLoginResponse");
    WechatLogin::Agreed.Raise(code);
}

void WechatListener::OnWxPayResponse(const std::string& code) {
    // An empty optional is unequal to 0 as well, so a code that could not be read stops here like
    // a nonzero one.
    if (ReadResult("OnWxPayResponse", code) != 0) return;
    // The success code grants nothing by itself: the client asks the server what there is to
    // deliver.
    NetworkFactory::Send(request::集市_获取待交付物品{});
    视图_集市_商品列表::ClickCategory();
}

void WechatListener::OnWxShareResponse(const std::string& code) {
    if (ReadResult("OnWxShareResponse", code) != 0) return;
    TopMessageViewModel::Show("分享成功");
    NetworkFactory::Send(request::福利_微信分享成功{});
}

AndroidController::AndroidController() : AndroidReceiver("AndroidController") {
    Hear("Message", [](const std::string& text) { LogDebug("{0}", text); });
}

PayController::PayController() : AndroidReceiver("PayController") {
    Hear("OnPayEnd", [](const std::string& code) { ReadResult("------ OnPayEnd", code); });
}

// The arguments go over by position, so their order has to match the activity's. The result tells
// of the call alone; the payment's own outcome comes later in OnWxPayResponse.
bool PayController::唤起安卓微信支付(const std::string& prepayid, const std::string& package,
                                     const std::string& noncestr, const std::string& timestamp,
                                     const std::string& sign) {
    return AndroidBridge::Get().Call(kActivity, "WeixinPay", {prepayid, package, noncestr, timestamp, sign});
}

void PayController::UnifiedOrderResponse(const legacy::PayUnifiedOrderResponse& response) {
    LogDebug("UnifiedOrderResponse {0}", response.PrepayId);
}

JoinQQGroup::JoinQQGroup(Button& button) {
    button.Clicked.Listen(this, Join);
}

void JoinQQGroup::Join() {
    NetworkFactory::Send(request::申请加入QQ群{});
}

UrlBrowser::UrlBrowser(Button& button, std::function<std::string()> url) {
    // The address is built at each click, so it follows what the function reads at that time.
    button.Clicked.Listen(this, [url = std::move(url)] {
        const std::string address = url();
        if (!InAppBrowser::Get().Open(address)) LogDebug("the in-app browser did not open {0}", LoggableUrl(address));
    });
}

}  // namespace vesk
