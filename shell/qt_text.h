/*
 * Turns UTF-8 text into a Qt string by its length, so it needs no terminating zero.
 */
#pragma once

#include <QString>
#include <string_view>

namespace vesk::shell {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vesk::shell
