// The battle manager's keeping of who sits where.

#include "client/battle/flow/battle_manager.h"
#include "client/battle/units/unit_binder.h"
#include "client/world/avatars/mmo_item_view_model.h"

namespace vesk {
namespace {

// Compares the shown object's place with its seat exactly, so the slightest offset counts. A unit
// without a binder has no object to measure and passes as being in place.
bool HasStrayed(const BattleItemViewModel& unit) {
    if (!unit.Binder) return false;
    const Vec3 home = unit.Seat->OriginalPosition(), place = unit.Binder->Object().LocalPosition;
    if (place == home) return false;
    const auto text = [](Vec3 at) { return Format("({0}, {1}, {2})", at.x, at.y, at.z); };
    LogDebug("position is not same {0},{1},{2}", unit.MmoName, text(home), text(place));
    return true;
}

}  // namespace

std::shared_ptr<BattleItemViewModel> BattleManager::FindUnit(BattleUnitId id) const {
    return BattleItemViewModelList.Find([id](const BattleItemViewModel& unit) { return unit.BattleUnitId == id; });
}

CombatSeat* BattleManager::GetSeat(const BattleClientUnitSnapshot& snapshot) {
    // The seat depends on HeroCamp, so the same snapshot can map to another seat once the camp
    // changes.
    return BattlePosition::Instance->SeatOf(snapshot.Id, HeroCamp);
}

float BattleManager::FacingOf(const BattleItemViewModel& unit) const {
    // RotationFix is in the same unit as the angles: a hero's unit at 315 with a fix of -15 stands
    // at 300.
    return (unit.BattleUnitId.Camp == HeroCamp ? rightAngle : leftAngle) + static_cast<float>(unit.Meta->RotationFix);
}

void BattleManager::ParseSnapShot(const std::vector<ParameterTable>& tables) {
    Snapshots.clear();
    for (const ParameterTable& table : tables) {
        if (auto snapshot = MessageContract::ReadWhole<BattleClientUnitSnapshot>(table)) {
            Snapshots.push_back(std::move(*snapshot));
        } else {
            // One bad table costs only its own unit; the rest are still kept.
            LogWarning("a battle unit is skipped: {0}", table);
        }
    }
}

void BattleManager::ResetAllModels() {
    // Runs parallel to Snapshots, with null where a snapshot has no seat. The nulls must stay,
    // because the loop below pairs the two by index.
    std::vector<CombatSeat*> seats;
    std::ranges::transform(Snapshots, std::back_inserter(seats), GetSeat);
    BattleItemViewModelList.RemoveIf([&](const BattleItemViewModel& unit) {
        // A unit goes when its seat is no longer named or when it has strayed. In the second case
        // its seat is still listed, so the loop below builds it anew in the right place.
        return std::ranges::count(seats, unit.Seat.Get()) == 0 || HasStrayed(unit);
    });
    for (size_t i = 0; i < seats.size(); ++i) {
        if (seats[i]) AddBattleUnit(Snapshots[i], *seats[i]);
    }
}

void BattleManager::AddBattleUnit(const BattleClientUnitSnapshot& snapshot, CombatSeat& seat) {
    // Stays false until the unit is complete, and also when the model's row is missing and the
    // method gives up.
    seat.IsModelLoaded = false;
    const MetaRow<ModelObject> meta = MetaTable<ModelObject>::ById(snapshot.ModelTypeId);
    if (!meta) return LogError("未找到模型Meta: {0}", snapshot.ModelTypeId);

    auto unit = BattleItemViewModelList.Find([&](const BattleItemViewModel& seated) { return seated.Seat == &seat; });
    // A unit is kept if its seat and model are unchanged. With another model it is removed and the
    // pointer emptied, so that a new one is built below.
    if (unit && unit->Meta->Id != meta->Id) BattleItemViewModelList.Remove(*std::exchange(unit, nullptr));
    const bool is_new = !unit;
    if (is_new) {
        unit = std::make_shared<BattleItemViewModel>(snapshot.Id, meta->Id, snapshot.HpMax, snapshot.MpMax,
                                                     seat.OriginalPosition(), snapshot.BottomEffectType,
                                                     snapshot.WeaponEffectType, snapshot.Title);
    }
    unit->MmoName = snapshot.Name;
    unit->SetHp(snapshot.Hp);
    unit->SetMp(snapshot.Mp);
    unit->Seat = seat;
    unit->SetBuffs(snapshot.Buffs);
    // The target must be set before ResetPosition is called.
    unit->TeleportPosition = seat.OriginalPosition();
    unit->Star = snapshot.Star;
    unit->Stage = snapshot.Stage;
    unit->ResetPosition();
    unit->NameColor = MmoItemViewModel::ColorOfStage(snapshot.Stage);
    unit->Angle = FacingOf(*unit);
    // Added only now, so that whoever watches the list meets a unit that already has its seat,
    // values and angle.
    if (is_new) BattleItemViewModelList.Add(unit);
    seat.IsModelLoaded = true;
}

void BattleManager::RemoveBattleUnit(BattleItemViewModel& unit, float delay) {
    // The closure shares ownership, so the unit stays alive until a delayed removal has run.
    const auto remove = [this, leaving = Share(unit)] { BattleItemViewModelList.Remove(*leaving); };
    if (delay <= 0) return remove();
    // Marks the unit at once, so that HeroCampWon no longer counts it while it is still shown.
    unit.IsLeaving = true;
    After(delay, remove);
}

}  // namespace vesk
