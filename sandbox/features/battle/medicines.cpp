/*
 * Lists the stacks in the bag that can be used in battle, and reads from an item's description
 * what it restores. Nothing is taken from the bag here: the order that uses a remedy does that.
 */
#include "sandbox/features/battle/medicines.h"

#include "foundation/text/parse.h"
#include "sandbox/features/inventory.h"
#include "shared/protocol/messages/battle.h"

namespace vesk::sandbox {
namespace {

void SendMedicines(Player& player) {
    response::LoadBattleProps response;
    for (const Stack& stack : ItemsOf(player)) {
        if (stack.Meta().SupportBattle)
            response.Props.push_back({.Id = stack.id, .PropId = stack.type, .Amount = stack.amount});
    }
    player.Respond(response);
}

/// The number in "恢复200点气血", where `what` is "点气血".
int32_t AmountIn(std::string_view description, std::string_view what) {
    const size_t end = description.find(what);
    if (end == std::string_view::npos) return 0;
    const std::string_view before = description.substr(0, end);
    // For "恢复200点气血" the text before the unit is "恢复200", and what follows its last non-digit is
    // "200". Without digits there the result is 0.
    return Parse<int32_t>(before.substr(before.find_last_not_of("0123456789") + 1)).value_or(0);
}

const Feature medicines([] {
    OnRequest([](Player& player, const request::LoadBattleProps&) { SendMedicines(player); });
});

}  // namespace

std::optional<Remedy> RemedyOf(Player& player, int16_t item_id, int32_t promised) {
    const auto item = MetaTable<PropObject>::ById(item_id);
    // Holding 2 with 1 promised passes; holding 1 with 1 promised doesn't.
    if (!item || !item->SupportBattle || CountItems(player, item_id) <= promised) return std::nullopt;
    return Remedy{item_id, item->Name, AmountIn(item->Desc, "点气血"), AmountIn(item->Desc, "点法力"),
                  Contains(item->Desc, "救起")};
}

}  // namespace vesk::sandbox
