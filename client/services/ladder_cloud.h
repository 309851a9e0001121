#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/services/platform_sign_in.h"
#include "client/services/service.h"

namespace vesk {

/// A user of the game platform's developer services.
struct CloudUser {
    std::string username;
    /// Custom keys, such as "nickname".
    std::map<std::string, std::string> keys;

    std::string Key(const std::string& name) const {
        const auto found = keys.find(name);
        return found == keys.end() ? "" : found->second;
    }
};

/// A row of a leaderboard.
struct LeaderboardEntry {
    /// From 0.
    int64_t rank = 0;
    double value = 0;
    CloudUser user;
    std::string statistic;
};

/// The game platform's developer services for the ladder mini-app: accounts, leaderboards and their statistics, a
/// storage table, and achievements. A call that takes two callbacks ends in one of them, on a later frame.
class LadderCloud : public Service<LadderCloud> {
public:
    using Failure = std::function<void(const std::string& message)>;

    struct Config {
        std::string client_id, client_token, server;
        bool mainland = true;
        /// Analytics.
        std::string channel, version;
        bool collect_advertiser_id = true;
    };
    struct LeaderboardQuery {
        std::string statistic, member_class;
        int32_t skip = 0, limit = 10;
        std::vector<std::string> user_keys;
    };
    /// What the achievements tell their callback.
    struct AchievementEvent {
        enum Kind { kStarted, kStartFailed, kStatusChanged } kind = kStarted;
        std::string error;
        /// The achievement whose status changed; empty if none.
        std::string achievement;
    };

    virtual void Start(const Config&) {}
    /// Signed in in this run or an earlier one.
    virtual std::optional<CloudUser> CachedUser() const { return std::nullopt; }
    /// With the platform's account; the platform asks the player in its own dialogs.
    virtual void SignIn(std::function<void(const CloudUser&)> /*done*/, PlatformSignIn::Failure failed) { failed({}); }
    virtual void SignOut() {}
    /// The platform profile of the signed-in user, for its union id.
    virtual void FetchProfile(std::function<void(const PlatformProfile&)> /*done*/, PlatformSignIn::Failure failed) {
        failed({});
    }

    /// The board's rows around `user`, in the current version.
    virtual void ReadAroundUser(const LeaderboardQuery&, const CloudUser& /*user*/,
                                std::function<void(const std::vector<LeaderboardEntry>&)> /*done*/, Failure failed) {
        failed("unavailable");
    }
    /// Adds to each statistic by the rule that the platform keeps for it; it does not force an overwrite.
    virtual void UpdateStatistics(const CloudUser& /*user*/, const std::vector<std::pair<std::string, int64_t>>&,
                                  std::function<void()> /*done*/, Failure failed) {
        failed("unavailable");
    }
    /// The first row of a storage table whose `column` is `value`; nothing if there is none.
    virtual void QueryFirst(const std::string& /*table*/, const std::string& /*column*/, const std::string& /*value*/,
                            std::function<void(const std::optional<std::map<std::string, std::string>>&)> /*done*/,
                            Failure failed) {
        failed("unavailable");
    }
    /// Switches its cloud functions to the production environment.
    virtual void UseProductionCloudFunctions() {}

    virtual void RegisterAchievementCallback(std::function<void(const AchievementEvent&)>) {}
    virtual void InitAchievements() {}
    virtual void ShowAchievementToasts() {}
    virtual void Reach(const std::string& /*achievement*/) {}
    /// False if it could not open.
    virtual bool ShowAchievementPage() { return false; }
};

}  // namespace vesk
