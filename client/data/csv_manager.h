#pragma once

#include <functional>
#include <string>

#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "shared/meta/meta_log.h"

namespace vesk {

/// Loads static data outside the start-up path, with every remark of the loader in the debug log. An asset that can't
/// be loaded is reported by the catalogue, and ends the routine.
class CSVManager final : public Component {
public:
    using TableReader = std::function<void(const std::string& text, const MetaLog& log)>;

    static inline Handle<CSVManager> Instance;
    /// How many loads of a single asset were started.
    static inline Static<int32_t> totalCsvAmount;

    /// Every workbook of the archive, in the archive's order.
    Routine LoadAllCsv();
    /// One workbook that is an asset of its own.
    Routine LoadExcel(std::string address);
    /// Hands the text of a comma-separated table to `act`.
    Routine LoadCsvByName(std::string address, TableReader act);

private:
    void OnCreated() override;
};

}  // namespace vesk
