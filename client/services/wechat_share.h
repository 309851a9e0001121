#pragma once

#include <filesystem>

#include "client/services/service.h"
#include "foundation/text/enum.h"

namespace vesk {

VESK_ENUM(ShareScene, int32_t, Friend = 0, Moments = 1, Favourites = 2);

/// The sharing calls of the app's activity "com.brannox.game.pay.LoginMainActivity". Each is false if the chat app
/// did not take it; what the player does there is never told.
class WechatShare : public Service<WechatShare> {
public:
    struct Page {
        std::string url, title, description;
    };

    virtual bool WeixinShare(const Page&, ShareScene) { return false; }
    virtual bool WeixinShareImage(const std::filesystem::path& /*image*/, ShareScene) { return false; }
};

}  // namespace vesk
