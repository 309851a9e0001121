// The few operations that records have.

#include "shared/model/avatars.h"
#include "shared/model/battles.h"
#include "shared/model/generals.h"
#include "shared/model/items.h"
#include "shared/model/land.h"

namespace vesk {
namespace {

/// FNV-1a, which unlike std::hash is the same in every build.
int32_t StableHash(std::string_view text) {
    // Unsigned, because the multiplication is meant to wrap at 32 bits. Empty text returns this
    // start value, which is -2128831035 once signed.
    uint32_t hash = 2166136261u;
    // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and would
    // flip the upper 24 bits too.
    for (const char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
    return static_cast<int32_t>(hash);
}

}  // namespace

// Only these four fields count; a change to another field leaves the hash as it was.
int32_t AnimalEntity::GetHash() const {
    return StableHash(Id.ToString()) ^ StableHash(NickName) ^ Level ^ (Active ? 1 : 0);
}

int32_t PropEntity::GetHash() const {
    constexpr int32_t kSalt = 0xFA;
    // With Amount 3, the last two terms give 3 ^ 250 = 249, which is then mixed into the hash of
    // the id.
    return StableHash(Id.ToString()) ^ Amount ^ kSalt;
}

std::string PropEntity::ToString() const {
    return DescribeFields(*this);
}

std::string records::BattleState::ToString() const {
    return DescribeFields(*this);
}

std::string Chess::ToString() const {
    return DescribeFields(*this);
}

std::string MmoClientItem::ToString() const {
    return DescribeFields(*this);
}

// Copies field by field. A member that is added to the info but not listed here silently keeps its
// default. The logged cell holds X and Y only, so LandVector() builds a full one and derives its
// region.
SLGBattleLogItemInfo SLGBattleLogItem::Info() const {
    return {.OwnerId = OwnerId,
            .OwnerName = OwnerName,
            .LandVector = LandVector.LandVector(),
            .FactionId = FactionId,
            .FactionShortName = FactionShortName,
            .PlayerAmount = PlayerAmount,
            .AnimalAmount = AnimalAmount,
            .LosePowerAmount = LosePowerAmount,
            .SoldierTotalAmount = SoldierTotalAmount,
            .SoldierEliminateAmount = SoldierEliminateAmount,
            .SoldierLoseAmount = SoldierLoseAmount,
            .SoldierHurtAmount = SoldierHurtAmount,
            .SoldierAliveAmount = SoldierAliveAmount,
            .GetGrain = GetGrain,
            .GetWood = GetWood};
}

SLGFormationLogInfo SLGFormationLogEntity::GetInfo() const {
    return {.Id = Id,
            .FormationAction = FormationAction,
            .Win = Win,
            .Title = Title,
            .Content = Content,
            .LandVector = LandVector.LandVector(),
            .CreatedAt = CreatedAt};
}

}  // namespace vesk
