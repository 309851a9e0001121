#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "foundation/wire/value.h"

// Places on the world map and on the strategic map.

namespace vesk {

/// A position on the world map. X and Y span the ground.
struct Vector {
    static const Vector Zero;
    static constexpr float TOLERANCE = 0.000001f;

    float X = 0, Y = 0, Z = 0;

    static Vector Max(Vector a, Vector b);
    static Vector Min(Vector a, Vector b);
    /// Along the ground.
    static float Distance(Vector a, Vector b);

    /// Whether the two are within 5 units of each other on both X and Y.
    bool IsSame(Vector other) const;
    bool IsZero() const;
    /// The squared length.
    float Len2() const { return X * X + Y * Y + Z * Z; }
    std::string ToString() const;

    Vector operator+(Vector other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    Vector operator-(Vector other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    Vector operator-() const { return {-X, -Y, -Z}; }
    Vector operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    Vector operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    bool operator==(const Vector&) const = default;
};

inline constexpr Vector Vector::Zero{};

struct BoundingBox {
    Vector Max, Min;

    std::string ToString() const;
    bool operator==(const BoundingBox&) const = default;
};

/// A block of cells of the strategic map. Its column and row count from 1.
struct LandRegion {
    uint8_t RegionX = 0, RegionY = 0;

    /// The row's letter, then the column: `C12`.
    std::string ToString() const;
    auto operator<=>(const LandRegion&) const = default;
};

struct LandVectorClass;

/// A cell of the strategic map.
struct LandVector {
    static constexpr uint8_t RowInRegion = 4;
    static constexpr uint8_t ColumnInRegion = 5;
    static constexpr uint8_t RegionANumber = 26;   ///< rows of regions
    static constexpr uint8_t RegionBNumber = 100;  ///< columns of regions

    int16_t X = 0, Y = 0;
    bool InUse = false;
    LandRegion Region;

    LandVector() = default;
    /// Derives the region.
    LandVector(int16_t x, int16_t y);

    static std::string GetLvName(int x, int y);
    double Distance(LandVector other) const;
    vesk::LandVectorClass LandVectorClass() const;
    std::string ToString() const { return GetLvName(X, Y); }
    auto operator<=>(const LandVector&) const = default;
};

/// A cell as the server's logs store it.
struct LandVectorClass {
    int16_t X = 0, Y = 0;

    vesk::LandVector LandVector() const { return {X, Y}; }
    bool operator==(const LandVectorClass&) const = default;
};

VESK_CUSTOM_VALUE(Vector);
VESK_CUSTOM_VALUE(LandRegion);
VESK_CUSTOM_VALUE(LandVector);

}  // namespace vesk
