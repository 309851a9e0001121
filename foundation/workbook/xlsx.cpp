/*
 * Reads an .xlsx package into a workbook by following relationships: from the package to its main
 * document, and from there to the shared texts and the sheets. Package finds documents by name and
 * turns the targets of relationships into such names. The shared texts are loaded before the
 * sheets, whose cells refer to them by index. The cells are handed to a WorkbookBuilder, with rows
 * and columns that count from 0.
 */
#include "foundation/workbook/xlsx.h"

#include <filesystem>
#include <map>

#include "foundation/text/parse.h"
#include "foundation/workbook/bytes.h"
#include "foundation/workbook/workbook_builder.h"
#include "foundation/workbook/xml.h"
#include "foundation/workbook/zip_archive.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxXmlBytes = 64 << 20;

struct Relationship {
    std::string kind;  ///< the last word of its type
    fs::path target;
};
using Relationships = std::map<std::string, Relationship, std::less<>>;

/// The documents of a package, whose names are not case-sensitive.
class Package {
public:
    explicit Package(std::string_view bytes) : archive_(bytes) {
        // Of two names that differ only in case, emplace keeps the first.
        for (size_t i = 0; i < archive_.Names().size(); ++i) positions_.emplace(ToLowerAscii(archive_.Names()[i]), i);
    }

    XmlDocument Open(const fs::path& name) {
        const auto found = positions_.find(ToLowerAscii(name.native()));
        if (found == positions_.end()) ThrowDamaged("it lacks " + name.native());
        std::string text = archive_.Read(found->second);
        unpacked_ += text.size();
        // The limit covers the sum of all documents opened so far, and it is checked before the
        // XML is parsed.
        if (unpacked_ > kMaxXmlBytes) ThrowTooLarge();
        return XmlDocument(std::move(text));
    }

    /// Those of the package itself, if `document` is empty.
    Relationships RelationshipsOf(const fs::path& document) {
        const fs::path folder = document.parent_path();
        // An empty `document` gives "_rels/.rels", and "xl/workbook.xml" gives
        // "xl/_rels/workbook.xml.rels".
        const XmlDocument list = Open(folder / "_rels" / (document.filename().native() + ".rels"));
        Relationships relationships;
        for (const pugi::xml_node each : list.Root()) {
            const std::string_view type = AttributeOf(each, "Type");
            // A relative target starts from the document's folder. An absolute one replaces the
            // folder, and `relative_path` then drops its leading slash. Within "xl", both
            // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" give
            // "xl/worksheets/sheet1.xml".
            const fs::path target = (folder / AttributeOf(each, "Target")).lexically_normal().relative_path();
            // Only the last word of the type is kept, since the strict and transitional forms of
            // the format put different prefixes before it. Without a slash, npos plus one is 0 and
            // the whole type is kept.
            relationships.emplace(AttributeOf(each, "Id"),
                                  Relationship{std::string(type.substr(type.rfind('/') + 1)), target});
        }
        return relationships;
    }

private:
    ZipArchive archive_;
    std::map<std::string, size_t> positions_;
    size_t unpacked_ = 0;
};

std::optional<fs::path> FindTarget(const Relationships& relationships, std::string_view kind) {
    for (const auto& [id, relationship] : relationships) {
        if (relationship.kind == kind) return relationship.target;
    }
    return std::nullopt;
}

/// `_x000D_` stands for a UTF-16 unit that XML can't hold.
std::optional<char16_t> EscapedUnit(std::string_view text) {
    if (text.size() < 7 || !text.starts_with("_x") || text[6] != '_') return std::nullopt;
    uint16_t unit = 0;
    // All four digits must be read, or the text is no escape and stays as it is.
    if (std::from_chars(&text[2], &text[6], unit, 16).ptr != &text[6]) return std::nullopt;
    return unit;
}

std::string Unescape(std::string_view text) {
    if (!Contains(text, "_x")) return std::string(text);
    std::string result;
    while (!text.empty()) {
        std::u16string units;
        // Neighbouring escapes are gathered before the conversion, so that a surrogate pair such
        // as "_xD83D__xDE00_" becomes one character. An escaped underscore can't start another
        // escape: "_x005F_x000D_" yields the literal text "_x000D_".
        for (; const std::optional<char16_t> unit = EscapedUnit(text); text.remove_prefix(7)) units += *unit;
        if (units.empty()) {
            result += text.front();
            text.remove_prefix(1);
        } else {
            result += ToUtf8(units);
        }
    }
    return result;
}

/// A plain text or formatted runs, without the pronunciation hints that may follow.
std::string TextOf(pugi::xml_node item) {
    std::string text;
    for (const pugi::xml_node child : item) {
        if (IsElement(child, "t")) text += Unescape(child.child_value());
        if (IsElement(child, "r")) text += Unescape(ChildOf(child, "t").child_value());
    }
    return text;
}

std::vector<std::string> ReadSharedStrings(const XmlDocument& document) {
    std::vector<std::string> strings;
    for (const pugi::xml_node item : document.Root()) {
        if (IsElement(item, "si")) strings.push_back(TextOf(item));
    }
    return strings;
}

template <class T>
T NumberOf(std::string_view text) {
    const std::optional<T> number = Parse<T>(text);
    if (!number) ThrowDamaged("a number is malformed");
    return *number;
}

/// 0 for "A1", 26 for "AA1".
size_t ColumnOf(std::string_view reference) {
    const std::string_view letters = reference.substr(0, reference.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    if (letters.empty() || letters.size() > 3) ThrowDamaged("a cell's address is malformed");
    size_t column = 0;
    // The letters are digits from 1 to 26, so "AB" gives 1 * 26 + 2 = 28, and less one the column
    // is 27. The limit of three letters keeps the number from overflowing.
    for (const char letter : letters) column = column * 26 + (letter - 'A' + 1);
    return column - 1;
}

Cell ReadCell(pugi::xml_node cell, const std::vector<std::string>& shared_strings) {
    const std::string_view type = AttributeOf(cell, "t");
    const pugi::xml_node content = ChildOf(cell, type == "inlineStr" ? "is" : "v");
    if (!content || type == "e") return {};
    if (type == "inlineStr") return Cell(TextOf(content));

    const std::string_view value = content.child_value();
    // Texts are settled before the check for an empty value: an empty text is still passed on as a
    // text, while an empty number would count as malformed. Dates of type "d" stay the text they
    // are written as.
    if (type == "str" || type == "d") return Cell(Unescape(value));
    if (value.empty()) return {};
    if (type == "b") return Cell(value == "1" || value == "true");
    if (type != "s") return Cell(NumberOf<double>(value));

    const auto index = NumberOf<size_t>(value);
    if (index >= shared_strings.size()) ThrowDamaged("a cell names a text that is not there");
    return Cell(shared_strings[index]);
}

/// A row or cell without an address follows the one before it.
void ReadSheet(const XmlDocument& document, const std::vector<std::string>& shared_strings, size_t sheet,
               WorkbookBuilder& builder) {
    size_t row = 0;
    for (const pugi::xml_node row_element : ChildOf(document.Root(), "sheetData")) {
        if (!IsElement(row_element, "row")) continue;
        if (const std::string_view number = AttributeOf(row_element, "r"); !number.empty()) {
            row = size_t{NumberOf<uint32_t>(number)} - 1;
        }
        size_t column = 0;
        for (const pugi::xml_node cell : row_element) {
            if (!IsElement(cell, "c")) continue;
            // The row in the address is ignored, as the row element decides. After "C1", a cell
            // without an address lands in column 3.
            if (const std::string_view address = AttributeOf(cell, "r"); !address.empty()) column = ColumnOf(address);
            builder.Set(sheet, row, column++, ReadCell(cell, shared_strings));
        }
        ++row;
    }
}

}  // namespace

Workbook ReadXlsx(std::string_view bytes) {
    Package package(bytes);
    const std::optional<fs::path> main = FindTarget(package.RelationshipsOf({}), "officeDocument");
    if (!main) ThrowDamaged("it has no main document");
    const XmlDocument workbook = package.Open(*main);
    if (!IsElement(workbook.Root(), "workbook")) throw WorkbookError("the file is not a workbook");

    const Relationships relationships = package.RelationshipsOf(*main);
    std::vector<std::string> shared_strings;
    // A package may have no shared texts. A cell that refers to one is then rejected by the index
    // check in ReadCell.
    if (const std::optional<fs::path> name = FindTarget(relationships, "sharedStrings")) {
        shared_strings = ReadSharedStrings(package.Open(*name));
    }

    WorkbookBuilder builder;
    for (const pugi::xml_node tab : ChildOf(workbook.Root(), "sheets")) {
        if (!IsElement(tab, "sheet")) continue;
        const auto found = relationships.find(AttributeOf(tab, "id"));
        if (found == relationships.end()) ThrowDamaged("a sheet is missing");
        // Tabs such as chart sheets have a relationship of another kind and are passed over, while
        // a tab with no relationship at all is an error.
        if (found->second.kind != "worksheet") continue;
        const size_t sheet = builder.AddSheet(Unescape(AttributeOf(tab, "name")));
        ReadSheet(package.Open(found->second.target), shared_strings, sheet, builder);
    }
    return builder.Finish();
}

}  // namespace vesk
