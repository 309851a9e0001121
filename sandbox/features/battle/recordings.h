#pragma once

#include "sandbox/features/battle/field.h"
#include "shared/protocol/messages/battle.h"

// Battles that a player only looks at: one that is going on, or the replay of one that is over.

namespace vesk::sandbox {

struct Recording {
    std::string description;
    /// For each round, the units as it starts and its records.
    std::vector<List> units = {}, records = {};

    /// Plays the field's next round, keeps it, and gives its records.
    List PlayRound(Field& field, const Orders& orders = {});
};

/// Lets the fighters fight it out among themselves.
Recording FightOut(std::string description, Field field);

/// Shows it round by round, as if it were being fought now; over the battle server's connection when `over_siege`.
void Watch(Player& player, Recording recording, bool over_siege = false);
void Replay(Player& player, const Recording& recording, bool over_siege = false);
/// For a list of finished battles: the id with which a client asks for the replay.
ObjectId KeepReplay(Recording recording);
/// The recording as text, to be saved with what tells of it; empty for one too long to send.
std::string SavedRecording(const Recording& recording);
/// Null for a text that holds no recording whole.
std::optional<Recording> RestoredRecording(std::string_view saved);

void PushRoundStage(Player& player, int round, RoundStageTypeCode stage, uint8_t seconds = 0);
/// The client has played the round that it was sent.
inline Hook<Player&> OnVideoDone;

}  // namespace vesk::sandbox
