#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/services/service.h"
#include "foundation/text/enum.h"

namespace vesk {

/// The apps that a picture can be shared to, by the share kit's numbers.
VESK_ENUM(SharePlatform, int32_t, WeChat = 22, WeChatMoments = 23, QQ = 24, WeChatFavorites = 37);
VESK_ENUM(ShareState, int32_t, Begin = 0, Success = 1, Fail = 2, Cancel = 3);

/// A social share kit: a menu of apps to share an image to. What the player does in the app is only what the kit tells.
class SocialShare : public Service<SocialShare> {
public:
    struct Result {
        int32_t request_id = 0;
        ShareState state = ShareState::Begin;
        SharePlatform platform = SharePlatform::WeChat;
        std::map<std::string, std::string> details;
    };
    using Handler = std::function<void(const Result&)>;

    /// The player's consent to the kit's privacy policy.
    virtual void SubmitPolicyGrant(bool /*granted*/) {}
    /// Offers the platforms for an image at a point of the screen; `handler` hears on later frames. False without a
    /// kit.
    virtual bool ShareImage(const std::filesystem::path& /*image*/, const std::vector<SharePlatform>& /*platforms*/,
                            float /*x*/, float /*y*/, Handler /*handler*/) {
        return false;
    }
};

}  // namespace vesk
