#pragma once

#include "sandbox/feature.h"
#include "shared/meta/rows/activities.h"

// The task bar and the progress bar.

namespace vesk::sandbox {

struct Task {
    /// That of its activity, since a tap on the row and a call of the activity are the same request.
    uint8_t id;
    std::string title;
    std::string content;
    /// What a guide step finds the row by.
    std::string activity;
    Action tapped;
    /// Without one, the row has no drop button. It is off the bar when this runs.
    Action dropped = {};
};

/// Adds the row, or replaces the one with its id. It is sent again whenever the world is loaded.
void ShowTask(Player& player, Task task);
void RemoveTask(Player& player, uint8_t id);

/// An activity of the table has been called, by a tap on its row or in the list of activities.
inline Hook<Player&, const ActivityObject&> OnActivityJoined;

/// Sets what calling an activity does while it has no row. By default the hero walks to the activity's NPC.
void OnActivityCalled(const std::string& activity, std::function<void(Player&)> called);

/// `finished` runs if the bar runs to its end. Leaving the map breaks it off.
void RunProgressBar(Player& player, uint8_t seconds, const std::string& name, Action finished);

/// Gives what the table of task rewards has for this step of a group, and lists it in a gift notice.
void GiveTaskReward(Player& player, const std::string& group, int32_t step);

}  // namespace vesk::sandbox
