#pragma once

#include <string>

#include "sandbox/feature.h"
#include "shared/model/avatars.h"

// Where everyone is, and who sees whom.

namespace vesk::sandbox {

inline constexpr uint8_t kHomeMap = 18;

struct Place {
    uint8_t map_id = 0;
    Vector position;
};

Place PlaceOf(Player& player);
/// Puts the hero there at once.
void Transport(Player& player, const Place& place);
/// Has the hero walk there, through as many teleporters as it takes. Reaching a `target` raises `OnReachedTarget`.
void Lead(Player& player, const Place& place, const ObjectId& target = {});

/// The client shows a map: after each load of the world, and after each teleport.
inline Hook<Player&> OnMapEntered;
/// The hero has walked up to an avatar.
inline Hook<Player&, const ObjectId&> OnReachedTarget;

/// How a character appears on the map. After a change, call `RefreshAvatar`.
struct Look {
    static constexpr auto kSavedAs = "look";
    /// A skin's model; 0 for that of the class.
    int16_t model_id = 0;
    std::string title;
    uint8_t stage = 0;
    bool leads_team = false;
    bool in_battle = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Look, model_id, title, stage)
};

MmoClientItem AvatarOf(Player& player);
void RefreshAvatar(Player& player);
/// Who walks behind the hero, such as a general set to follow. After a change, call `RefreshFollowers`.
inline Hook<Player&, std::vector<MmoClientItem>&> OnListFollowers;
/// Sends the hero again with its followers, to the player and to those who see it.
void RefreshFollowers(Player& player);
/// A speech bubble over the hero, for all on the map.
void Say(Player& player, const std::string& words);

/// Sends all that stands on the player's map, as a client needs after a map change or a battle.
void ResendAvatars(Player& viewer);
/// Raised by `ResendAvatars`, with the map's id, for the features that have avatars of their own to show.
inline Hook<Player&, uint8_t> OnAvatarsWanted;
void ShowAvatar(Player& viewer, const MmoClientItem& avatar, const Place& place);
/// The players whose clients show this map.
std::vector<Player*> PlayersOn(uint8_t map_id);

}  // namespace vesk::sandbox
