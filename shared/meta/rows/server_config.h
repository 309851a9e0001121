#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "shared/meta/meta_table.h"

namespace vesk {

/// A setting of the server. No workbook of the client holds any, so its reader leaves the row blank.
struct ServerConfigObject {
    int16_t Id = 0;
    std::string Key;
    std::any Value;
    std::string Type;

    void LoadFromReader(const RowReader&, const MetaLog&) {}
};

}  // namespace vesk
