#pragma once

#include "client/services/wechat_share.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// The invitation: the player's referral code and QR code, and three ways to share a picture of them.
class 视图_分享界面 final : public BaseViewModel<视图_分享界面> {
public:
    Property<std::string> RefCode{this, "RefCode"};
    /// A picture's key; empty until the picture has arrived.
    Property<std::string> QrImage{this, "QrImage"};
    /// While it is set, the layout shows only what belongs in the picture.
    Property<bool> Capturing{this, "Capturing"};
    Command ShareWxFriendCommand{this, "ShareWxFriendCommand", [this] { OnClickCaptureCommand(ShareScene::Friend); }};
    Command ShareWxCircleCommand{this, "ShareWxCircleCommand", [this] { OnClickCaptureCommand(ShareScene::Moments); }};
    Command ShareWxFavoriteCommand{this, "ShareWxFavoriteCommand",
                                   [this] { OnClickCaptureCommand(ShareScene::Favourites); }};

private:
    void OnStart() override;
    void OnShowStart() override;
    void On提醒体力不足(const push::提醒体力不足&);
    Routine LoadQr(std::string ticket);
    void OnClickCaptureCommand(ShareScene scene);

    PushHandler exhausted_{this, &视图_分享界面::On提醒体力不足};
};

/// Sends a picture of the screen to WeChat. Nothing in the game calls it; a layout may.
class CaptureScreen final : public Component {
public:
    void 截屏();
};

}  // namespace vesk
