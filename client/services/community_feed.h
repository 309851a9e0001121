#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/services/service.h"

namespace vesk {

/// The game platform's community feed, which opens over the game in the platform's default orientation.
class CommunityFeed : public Service<CommunityFeed> {
public:
    enum Event : int32_t {
        kPublished = 10000,
        kNotificationCount = 20000,  ///< the message is the number of unread ones
        kOpened = 30000,
        kClosed = 30100,
        kSceneEntered = 70000,
    };
    /// The orientations that it opens in.
    enum Orientation : int32_t { kDefault = -1, kLandscape = 0, kPortrait = 1 };
    using Callback = std::function<void(int32_t event, const std::string& message)>;

    virtual void Init(const std::string& /*client_id*/, Callback) {}
    virtual void Open() {}
    virtual void OpenIn(Orientation /*orientation*/) {}
    virtual void OpenScene(const std::string& /*scene_id*/) {}
    /// Offers a post of pictures with a text, which the player sends in the feed's own page. False if it can't.
    virtual bool Publish(Orientation /*orientation*/, const std::vector<std::filesystem::path>& /*images*/,
                         const std::string& /*text*/) {
        return false;
    }
    virtual void FetchNotificationCount() {}
    virtual void Close() {}
    /// Once the player has agreed in a window with these texts.
    virtual void CloseAfterAsking(const std::string& /*title*/, const std::string& /*content*/) {}
};

}  // namespace vesk
