#pragma once

#include <functional>
#include <string>

#include "client/services/service.h"

namespace vesk {

/// Rewarded video adverts of an advert network. The network loads one for a slot, shows it when asked, and tells
/// what became of it; it never decides a reward, which is the game server's.
class RewardedAdverts : public Service<RewardedAdverts> {
public:
    struct Request {
        std::string slot_id;
        int32_t width = 1080, height = 1920;
        std::string reward_name = "金币";
        int32_t reward_amount = 3;
        std::string user_id;
        /// The device's unique identifier.
        std::string media_extra;
        bool express = true;
    };
    /// What the network reports of a load.
    struct LoadListener {
        std::function<void(int32_t code, const std::string& message)> failed;
        /// Ready to be shown.
        std::function<void()> cached;
    };
    /// What it reports of the advert shown. `completed` names the slot of the network that filled it.
    struct ShowListener {
        std::function<void(const std::string& network, double ecpm, const std::string& slot)> shown;
        std::function<void()> closed;
        std::function<void(const std::string& rid)> completed;
        std::function<void(int32_t code, const std::string& message)> failed;
    };
    /// The placement for rewards at the end of a game.
    static constexpr int32_t kGameEndScene = 10;

    /// False if there is no network, and nothing is heard.
    virtual bool Load(const Request& /*request*/, LoadListener /*listener*/) { return false; }
    /// Shows the advert that was loaded last.
    virtual bool Show(int32_t /*scene*/, ShowListener /*listener*/) { return false; }
};

/// An advert has been watched to its end. The advert privileges hear it.
struct AdvertCompletedMessage {
    std::string rid;
};

}  // namespace vesk
