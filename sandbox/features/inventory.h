#pragma once

#include "sandbox/feature.h"
#include "sandbox/features/strength.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/items.h"

// What a character owns. `GiveItem` adds to it; what does not fit waits in the temporary bag.

namespace vesk::sandbox {

/// What one slot holds.
struct Stack {
    int16_t type = 0;
    int32_t amount = 0;
    bool bound = false;
    /// New in each run of the sandbox.
    ObjectId id = NewId();

    const PropObject& Meta() const;
    /// As an element of an item list.
    BagItemRow Row() const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Stack, type, amount, bound)
};

/// A copy of what is in the bag itself.
std::vector<Stack> ItemsOf(Player& player);
int32_t CountItems(Player& player, int16_t type);

// These three refuse if the bag lacks it.
Stack ItemOf(Player& player, const ObjectId& id);
void TakeItem(Player& player, const ObjectId& id, int32_t amount = 1);
/// From as many stacks as it takes.
void TakeItems(Player& player, int16_t type, int32_t amount = 1);

/// Gives the items (id and amount) and lists them in the pop-up of obtained items.
void Reward(Player& player, const std::vector<IntIntItem>& items);

/// Describes a divine weapon or artifact that is worn, for the item dialog: its gains, and "卸下" as its only entry.
void DescribeWorn(Player& player, int16_t type, const std::optional<PieceGains>& gains);
/// Sets what "使用" does for the items of this kind. They are used up unless `use` refuses.
void OnUseItem(PropKind kind, std::function<void(Player&, const PropObject&, const ItemChoice&)> use);

}  // namespace vesk::sandbox
