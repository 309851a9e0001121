#pragma once

#include <nlohmann/json.hpp>

#include "client/platform/stand_ins/stand_in.h"
#include "client/services/ladder_cloud.h"

namespace vesk {

/// Keeps the developer services in one file of the data directory: the demo accounts, the boards, the table
/// "app_config" and the achievements reached. A file that is missing or unreadable starts again from the sample.
/// Each sign-in takes the next of its demo accounts, and a statistic adds what it is given.
class LadderCloudStandIn final : public LadderCloud, public StandIn {
public:
    static constexpr const char* kFile = "ladder_cloud.json";

    void Start(const Config& config) override;
    std::optional<CloudUser> CachedUser() const override;
    void SignIn(std::function<void(const CloudUser&)> done, PlatformSignIn::Failure failed) override;
    void SignOut() override;
    void FetchProfile(std::function<void(const PlatformProfile&)> done, PlatformSignIn::Failure failed) override;
    void ReadAroundUser(const LeaderboardQuery& query, const CloudUser& user,
                        std::function<void(const std::vector<LeaderboardEntry>&)> done, Failure failed) override;
    void UpdateStatistics(const CloudUser& user, const std::vector<std::pair<std::string, int64_t>>& statistics,
                          std::function<void()> done, Failure failed) override;
    void QueryFirst(const std::string& table, const std::string& column, const std::string& value,
                    std::function<void(const std::optional<std::map<std::string, std::string>>&)> done,
                    Failure failed) override;
    void UseProductionCloudFunctions() override { Record("UseProductionCloudFunctions"); }
    void RegisterAchievementCallback(std::function<void(const AchievementEvent&)> callback) override;
    void InitAchievements() override;
    void ShowAchievementToasts() override { Record("ShowAchievementToasts"); }
    void Reach(const std::string& achievement) override;
    bool ShowAchievementPage() override;

    /// The achievements that the signed-in user has reached.
    std::vector<std::string> Reached() const;

private:
    nlohmann::json& Data() const;
    bool Save() const;
    std::optional<CloudUser> UserNamed(const std::string& username) const;

    mutable nlohmann::json data_;
    std::function<void(const AchievementEvent&)> achievements_;
};

}  // namespace vesk
