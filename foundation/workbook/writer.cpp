/*
 * Turns a workbook in memory into the bytes of an .xlsx package, and encrypts and wraps it in a
 * compound file if there is a password. PackageWriter collects the XML documents as zip entries.
 * While it writes the sheets, the shared texts, content types and links between documents pile up
 * on the side, to go out once the last sheet is done. That state is not reset, so one
 * PackageWriter serves one workbook.
 */
#include "foundation/workbook/writer.h"

#include <charconv>
#include <unordered_map>

#include "foundation/text/format.h"
#include "foundation/workbook/xlsx_encryption.h"
#include "foundation/workbook/zip_archive.h"

namespace vesk {
namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr std::string_view kSheetSchema = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kPackageSchema = "http://schemas.openxmlformats.org/package/2006";
constexpr std::string_view kRelationshipSchema = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string Escape(std::string_view text) {
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool control = byte < ' ' && byte != '\n' && byte != '\t';
        // A literal "_x" needs escaping too, or a reader would take a text such as "_x000D_" for a
        // control character. Only its underscore is replaced, which gives "_x005F_x000D_".
        if (control || text.substr(i).starts_with("_x"))
            escaped += Format("_x{0:X4}_", byte);
        else if (byte == '&' || byte == '<' || byte == '>' || byte == '"')
            escaped += Format("&#{0};", byte);
        else
            escaped += text[i];
    }
    return escaped;
}

std::string ColumnName(size_t column) {
    const char last = static_cast<char>('A' + column % 26);
    // Column letters have no zero, hence the minus one before the recursion: 25 gives "Z", 26
    // gives "AA" (26 / 26 - 1 = 0) and 702 gives "AAA".
    return column < 26 ? std::string(1, last) : ColumnName(column / 26 - 1) + last;
}

/// The shortest text that reads back as the same number.
std::string ExactText(double number) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
}

std::string Document(std::string_view root, std::string_view schema, std::string_view content) {
    return Format(R"({0}<{1} xmlns="{2}">{3}</{1}>)", kDeclaration, root, schema, content);
}

std::string Relationship(std::string_view id, std::string_view kind, std::string_view target) {
    return Format(R"(<Relationship Id="{0}" Type="{1}/{2}" Target="{3}"/>)", id, kRelationshipSchema, kind, target);
}

std::string Relationships(std::string_view content) {
    return Document("Relationships", Format("{0}/relationships", kPackageSchema), content);
}

class PackageWriter {
public:
    std::string Write(const Workbook& workbook) {
        std::string tabs;
        std::string links = Relationship("strings", "sharedStrings", "sharedStrings.xml");
        for (size_t number = 1; const Sheet& sheet : workbook) {
            const std::string id = Format("sheet{0}", number);
            const std::string file = Format("worksheets/{0}.xml", id);
            Add(file, "worksheet", Document("worksheet", kSheetSchema, SheetData(sheet)));
            links += Relationship(id, "worksheet", file);
            // The number moves on only here, after the id and the file name have been built from
            // it.
            tabs += Format(R"(<sheet name="{0}" sheetId="{1}" r:id="{2}"/>)", Escape(sheet.name), number++, id);
        }
        // The shared texts must wait until every sheet is written, because TypeAndValue adds to
        // them cell by cell.
        Add("sharedStrings.xml", "sharedStrings", Document("sst", kSheetSchema, strings_));
        Add("workbook.xml", "sheet.main",
            Document("workbook", kSheetSchema,
                     Format(R"(<sheets xmlns:r="{0}">{1}</sheets>)", kRelationshipSchema, tabs)));

        // These last three bypass Add: .rels files are covered by the Default entry in `types_`,
        // and the content types don't list themselves. They come last because each Add extends
        // `types_`.
        entries_.push_back({"xl/_rels/workbook.xml.rels", Relationships(links)});
        entries_.push_back({"_rels/.rels", Relationships(Relationship("main", "officeDocument", "xl/workbook.xml"))});
        entries_.push_back(
            {"[Content_Types].xml", Document("Types", Format("{0}/content-types", kPackageSchema), types_)});
        return WriteZip(entries_);
    }

private:
    void Add(std::string_view file, std::string_view type, std::string content) {
        entries_.push_back({Format("xl/{0}", file), std::move(content)});
        types_ += Format(R"(<Override PartName="/xl/{0}" )"
                         R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.{1}+xml"/>)",
                         file, type);
    }

    std::string SheetData(const Sheet& sheet) {
        std::string xml = "<sheetData>";
        for (size_t row = 0; row < sheet.rows.size(); ++row) {
            const std::string number = std::to_string(row + 1);
            xml += "<row r=\"" + number + "\">";
            for (size_t column = 0; column < sheet.rows[row].cells.size(); ++column) {
                const Cell& cell = sheet.rows[row][column];
                // Empty cells can be left out because each written cell states its own address.
                if (!cell.IsEmpty())
                    xml += "<c r=\"" + ColumnName(column) + number + '"' + TypeAndValue(cell) + "</v></c>";
            }
            xml += "</row>";
        }
        return xml + "</sheetData>";
    }

    // Finishes the start tag that SheetData opened and leaves the v element for it to close. The
    // cell must not be empty, since what is neither a number nor a flag is dereferenced as a text.
    std::string TypeAndValue(const Cell& cell) {
        if (const double* number = cell.Number()) return "><v>" + ExactText(*number);
        if (const bool* flag = cell.Flag()) return R"( t="b"><v>)" + std::to_string(*flag);
        // The size before the insertion is the next free number: the first text gets 0, the second
        // 1, and a repeat finds its old number. Only new texts are appended to `strings_`, so a
        // text's number is its position in the table.
        const auto [entry, added] = string_numbers_.emplace(*cell.Text(), string_numbers_.size());
        if (added) strings_ += R"(<si><t xml:space="preserve">)" + Escape(*cell.Text()) + "</t></si>";
        return R"( t="s"><v>)" + std::to_string(entry->second);
    }

    std::vector<ZipEntry> entries_;
    std::string types_ =
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)";
    std::string strings_;
    std::unordered_map<std::string, size_t> string_numbers_;
};

}  // namespace

std::string WriteWorkbook(const Workbook& workbook, std::string_view password) {
    std::string package = PackageWriter().Write(workbook);
    if (password.empty()) return package;
    WorkbookPassword secret(password);
    return WriteCompoundFile(EncryptXlsx(std::move(package), secret));
}

}  // namespace vesk
