/*
 * Reads the cells of a BIFF8 stream into a workbook. XlsReader walks the records with `rest_`, the
 * part of the stream not yet read: first the globals, which give the sheets' names and offsets and
 * the shared texts, then each sheet at its offset. Cells can point into the shared texts, so the
 * globals have to come first. The values go to the builder under the index that it gave the sheet.
 */
#include "foundation/workbook/xls.h"

#include <map>

#include "foundation/workbook/workbook_builder.h"
#include "foundation/workbook/xls_records.h"

namespace vesk {
namespace {

constexpr uint16_t kBiff8 = 0x0600;
constexpr uint8_t kWorksheetTab = 0;
constexpr size_t kStyleSize = 2;
/// The top of a formula's saved result, when that is no number.
constexpr uint16_t kNotANumberMark = 0xFFFF;

enum class ResultKind : uint8_t { Text = 0, Flag = 1, Error = 2, EmptyText = 3 };

/// 30 bits of an integer or of the top of a double, perhaps in hundredths.
double FromCompactNumber(uint32_t bits) {
    // An integer keeps its sign through the shift, and a double gets its top 30 bits back with the
    // low 34 as zero. For example, 0x134B has both flag bits set: shifted right by 2 it is 1234,
    // and a hundredth of that is 12.34.
    const bool hundredths = bits & 1;
    const bool integer = bits & 2;
    const double value = integer ? static_cast<int32_t>(bits) >> 2 : std::bit_cast<double>(uint64_t{bits & ~3u} << 32);
    return hundredths ? value / 100 : value;
}

/// The stream starts with what all sheets share; each sheet follows between a Begin and an End of its own.
class XlsReader {
public:
    explicit XlsReader(std::string_view stream) : stream_(stream), rest_(stream) {}

    Workbook Read() {
        ReadGlobals();
        // The map is sorted by offset, so the sheets are read in stream order, while AddSheet in
        // ReadTab has already fixed their order in the workbook.
        for (const auto& [offset, sheet] : sheet_offsets_) {
            // `stream_.size() - rest_.size()` is the position reached so far. A sheet that starts
            // before it would overlap the globals or the sheet read last, and a second tab with
            // the same offset fails here for that reason.
            if (offset < stream_.size() - rest_.size() || offset > stream_.size()) ThrowDamaged("a sheet is misplaced");
            rest_ = stream_.substr(offset);
            ReadSheet(sheet);
        }
        return builder_.Finish();
    }

private:
    XlsRecord Next() {
        const std::optional<XlsRecord> record = TakeXlsRecord(rest_);
        if (!record) ThrowDamaged("its content is cut short");
        return *record;
    }

    // Call this before the next Next, while `rest_` still starts right after the record, where its
    // Continue records lie. They stay in `rest_`, and the loops over records later pass over them
    // as a type they don't handle.
    XlsFields FieldsOf(const XlsRecord& record) const { return {record.body, rest_}; }

    XlsFields Begin() {
        const XlsRecord record = Next();
        if (record.type != XlsRecordType::Begin) ThrowDamaged("a section lacks its start");
        return FieldsOf(record);
    }

    void ReadGlobals() {
        if (Begin().Read<uint16_t>() != kBiff8) ThrowUnsupported("a format older than BIFF8");
        for (XlsRecord record = Next(); record.type != XlsRecordType::End; record = Next()) {
            if (record.type == XlsRecordType::SheetTab) ReadTab(FieldsOf(record));
            if (record.type == XlsRecordType::SharedStrings) ReadSharedStrings(FieldsOf(record));
        }
    }

    void ReadTab(XlsFields fields) {
        const auto offset = fields.Read<uint32_t>();
        fields.Skip(1);  // whether it is hidden
        if (fields.Read<uint8_t>() != kWorksheetTab) return;
        sheet_offsets_.emplace(offset, builder_.AddSheet(fields.ReadText(fields.Read<uint8_t>())));
    }

    void ReadSharedStrings(XlsFields fields) {
        fields.Skip(4);  // how often they are used
        // Some programs overstate the count.
        for (auto count = fields.Read<uint32_t>(); count > 0 && !fields.AtEnd(); --count) {
            // The position in this list is the index that SharedText records use.
            shared_strings_.push_back(fields.ReadText(fields.Read<uint16_t>()));
        }
    }

    void ReadSheet(size_t sheet) {
        Begin();
        // A chart on the sheet is a section within it, with cell records of its own.
        for (size_t depth = 1; depth > 0;) {
            const XlsRecord record = Next();
            if (record.type == XlsRecordType::Begin)
                ++depth;
            else if (record.type == XlsRecordType::End)
                --depth;
            else if (depth == 1 && HoldsCells(record.type))
                ReadCells(sheet, record);
        }
    }

    static bool HoldsCells(XlsRecordType type) {
        using enum XlsRecordType;
        return type == SharedText || type == Text || type == RichText || type == Number || type == CompactNumber ||
               type == CompactNumbers || type == FlagOrError || type == Formula;
    }

    void ReadCells(size_t sheet, const XlsRecord& record) {
        constexpr size_t kRunFrameSize = 6;  // the row, the first column and the last
        constexpr size_t kRunCellSize = kStyleSize + sizeof(uint32_t);

        XlsFields fields = FieldsOf(record);
        const size_t row = fields.Read<uint16_t>();
        const size_t first_column = fields.Read<uint16_t>();
        // The size check keeps the subtraction below from wrapping. A run with a body of 24 bytes
        // holds (24 - 6) / 6 = 3 cells, while each other type of record holds one.
        const bool run = record.type == XlsRecordType::CompactNumbers && record.body.size() >= kRunFrameSize;
        const size_t count = run ? (record.body.size() - kRunFrameSize) / kRunCellSize : 1;
        for (size_t i = 0; i < count; ++i) {
            fields.Skip(kStyleSize);
            builder_.Set(sheet, row, first_column + i, ReadValue(record.type, fields));
        }
    }

    Cell ReadValue(XlsRecordType type, XlsFields& fields) {
        switch (type) {
            case XlsRecordType::Number:
                return Cell(fields.Read<double>());
            case XlsRecordType::CompactNumber:
            case XlsRecordType::CompactNumbers:
                return Cell(FromCompactNumber(fields.Read<uint32_t>()));
            case XlsRecordType::Formula:
                return ReadResult(fields.Read<uint64_t>());
            case XlsRecordType::FlagOrError: {
                const bool flag = fields.Read<uint8_t>() != 0;
                const bool error = fields.Read<uint8_t>() != 0;
                return error ? Cell() : Cell(flag);
            }
            case XlsRecordType::SharedText: {
                const auto index = fields.Read<uint32_t>();
                if (index >= shared_strings_.size()) ThrowDamaged("a cell names a text that is not there");
                return Cell(shared_strings_[index]);
            }
            default:
                return Cell(fields.ReadText(fields.Read<uint16_t>()));
        }
    }

    Cell ReadResult(uint64_t bits) {
        // A double with these 16 top bits would be a NaN, so they can mark the other kinds of
        // result. The lowest byte then names the kind, and the third lowest holds a flag's value:
        // 0xFFFF000000010001 is the flag true. An error falls to the default and leaves the cell
        // empty, as in ReadValue.
        if (bits >> 48 != kNotANumberMark) return Cell(std::bit_cast<double>(bits));
        switch (static_cast<ResultKind>(bits & 0xFF)) {
            case ResultKind::Text:
                return ReadResultText();
            case ResultKind::Flag:
                return Cell((bits >> 16 & 0xFF) != 0);
            case ResultKind::EmptyText:
                return Cell(std::string());
            default:
                return {};
        }
    }

    /// The text has a record of its own, after the formula's and perhaps a shared formula's.
    Cell ReadResultText() {
        XlsRecord record = Next();
        for (; record.type != XlsRecordType::FormulaText; record = Next()) {
            // Reaching another cell or the end of the section means that the text is missing.
            // Going on would take a later formula's text for this one and lose the cells in
            // between.
            if (HoldsCells(record.type) || record.type == XlsRecordType::End)
                ThrowDamaged("a formula lacks its result");
        }
        XlsFields fields = FieldsOf(record);
        return ReadValue(record.type, fields);
    }

    std::string_view stream_;
    std::string_view rest_;
    std::multimap<size_t, size_t> sheet_offsets_;
    std::vector<std::string> shared_strings_;
    WorkbookBuilder builder_;
};

}  // namespace

Workbook ReadXls(std::string_view stream) {
    return XlsReader(stream).Read();
}

}  // namespace vesk
