#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/workbook/bytes.h"

// An .xls file's stream is a run of records, each a type, a size and a body (MS-XLS, known as BIFF8).

namespace vesk {

enum class XlsRecordType : uint16_t {
    Formula = 0x0006,
    End = 0x000A,
    FilePassword = 0x002F,
    Continue = 0x003C,
    SheetTab = 0x0085,
    CompactNumbers = 0x00BD,
    RichText = 0x00D6,
    InterfaceHeader = 0x00E1,
    SharedStrings = 0x00FC,
    SharedText = 0x00FD,
    RevisionHeader = 0x0138,
    UserLock = 0x0194,
    FileLock = 0x0195,
    RevisionInfo = 0x0196,
    Number = 0x0203,
    Text = 0x0204,
    FlagOrError = 0x0205,
    FormulaText = 0x0207,
    CompactNumber = 0x027E,
    Begin = 0x0809,
};

struct XlsRecord {
    XlsRecordType type;
    std::string_view body;
};

/// Takes the next record off `stream`; nothing if no whole one is left.
std::optional<XlsRecord> TakeXlsRecord(std::string_view& stream);

/// Reads one record's body, and goes on into the Continue records that a long one spills into.
class XlsFields {
public:
    /// `following` is the stream after the record.
    XlsFields(std::string_view body, std::string_view following) : piece_(body), following_(following) {}

    /// A single field is never split.
    template <class T>
    T Read() {
        if (piece_.Rest().empty()) NextPiece();
        return piece_.Read<T>();
    }
    void Skip(size_t count);
    /// A text of `length` UTF-16 units, with whatever formatting it carries.
    std::string ReadText(size_t length);
    bool AtEnd() const;

private:
    void NextPiece();

    FieldReader piece_;
    std::string_view following_;
};

}  // namespace vesk
