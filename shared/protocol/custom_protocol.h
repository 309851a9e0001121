#pragma once

#include <cstdint>

#include "foundation/wire/bytes.h"
#include "shared/model/value_types.h"

/// The payloads that have a fixed layout. Integers are little-endian, but the floats here are big-endian.
/// A reader throws a WireError if its payload is too short, and checks nothing else.
namespace vesk::CustomProtocol {

/// What the device's clock showed at 1970-01-01 00:00:00 UTC.
DateTime StartTime();
/// Whole seconds from StartTime on the wall clock, so summer time plays no part. It stops at the ends of its range.
int32_t ToSeconds(DateTime time);
DateTime FromSeconds(int32_t seconds);

void Write(WireWriter& out, const Vector& vector);
void Write(WireWriter& out, const BoundingBox& box);
void Write(WireWriter& out, const BattleUnitId& seat);
void Write(WireWriter& out, const ObjectId& id);
void Write(WireWriter& out, const DateTime& time);
void Write(WireWriter& out, const IntItem& item);
void Write(WireWriter& out, const ByteItem& item);
void Write(WireWriter& out, const IntIntItem& item);
void Write(WireWriter& out, const PropRequirementItem& item);
void Write(WireWriter& out, const LandVector& cell);
void Write(WireWriter& out, const LandRegion& region);

Vector ReadVector(WireReader& in);
BoundingBox ReadBoundingBox(WireReader& in);
BattleUnitId ReadBattleUnitId(WireReader& in);
/// Takes all that is left, which must be twelve bytes.
ObjectId ReadObjectId(WireReader& in);
DateTime ReadDateTime(WireReader& in);
IntItem ReadIntItem(WireReader& in);
ByteItem ReadByteItem(WireReader& in);
IntIntItem ReadIntIntItem(WireReader& in);
PropRequirementItem ReadPropRequirementItem(WireReader& in);
LandVector ReadLandVector(WireReader& in);
LandRegion ReadLandRegion(WireReader& in);

}  // namespace vesk::CustomProtocol
