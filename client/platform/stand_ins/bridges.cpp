#include "client/platform/stand_ins/bridges.h"

#include "client/net/device_identity.h"
#include "engine/core/messages.h"
#include "engine/platform/platform.h"
#include "foundation/http/http.h"
#include "foundation/text/format.h"

namespace vesk {

bool WechatLoginStandIn::WeixinLogin() {
    if (!Pretend("WeixinLogin", "使用的是模拟的微信账号")) return false;
    Later([] { Agreed.Raise(GetDeviceUniqueId()); });
    return true;
}

bool WechatShareStandIn::WeixinShare(const Page& page, ShareScene scene) {
    return Pretend(Format("WeixinShare {0} {1}", page.url, scene), "链接没有真的分享出去");
}

bool WechatShareStandIn::WeixinShareImage(const std::filesystem::path& image, ShareScene scene) {
    return Pretend(Format("WeixinShareImage {0} {1}", image.filename().string(), scene), "图片没有真的分享出去");
}

bool QQGroupStandIn::gotoShop(std::string_view url) {
    return Pretend(Format("gotoShop {0}", url), "这里没有店铺可以打开");
}

bool QQGroupStandIn::joinQQGroup(std::string_view key) {
    return Pretend(Format("joinQQGroup {0}", key), "这里没有QQ群可以加入");
}

bool PaymentStandIn::alipay(std::string_view prepay_id) {
    if (!Pretend(Format("alipay {0}", prepay_id), "没有真的付款，回到游戏后服务器自行交付")) return false;
    // The app goes to the background while the payment app is open, and comes back when it closes; then the payment
    // callback reports, as the real one does, and a bazaar order's goods list loads again. The server alone delivers.
    Later([] {
        Messages::Send(ApplicationPauseMessage{.paused = true});
        Messages::Send(ApplicationPauseMessage{.paused = false});
        AndroidReceivers::Deliver("WechatListener", "OnWxPayResponse", "0");
    });
    return true;
}

bool InstallerStandIn::Install(std::string_view activity, const std::filesystem::path& package) {
    return Pretend(Format("Install {0} {1}", activity, package.filename().string()), "安装包已校验，但不会安装");
}

bool AndroidBridgeStandIn::Call(std::string_view activity, std::string_view method,
                                const std::vector<std::string>& arguments) {
    std::string call = Format("{0}.{1}", activity, method);
    for (const std::string& argument : arguments) call += " " + argument;
    return Pretend(std::move(call), "这里没有安卓应用可以打开");
}

void AndroidBridgeStandIn::Answer(std::string receiver, std::string method, std::string text) {
    Later([=] { AndroidReceivers::Deliver(receiver, method, text); });
}

bool InAppBrowserStandIn::Open(std::string_view url) {
    if (!Record(Format("Open {0}", LoggableUrl(url)))) return false;
    // Only the desktop's answer tells whether the page was handed over.
    const bool opened = Platform::Get().device.OpenUrl(url);
    Remark(opened ? "网页交给了系统浏览器" : "系统浏览器没有打开这个网页");
    return opened;
}

void SpeechStandIn::StopRecording(Listener listener) {
    const bool works = Pretend("StopRecording", "没有真的录音");
    Later([listener, works] {
        works ? listener.heard("", "stand-in", "（演示语音）") : listener.failed("语音识别失败");
    });
}

}  // namespace vesk
