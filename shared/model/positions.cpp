/*
 * Does the arithmetic of places: free points and boxes in space, and cells of the strategic map
 * with the region they lie in. Distances of both kinds go through one helper and are measured in
 * the plane.
 */
#include "shared/model/positions.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/format.h"
#include "shared/codes/territory_codes.h"

namespace vesk {
namespace {

constexpr float kSamePlaceRange = 5;

/// Outside the map the number wraps round in its byte.
uint8_t RegionOf(int16_t cell, int cells_in_region) {
    // Rounds down, also below zero, and counts regions from 1. With 10 cells in a region, cell 25
    // gives 2 and region 3; cell -1 gives -1 and region 0, where integer division would have given
    // region 1.
    const auto index = static_cast<int>(std::floor(static_cast<float>(cell) / static_cast<float>(cells_in_region)));
    return static_cast<uint8_t>(index + 1);
}

double Length(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Vector Vector::Max(Vector a, Vector b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
}

Vector Vector::Min(Vector a, Vector b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
}

float Vector::Distance(Vector a, Vector b) {
    // Z is left out, so two points one above the other are 0 apart.
    return static_cast<float>(Length(a.X - b.X, a.Y - b.Y));
}

bool Vector::IsSame(Vector other) const {
    // Each axis is compared by itself, so the range is a square: points 5 apart on both axes still
    // match, though their distance is about 7.07.
    return std::abs(X - other.X) <= kSamePlaceRange && std::abs(Y - other.Y) <= kSamePlaceRange;
}

bool Vector::IsZero() const {
    return std::abs(X) < TOLERANCE && std::abs(Y) < TOLERANCE && std::abs(Z) < TOLERANCE;
}

std::string Vector::ToString() const {
    return Format("V({0:0.00}, {1:0.00}, {2:0.00})", X, Y, Z);
}

std::string BoundingBox::ToString() const {
    return Format("Vesk.Client.Common.BoundingBox({0},{1},{2})({3},{4},{5})", Min.X, Min.Y, Min.Z, Max.X, Max.Y, Max.Z);
}

std::string LandRegion::ToString() const {
    return Format("{0}{1}", vesk::RegionY{RegionY}, RegionX);
}

// The region is worked out only here; assigning X or Y later leaves it as it was.
LandVector::LandVector(int16_t x, int16_t y)
    : X(x), Y(y), Region{RegionOf(x, ColumnInRegion), RegionOf(y, RowInRegion)} {}

std::string LandVector::GetLvName(int x, int y) {
    return Format("X:{0},Y:{1}", x, y);
}

double LandVector::Distance(LandVector other) const {
    return Length(X - other.X, Y - other.Y);
}

LandVectorClass LandVector::LandVectorClass() const {
    return {X, Y};
}

}  // namespace vesk
