/*
 * Splits an .xls stream into records, and reads fields and texts that may run on into Continue
 * records. XlsFields holds the current piece and its own view of the stream after it, so following
 * a Continue record doesn't move the caller's position. NextPiece switches to the next piece once
 * the current one is used up.
 */
#include "foundation/workbook/xls_records.h"

#include "foundation/text/strings.h"

namespace vesk {
namespace {

constexpr size_t kRecordHeaderSize = 4;
constexpr size_t kFormatRunSize = 4;

constexpr uint8_t kWideUnits = 0x01;
constexpr uint8_t kHasPronunciation = 0x04;
constexpr uint8_t kHasFormatRuns = 0x08;

std::optional<std::string_view> TakeContinuation(std::string_view& stream) {
    const std::optional<XlsRecord> record = TakeXlsRecord(stream);
    if (!record || record->type != XlsRecordType::Continue) return std::nullopt;
    return record->body;
}

}  // namespace

std::optional<XlsRecord> TakeXlsRecord(std::string_view& stream) {
    if (stream.size() < kRecordHeaderSize) return std::nullopt;
    FieldReader fields(stream);
    const auto type = fields.Read<XlsRecordType>();
    const auto size = fields.Read<uint16_t>();
    if (size > fields.Rest().size()) return std::nullopt;
    const XlsRecord record{type, fields.Take(size)};
    // `stream` moves only once a whole record is known to be there; on failure it is untouched.
    stream = fields.Rest();
    return record;
}

void XlsFields::Skip(size_t count) {
    while (count > 0) {
        if (piece_.Rest().empty()) NextPiece();
        count -= piece_.Take(std::min(count, piece_.Rest().size())).size();
    }
}

std::string XlsFields::ReadText(size_t length) {
    const auto flags = Read<uint8_t>();
    size_t trailer = 0;
    // These sizes come before the text, but what they measure comes after it: two format runs are
    // 2 * 4 = 8 bytes to skip.
    if (flags & kHasFormatRuns) trailer += Read<uint16_t>() * kFormatRunSize;
    if (flags & kHasPronunciation) trailer += Read<uint32_t>();

    std::u16string units;
    bool wide = flags & kWideUnits;
    while (units.size() < length) {
        // Each further piece of a text says anew how wide its units are.
        if (piece_.Rest().empty())
            wide = Read<uint8_t>() & kWideUnits;
        else
            units += wide ? piece_.Read<char16_t>() : char16_t{piece_.Read<uint8_t>()};
    }
    Skip(trailer);
    // The units are converted together, so a surrogate pair split between two pieces comes out
    // whole.
    return ToUtf8(units);
}

bool XlsFields::AtEnd() const {
    // Looks ahead on a copy, since TakeContinuation moves the view it is given.
    std::string_view following = following_;
    return piece_.Rest().empty() && !TakeContinuation(following);
}

void XlsFields::NextPiece() {
    const std::optional<std::string_view> body = TakeContinuation(following_);
    if (!body) ThrowDamaged("a record is cut short");
    piece_ = FieldReader(*body);
}

}  // namespace vesk
