#pragma once

#include <array>
#include <map>

#include "sandbox/feature.h"
#include "sandbox/features/strength.h"
#include "shared/meta/rows/generals.h"
#include "shared/protocol/messages/generals.h"

// The generals that a character owns, with their teams and skins. Change one, then send what the client shows of it.

namespace vesk::sandbox {

struct OwnedGeneral {
    ObjectId id = NewId();
    int16_t type = 0;
    /// Empty for the type's own name.
    std::string name;
    int32_t level = 1;
    int64_t experience = 0;
    uint8_t star = 0;
    AnimalQualityTypeCode quality{};
    /// Fights in battle; at most one general does.
    bool active = false;
    /// Walks behind the hero; at most one general does.
    bool follow = false;
    /// The levels of training, in the order of their keys: health, speed, damage, physical and magic immunity.
    std::array<uint8_t, 5> training{};
    /// The model of the skin in use; 0 for the general's own.
    int16_t skin_model = 0;
    std::vector<ByteItem> random_spells;
    /// The formations (AnimalTeamTypeCode) that it belongs to.
    std::vector<uint8_t> formations;
    /// The level of the plain equipment on each part, from 武器 to 靴子.
    std::array<uint8_t, 5> parts{1, 1, 1, 1, 1};
    /// The divine weapon and artifact worn on each part, by item id; 0 for none.
    std::array<int16_t, 5> weapons{}, artifacts{};
    /// What those have made of their gains. Not saved, as the bag's pieces keep theirs only for the run.
    WornGains weapon_gains{}, artifact_gains{};

    /// Null if the table has lost the type.
    MetaRow<AnimalObject> Type() const { return MetaTable<AnimalObject>::ById(type); }
    std::string Name() const;
    /// Its own model, or the skin's; null if the tables lack both.
    MetaRow<ModelObject> Model() const;
    /// What its level, star, training and worn pieces make of it.
    Strength Reckoned() const;
    CreatureAttribute Attributes() const { return Reckoned().attributes; }
    int32_t Power() const { return Reckoned().power; }
    int64_t ExperienceToNextLevel() const;
    /// The fragments that the next star takes; 0 at the top.
    int32_t FragmentsForNextStar() const;
    /// The item of its fragments, named after it; 0 if the item table has none.
    int16_t FragmentItem() const;
    /// As the client reads it, in lists and as a detail.
    AnimalEntity Record(Player& owner) const;
};

/// The ten positions of a team, by TeamPositionCode 1 to 10; an empty id for a free one.
using TeamPositions = std::array<ObjectId, 10>;

struct Roster {
    static constexpr auto kSavedAs = "generals";
    std::vector<OwnedGeneral> generals;
    /// The skins owned, by item id.
    std::vector<int16_t> skins;
    /// By TeamTypeCode, 1 to 5.
    std::map<uint8_t, TeamPositions> teams;
    /// The team that the team screen shows, and the one that tasks use.
    uint8_t shown_team = 1, task_team = 1;
    /// The general of the last detail asked for. The requests that name no general mean this one. Not saved.
    ObjectId shown;

    /// A new character starts with four companions, the first set to fight.
    explicit Roster(const Player& player);
    Roster() = default;
};

Roster& RosterOf(Player& player);
/// Null if the player does not own it.
OwnedGeneral* FindGeneral(Player& player, const ObjectId& id);
/// These two refuse if there is none.
OwnedGeneral& GeneralOf(Player& player, const ObjectId& id);
/// The general of the last detail that the client asked for (request 121).
OwnedGeneral& ShownGeneral(Player& player);

/// Adds one of this type at level 1, star 0 and its own quality, and tells the generals screen (push 124). Refuses an
/// unknown or disabled type.
OwnedGeneral& AddGeneral(Player& player, int16_t type);
/// Takes it out of the roster, its formations and its teams, and tells the client (push 123).
void RemoveGeneral(Player& player, const ObjectId& id);

/// Pushes that the generals screen reads.
void SendGeneralList(Player& player);
/// The detail (121), then the formations it belongs to (1209).
void SendGeneralDetail(Player& player, const OwnedGeneral& general);
void SendGeneralEquipment(Player& player, const OwnedGeneral& general);
/// After a change to what it wears: its detail and the list, with what the change made of it, and the character's
/// record if it fights, whose total power counts it.
void SendGeneralStrength(Player& player, const OwnedGeneral& general);

/// The one set to fight, or null.
OwnedGeneral* ActiveGeneral(Player& player);
/// The one set to follow, or null.
OwnedGeneral* FollowingGeneral(Player& player);
/// Sets the flag on this one and clears it on the others; pushes 125 and the HUD's portrait.
void SetActive(Player& player, OwnedGeneral& general, bool active);
/// The same for following; pushes 135 and the hero with its follower again.
void SetFollow(Player& player, OwnedGeneral& general, bool follow);

/// Adds experience, levels it up as far as that goes, and sends its detail.
void GiveGeneralExperience(Player& player, OwnedGeneral& general, int64_t amount);

/// Raised after a general's level, star, look or flags have changed, for the features that show it elsewhere.
inline Hook<Player&, const OwnedGeneral&> OnGeneralChanged;
/// Raised after a general's equipment list was asked for and sent, for the screens that show more of it.
inline Hook<Player&, const OwnedGeneral&> OnEquipmentListed;

}  // namespace vesk::sandbox
