#pragma once

#include "client/platform/stand_ins/stand_in.h"
#include "client/services/adverts.h"
#include "client/services/social_share.h"
#include "client/ui/screen.h"

// The stand-ins for the advert network and the share kit.

namespace vesk {

/// The page that stands in for an advert: it counts a few seconds, after which it can be watched to its end, and it
/// can be closed at any time.
class 视图_广告演示 final : public BaseViewModel<视图_广告演示> {
public:
    Property<std::string> Slot{this, "Slot"};
    Property<int32_t> Second{this, "Second"};
    Property<bool> CanFinish{this, "CanFinish"};
    Property<std::string> SecondText{this, "SecondText"};
    Action 看完{this, "看完", &视图_广告演示::Finish};
    Action 关闭{this, "关闭", &视图_广告演示::Close};

    static constexpr int32_t kSeconds = 3;

    void Open(std::string slot, RewardedAdverts::ShowListener listener);

private:
    void Finish();
    void Close();
    Routine Countdown();

    RewardedAdverts::ShowListener listener_;
    RoutineHandle countdown_;
};

/// Loads at once, unless it is failing, and shows its page. It says that an advert was watched only when its page
/// was watched to the end, and then, as a real network does, tells the game server so itself, for the user id of the
/// load: the server's reward stands on that call, not on what the client reports.
class AdvertStandIn final : public RewardedAdverts, public StandIn {
public:
    bool Load(const Request& request, LoadListener listener) override;
    bool Show(int32_t scene, ShowListener listener) override;

private:
    void TellGameServer(const std::string& slot, const std::string& user);

    std::string slot_, user_;
};

/// Offers no app: every share is cancelled.
class SocialShareStandIn final : public SocialShare, public StandIn {
public:
    void SubmitPolicyGrant(bool granted) override;
    bool ShareImage(const std::filesystem::path& image, const std::vector<SharePlatform>& platforms, float x, float y,
                    Handler handler) override;
};

}  // namespace vesk
