#include "sandbox/features/battle/medicines.h"

#include "foundation/text/parse.h"
#include "shared/meta/rows/items.h"

namespace vesk::sandbox {
namespace {

struct Pouch {
    std::map<int16_t, int32_t> amounts{{1, 12}, {2, 8}, {3, 5}, {5, 3}, {10, 1}};
};

void SendMedicines(Player& player, uint8_t) {
    List rows;
    for (const auto& [id, amount] : player.State<Pouch>().amounts) {
        if (amount > 0) rows.push_back(ParameterTable{{1, ObjectId::FromNumber(id)}, {2, id}, {3, amount}});
    }
    player.Respond(OperationCode::LoadBattleProps, {{1, rows}});
}

/// The number in "恢复200点气血", where `what` is "点气血".
int32_t AmountIn(std::string_view description, std::string_view what) {
    const size_t end = description.find(what);
    if (end == std::string_view::npos) return 0;
    const std::string_view before = description.substr(0, end);
    return Parse<int32_t>(before.substr(before.find_last_not_of("0123456789") + 1)).value_or(0);
}

const Feature medicines([] { OnRequest(OperationCode::LoadBattleProps, SendMedicines); });

}  // namespace

std::optional<Remedy> RemedyOf(Player& player, int16_t item_id, int32_t promised) {
    const auto item = MetaTable<PropObject>::ById(item_id);
    if (!item || !item->SupportBattle || player.State<Pouch>().amounts[item_id] <= promised) return std::nullopt;
    return Remedy{item_id, item->Name, AmountIn(item->Desc, "点气血"), AmountIn(item->Desc, "点法力"),
                  Contains(item->Desc, "救起")};
}

void UseUpMedicine(Player& player, int16_t item_id) {
    --player.State<Pouch>().amounts[item_id];
}

}  // namespace vesk::sandbox
