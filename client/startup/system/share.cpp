/*
 * Prepares the invitation and hands pictures of the screen to WeChat. The QR code takes two
 * requests, a ticket from the web service and then the picture for that ticket, both started once
 * in `OnStart`. Captures go through `TakeSharePicture`, whose callback passes the saved file to
 * 视图_系统设置::微信分享图片.
 */
#include "client/startup/system/share.h"

#include "client/net/game_manager.h"
#include "client/startup/system/settings.h"
#include "client/ui/controls/capture.h"
#include "client/ui/framework/battle_state.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/notices/toast.h"
#include "engine/platform/web_call.h"

namespace vesk {
namespace {

// 1 << 20 is 1,048,576 bytes, the most that `LoadQr` accepts as a picture.
constexpr uint64_t kLargestQrPicture = 1 << 20;

}  // namespace

void 视图_分享界面::OnStart() {
    StartRoutine(NetworkFactory::SendHttpGet(Format("wechat/qr/ticket?user_id={0}", GameManager::UserId()),
                                             "获取ticket失败",
                                             [this](const std::string& ticket) { StartRoutine(LoadQr(ticket)); }));
}

void 视图_分享界面::OnShowStart() {
    RefCode = std::to_string(GameManager::UserId());
}

void 视图_分享界面::On提醒体力不足(const push::提醒体力不足&) {
    GraphNodeLoader::LoadNode(nodes::分享界面);
}

// Takes the ticket by value, because the routine can outlive the callback's argument.
Routine 视图_分享界面::LoadQr(std::string ticket) {
    const std::string url =
        Format("{0}/cgi-bin/showqrcode?ticket={1}", GameManager::Settings->QrCodeServer, PercentEncode(ticket));
    const HttpResponse picture = co_await WebCall({.url = url, .size_limit = kLargestQrPicture});
    if (picture.Ok()) {
        // The picture's bytes are percent-encoded into a data URL, so no file is needed; on
        // failure `QrImage` stays as it was.
        QrImage = "data:," + PercentEncode(picture.body);
    } else {
        LogWarning("the invitation's QR code did not come: {0} {1}", picture.status, picture.error);
    }
}

void 视图_分享界面::OnClickCaptureCommand(ShareScene scene) {
    if (BattleState::IsBattleActive) return 视图_冒泡消息::ShowMessage("战斗中无法分享");
    StartRoutine(TakeSharePicture(
        kSharePicture, &Capturing,
        [scene](const std::filesystem::path& file) { 视图_系统设置::微信分享图片(file, scene); },
        [] { 视图_冒泡消息::ShowMessage("无法保存分享图片"); }));
}

void CaptureScreen::截屏() {
    // Passes no flag to set during the capture, so the picture shows the screen as it stands.
    StartRoutine(TakeSharePicture(kSharePicture, nullptr, [](const std::filesystem::path& file) {
        视图_系统设置::微信分享图片(file, ShareScene::Friend);
    }));
}

}  // namespace vesk
