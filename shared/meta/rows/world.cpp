/*
 * Turns workbook rows into maps, NPCs and teleporters, taking columns by fixed position. A map's
 * free region arrives as text and is expanded once, at load time, into a grid of points, so
 * picking a random place later is just drawing an index. NPCs resolve their model and map by name
 * while loading; teleporters keep map names as text.
 */
#include "shared/meta/rows/world.h"

#include <array>
#include <stdexcept>

#include "shared/meta/random_draw.h"
#include "shared/meta/row_reader.h"

namespace vesk {
namespace {

constexpr float kFreeRegionStep = 0.5f;
/// Enough to cover a map of 1,000 by 1,000 units.
constexpr size_t kMostFreePositions = 1 << 22;

float Stepped(float coordinate) {
    const float next = coordinate + kFreeRegionStep;
    // A large float swallows the half-unit step: 8,388,608 + 0.5 rounds back to 8,388,608. The
    // loops below would then never end.
    if (next == coordinate) throw WorkbookError("a coordinate of the free region is too large");
    return next;
}

Vector CornerOf(std::string_view text) {
    const auto parts = PartsOf(text, ",", 2);
    return {NumberOf<float>(parts[0]), NumberOf<float>(parts[1]), 0};
}

/// Rectangles separated by "|", each four corners "x,y:x,y:x,y:x,y", clockwise from the top left.
std::vector<Vector> ParseFreeRegion(std::string_view text) {
    // The points of all rectangles go into one list, and one that two rectangles share is stored
    // twice.
    std::vector<Vector> points;
    for (const std::string_view piece : Split(text, "|")) {
        if (piece.empty()) continue;
        const auto corners = PartsOf(piece, ":", 4);
        const auto [top_left, top_right, bottom_right, bottom_left] =
            std::array{CornerOf(corners[0]), CornerOf(corners[1]), CornerOf(corners[2]), CornerOf(corners[3])};
        // Without this the x loop would still walk the whole width without adding a point, so the
        // cap below could not stop it.
        if (bottom_left.Y > top_left.Y) continue;
        // Both edges are included: "0,2:1,2:1,0:0,0" gives x 0, 0.5, 1 and y 0 to 2, so 3 * 5 = 15
        // points.
        for (float x = top_left.X; x <= top_right.X; x = Stepped(x)) {
            for (float y = bottom_left.Y; y <= top_left.Y; y = Stepped(y)) {
                // The cap is for all rectangles together. A 1,000 by 1,000 map needs 2,001 * 2,001
                // = 4,004,001 points, below 4,194,304.
                if (points.size() == kMostFreePositions) throw WorkbookError("the free region is too large");
                points.push_back({x, y, 0});
            }
        }
    }
    return points;
}

}  // namespace

void MapObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamByte(0);
    Name = reader.String(1);
    Size = VectorOf(reader.String(2));
    BornPosition = VectorOf(reader.String(3));
    Prefab = reader.String(4);
    IsCopy = reader.String(5) == "副本";
    BG1 = reader.String(6);
    BG2 = reader.String(7);
    FreeRegion = ParseFreeRegion(reader.RequiredString(8));
}

std::string MapObject::ToString() const {
    return Format("Id={0},Name={1}", Id, Name);
}

Vector MapObject::GetRandomFreePosition() const {
    if (FreeRegion.empty()) throw std::logic_error(Format("map {0} has no free region", Name));
    return FreeRegion[DrawBelow(0, static_cast<int32_t>(FreeRegion.size()))];
}

void NpcObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.ReadStreamShort(0);
    Name = reader.String(1);
    Title = reader.String(2);
    // Looked up now, so the model and map tables must be filled before this one. A missing name is
    // logged and the row still loads, with Model or Map empty.
    Model = MetaTable<ModelObject>::ByName(reader.String(3));
    if (!Model) log("地图单位模型未找到 {0},{1}", Name, reader.String(3));
    Map = MetaTable<MapObject>::ByName(reader.String(4));
    if (!Map) log("地图未找到{0}|{1}", Name, reader.String(4));
    Position = VectorOf(reader.String(5));
    ShowInMiniMap = reader.String(6) == "Y";
    Desc = reader.String(7);
}

void TeleporterObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Int(0);
    From = reader.Text(1);
    Target = reader.Text(2);
    TeleportPosition = VectorOf(reader.Text(3));
    BornPosition = VectorOf(reader.Text(4));
}

}  // namespace vesk
