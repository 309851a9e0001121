#pragma once

#include <functional>
#include <string>

#include "foundation/text/format.h"

namespace vesk {

/// Where a load writes its remarks for the tables' authors: unknown names, and a count for each workbook.
/// Without a sink nothing is written, and the load goes the same way.
class MetaLog {
public:
    MetaLog() = default;
    explicit MetaLog(std::function<void(const std::string&)> sink) : sink_(std::move(sink)) {}

    template <class... Arguments>
    void operator()(FormatString format, const Arguments&... arguments) const {
        if (sink_) sink_(Format(format, arguments...));
    }

private:
    std::function<void(const std::string&)> sink_;
};

}  // namespace vesk
