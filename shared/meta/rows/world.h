#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/meta/meta_table.h"
#include "shared/meta/rows/models.h"
#include "shared/model/value_types.h"

namespace vesk {

struct MapObject {
    uint8_t Id = 0;
    std::string Name;
    Vector Size;
    Vector BornPosition;
    std::string Prefab;              ///< the name of the map's scene object
    bool IsCopy = false;             ///< a dungeon
    std::string BG1, BG2;            ///< the music on the map and in battle
    std::vector<Vector> FreeRegion;  ///< places where something can be put, half a unit apart

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
    static bool Insert(const MetaRow<MapObject>& row, const MetaLog&) { return MetaTable<MapObject>::KeepFirst(row); }

    std::string ToString() const;
    /// Throws std::logic_error if the map has no free region.
    Vector GetRandomFreePosition() const;
};

/// Someone who stands on a map.
struct NpcObject {
    int16_t Id = 0;
    std::string Name;
    std::string Title;
    MetaRow<ModelObject> Model;
    MetaRow<MapObject> Map;
    Vector Position;
    std::string Desc;
    bool ShowInMiniMap = false;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
    static bool Insert(const MetaRow<NpcObject>& row, const MetaLog&) { return MetaTable<NpcObject>::KeepFirst(row); }
};

struct TeleporterObject {
    int32_t Id = 0;
    std::string From, Target;  ///< maps, by name
    Vector TeleportPosition;   ///< where it stands
    Vector BornPosition;       ///< where the traveller arrives

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
    static bool Insert(const MetaRow<TeleporterObject>& row, const MetaLog&) {
        return MetaTable<TeleporterObject>::KeepFirst(row);
    }
};

}  // namespace vesk
