/*
 * Turns small value types into bytes and back, each through a Write overload and a reader that
 * must agree on order and widths. Only the fields themselves are written, so a change to one side
 * alone misreads what follows. Date-times travel as seconds from the origin that StartTime keeps.
 */
#include "shared/protocol/custom_protocol.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>

namespace vesk::CustomProtocol {
namespace {

void WriteBigEndian(WireWriter& out, float number) {
    // The writer puts the low byte first, so swapping beforehand sends the high byte first: 1.0f
    // is 0x3F800000, swapped 0x0000803F, and travels as 3F 80 00 00.
    out.Write(__builtin_bswap32(std::bit_cast<uint32_t>(number)));
}

float ReadBigEndian(WireReader& in) {
    return std::bit_cast<float>(__builtin_bswap32(in.Read<uint32_t>()));
}

}  // namespace

DateTime StartTime() {
    // Worked out once, on the first call, so that later conversions keep the same origin even if
    // the time zone changes.
    static const DateTime start = DateTime::Local({});
    return start;
}

int32_t ToSeconds(DateTime time) {
    using Limits = std::numeric_limits<int32_t>;
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(time - StartTime()).count();
    // Clamped while still 64 bits wide, as narrowing first would wrap: 3,000,000,000 gives
    // 2,147,483,647, not a negative number.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, Limits::min(), Limits::max()));
}

DateTime FromSeconds(int32_t seconds) {
    return StartTime() + std::chrono::seconds(seconds);
}

void Write(WireWriter& out, const Vector& vector) {
    for (const float component : {vector.X, vector.Y, vector.Z}) WriteBigEndian(out, component);
}

Vector ReadVector(WireReader& in) {
    // Braces evaluate their elements from left to right, which fixes the order X, Y, Z; the
    // arguments of a plain call have no such order.
    return {ReadBigEndian(in), ReadBigEndian(in), ReadBigEndian(in)};
}

void Write(WireWriter& out, const BoundingBox& box) {
    Write(out, box.Min);
    Write(out, box.Max);
}

BoundingBox ReadBoundingBox(WireReader& in) {
    // Min comes first on the wire but Max comes first in the initializer, so min has to be read
    // beforehand.
    const Vector min = ReadVector(in);
    return {.Max = ReadVector(in), .Min = min};
}

void Write(WireWriter& out, const BattleUnitId& seat) {
    out.Write(seat.ToByte());
}

BattleUnitId ReadBattleUnitId(WireReader& in) {
    return BattleUnitId::FromByte(in.Read<uint8_t>());
}

void Write(WireWriter& out, const ObjectId& id) {
    out.WriteBytes(id.ToByteArray());
}

ObjectId ReadObjectId(WireReader& in) {
    // With no length of its own, an id can only be the last thing in its payload.
    return ObjectId(in.ReadBytes(in.Remaining()));
}

void Write(WireWriter& out, const DateTime& time) {
    out.Write(ToSeconds(time));
}

DateTime ReadDateTime(WireReader& in) {
    return FromSeconds(in.Read<int32_t>());
}

void Write(WireWriter& out, const IntItem& item) {
    out.Write(item.Id);
    out.Write(item.V);
}

IntItem ReadIntItem(WireReader& in) {
    return {in.Read<uint8_t>(), in.Read<int32_t>()};
}

void Write(WireWriter& out, const ByteItem& item) {
    out.Write(item.Id);
    out.Write(item.V);
}

ByteItem ReadByteItem(WireReader& in) {
    return {in.Read<uint8_t>(), in.Read<uint8_t>()};
}

void Write(WireWriter& out, const IntIntItem& item) {
    out.Write(item.Id);
    out.Write(item.V);
}

IntIntItem ReadIntIntItem(WireReader& in) {
    return {in.Read<int32_t>(), in.Read<int32_t>()};
}

void Write(WireWriter& out, const PropRequirementItem& item) {
    out.Write(item.PropTypeId);
    out.Write(item.RequirementAmount);
    out.Write(item.RealAmount);
}

PropRequirementItem ReadPropRequirementItem(WireReader& in) {
    // Ten bytes: two for the type, then four for each amount.
    return {in.Read<int16_t>(), in.Read<int32_t>(), in.Read<int32_t>()};
}

void Write(WireWriter& out, const LandVector& cell) {
    out.Write(cell.X);
    out.Write(cell.Y);
}

LandVector ReadLandVector(WireReader& in) {
    return {in.Read<int16_t>(), in.Read<int16_t>()};
}

void Write(WireWriter& out, const LandRegion& region) {
    out.Write(region.RegionX);
    out.Write(region.RegionY);
}

LandRegion ReadLandRegion(WireReader& in) {
    return {in.Read<uint8_t>(), in.Read<uint8_t>()};
}

}  // namespace vesk::CustomProtocol
