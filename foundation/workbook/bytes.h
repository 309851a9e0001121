/*
 * Byte-level reading and writing for the spreadsheet formats, with the errors that damaged input
 * ends in. A FieldReader walks forward over bytes that it does not own: Read goes through Take, so
 * input that runs out throws in one place. LittleEndian goes the other way and gives a number's
 * own bytes. Both copy memory unchanged, which the assertion on byte order permits.
 */
#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/workbook/sheet.h"

namespace vesk {

static_assert(std::endian::native == std::endian::little, "the spreadsheet formats are copied as they lie");

[[noreturn]] inline void ThrowDamaged(std::string_view what) {
    throw WorkbookError("the workbook is damaged: " + std::string(what));
}

[[noreturn]] inline void ThrowUnsupported(std::string_view what) {
    throw WorkbookError("the workbook uses " + std::string(what) + ", which is not supported");
}

[[noreturn]] inline void ThrowTooLarge() {
    throw WorkbookError("the workbook unpacks to an absurd size");
}

/// Takes little-endian fields off the front of some bytes, and throws where they run out.
class FieldReader {
public:
    // The bytes must outlive the reader and the views that Take and Rest return.
    explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view Rest() const { return rest_; }

    std::string_view Take(size_t count) {
        if (count > rest_.size()) ThrowDamaged("a record is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    std::string_view rest_;
};

template <class T>
std::string LittleEndian(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace vesk
