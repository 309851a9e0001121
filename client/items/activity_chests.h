#pragma once

#include <array>

#include "client/ui/screen.h"
#include "shared/protocol/messages/activities.h"

namespace vesk {

/// The state of one reward of the activity score.
VESK_ENUM(AwardCode, uint8_t, 未满足 = 0, 可领取 = 1, 已领取 = 2);

/// One of the five rewards of the activity score, as a chest on a bar.
struct ActivityChestRow : Bindable {
    uint8_t Index = 0;
    Property<uint8_t> Limit{this, "Limit"};
    Property<AwardCode> Status{this, "Status"};
    /// What the chest says beneath it: its score, or that it is taken.
    Property<std::string> Tag{this, "Tag"};
    Property<bool> Claimable{this, "Claimable"};
    Property<bool> Claimed{this, "Claimed"};
    Command ClickCommand{this, "ClickCommand"};
};

/// The five rewards that an activity score unlocks at its thresholds, each claimed by hand. The server decides a claim
/// and answers with a new list; a chest is sent whatever its state.
class ActivityChests final : public ScreenPart {
public:
    static constexpr uint8_t Award1Limit = 30, Award2Limit = 60, Award3Limit = 90, Award4Limit = 120, Award5Limit = 150;
    static constexpr std::array<uint8_t, 5> kLimits{Award1Limit, Award2Limit, Award3Limit, Award4Limit, Award5Limit};

    explicit ActivityChests(ScreenBase& screen);

    Property<AwardCode> Reward1Status{this, "Reward1Status"}, Reward2Status{this, "Reward2Status"},
        Reward3Status{this, "Reward3Status"}, Reward4Status{this, "Reward4Status"},
        Reward5Status{this, "Reward5Status"};
    Command Reward1Click{this, "Reward1Click"}, Reward2Click{this, "Reward2Click"}, Reward3Click{this, "Reward3Click"},
        Reward4Click{this, "Reward4Click"}, Reward5Click{this, "Reward5Click"};
    ObservableList<ActivityChestRow> Chests{this, "Chests"};

    /// The states for a score and the five claimed flags: up to the first threshold that the score misses, each
    /// reward is claimed or claimable; the rest are out of reach whatever their flags say.
    static std::array<AwardCode, 5> StatusesOf(uint8_t score, const std::array<bool, 5>& claimed);
    void Show(const std::array<AwardCode, 5>& statuses);
    /// Sends the claim of reward 1 to 5.
    static void OnClickReward(uint8_t index);

private:
    std::array<Property<AwardCode>*, 5> Statuses() {
        return {&Reward1Status, &Reward2Status, &Reward3Status, &Reward4Status, &Reward5Status};
    }
};

}  // namespace vesk
