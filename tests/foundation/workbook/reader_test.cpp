#include "foundation/workbook/reader.h"

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/workbook/bytes.h"
#include "foundation/workbook/compound_file.h"
#include "foundation/workbook/text_table.h"
#include "foundation/workbook/writer.h"
#include "foundation/workbook/xls_records.h"
#include "foundation/workbook/zip_archive.h"
#include "tests/foundation/workbook/support.h"

namespace vesk {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

const std::vector<std::string> kOpenFixtures{"open.xlsx", "open.xls"};
const std::vector<std::string> kEncryptedFixtures{"standard.xlsx", "agile.xlsx", "rc4.xls", "crypto_api.xls"};

Workbook Read(std::string_view file) {
    return WorkbookReader(kFixturePassword).Read(file);
}

std::string Repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

Workbook FixtureContent() {
    SheetRow flags{{Cell(true), Cell(false)}};
    flags.cells.resize(27);
    flags.cells.emplace_back(28.0);
    return {{"乙",
             {{{Cell("名称"), Cell(" two\nlines "), Cell("青龙𠀀刀")}},
              {{Cell(3.0), Cell(-7.0), Cell(2.5), Cell(0.07), Cell(1234567890123.0), Cell(3.141592653589)}},
              flags,
              {},
              {{Cell(7.0), Cell("名称𠀀"), Cell(true), Cell(), Cell("")}},
              {{Cell(Repeated("a", 8300)), Cell(Repeated("龙𠀀", 1500)), Cell("end")}}}},
            {"甲", {{}, {{Cell(), Cell("名称")}}}},
            {"Blank"}};
}

TEST(WorkbookReader, ReadsWhatOtherProgramsWrite) {
    for (const auto& names : {kOpenFixtures, kEncryptedFixtures}) {
        for (const std::string& name : names) EXPECT_EQ(Read(Fixture(name)), FixtureContent()) << name;
    }
}

TEST(WorkbookReader, NamesAWrongPassword) {
    for (const std::string& name : kEncryptedFixtures) {
        EXPECT_THAT([&] { WorkbookReader("135791").Read(Fixture(name)); }, FailsWith("password is wrong")) << name;
    }
}

TEST(WorkbookReader, RefusesWhatIsCutShortOrNoWorkbook) {
    for (const auto& names : {kOpenFixtures, kEncryptedFixtures}) {
        for (const std::string& name : names) {
            const std::string file = Fixture(name);
            EXPECT_THAT([&] { Read(file.substr(0, file.size() / 2)); }, FailsWith("damaged")) << name;
        }
    }
    EXPECT_THAT([] { Read(""); }, FailsWith("not a workbook"));
    EXPECT_THAT([] { Read("id,name\n"); }, FailsWith("not a workbook"));
}

TEST(WorkbookReader, RefusesAnEndlessKeyDerivation) {
    const std::string file = Fixture("agile.xlsx");
    CompoundStreams streams = ReadCompoundFile(file, {"EncryptionInfo", "EncryptedPackage"});
    streams["EncryptionInfo"] = ReplaceAll(streams["EncryptionInfo"], "\"100000\"", "\"4000000000\"");
    EXPECT_THAT([&] { Read(WriteCompoundFile(streams)); }, FailsWith("absurd time"));
}

TEST(CompoundFile, MayBeLargeButNotHoldCountlessStreams) {
    // So large that the header alone can't list the way to its directory.
    const CompoundStreams large{{"Workbook", std::string(17 << 20, 'x')}};
    EXPECT_TRUE(ReadCompoundFile(WriteCompoundFile(large), {"Workbook"}) == large);

    CompoundStreams countless;
    for (int i = 0; i < 4100; ++i) countless[std::to_string(i)];
    EXPECT_THAT([&] { Read(WriteCompoundFile(countless)); }, FailsWith("absurdly long"));
}

TEST(WorkbookReader, ReadsBackWhatIsWrittenWithOneReaderForManySalts) {
    Workbook workbook = FixtureContent();
    workbook.push_back({"<&\">", {{{Cell("<&\"> _x0041_ \r\1"), Cell(" "), Cell(0.1 + 0.2), Cell(1e-300)}}}});
    WorkbookReader reader("密码");
    const std::string first = WriteWorkbook(workbook, "密码");
    for (const std::string& file : {first, WriteWorkbook(workbook, "密码"), first, WriteWorkbook(workbook)}) {
        EXPECT_EQ(reader.Read(file), workbook);
    }
    EXPECT_THAT([&] { Read(first); }, FailsWith("password is wrong"));
}

/// Its tabs are not in the order of its files, and it spells names and prefixes as few programs do.
std::string XlsxWithRows(std::string_view rows, std::string_view strings = "<si><t>shared</t></si>") {
    return WriteZip(std::vector<ZipEntry>{
        {"_rels/.rels", R"(<r><r Id="a" Type="x/officeDocument" Target="/book/main.xml"/></r>)"},
        {"book/main.xml", R"(<x:workbook><x:sheets><x:sheet name="B" q:id="2"/><x:sheet name="Chart" q:id="3"/>
                             <x:sheet name="A" q:id="1"/></x:sheets></x:workbook>)"},
        {"book/_rels/main.xml.rels", R"(<r><r Id="1" Type="x/worksheet" Target="../book/a.xml"/>
                                        <r Id="2" Type="x/worksheet" Target="/book/B.xml"/>
                                        <r Id="3" Type="x/chartsheet" Target="chart.xml"/>
                                        <r Id="4" Type="x/sharedStrings" Target="texts.xml"/></r>)"},
        {"book/a.xml", "<x:worksheet/>"},
        {"book/b.xml", Format("<x:worksheet><x:sheetData>{0}</x:sheetData></x:worksheet>", rows)},
        {"book/texts.xml", Format("<sst>{0}</sst>", strings)}});
}

TEST(Xlsx, ReadsInlineTextsAndCellsWithoutAddresses) {
    const Workbook workbook = Read(XlsxWithRows(R"(
        <x:row r="2"><x:c r="B2" t="inlineStr"><x:is><x:t/></x:is></x:c><x:c/><x:c t="s"><x:v>0</x:v></x:c></x:row>
        <x:row><x:c t="inlineStr"><x:is><x:r><x:t>赵</x:t></x:r><x:r><x:t> </x:t></x:r><x:r><x:t>_xD840__xDC00_</x:t></x:r>
                                        <x:rPh><x:t>zhao</x:t></x:rPh></x:is></x:c>
               <x:c><x:f>1+1</x:f><x:v/></x:c></x:row>
        <x:row r="1000000"><x:c s="1"/></x:row>)"));
    EXPECT_THAT(workbook, ElementsAre(Sheet{"B", {{}, {{Cell(), Cell(""), Cell(), Cell("shared")}}, {{Cell("赵 𠀀")}}}},
                                      Sheet{"A"}));
}

TEST(Xlsx, RefusesImpossibleCells) {
    for (const char* rows : {R"(<row><c t="s"><v>1</v></c></row>)", R"(<row><c><v>NaN</v></c></row>)",
                             R"(<row r="0"><c><v>1</v></c></row>)", R"(<row><c r="ZZZ1"><v>1</v></c></row>)",
                             R"(<row><c r="1"><v>1</v></c></row>)", "<row>"}) {
        EXPECT_THAT([&] { Read(XlsxWithRows(rows)); }, FailsWith("damaged")) << rows;
    }
}

TEST(Xlsx, RefusesASmallFileThatWouldFillTheMemory) {
    const std::string far_cells = XlsxWithRows(Repeated(R"(<row><c r="XFD1"><v>1</v></c></row>)", 200));
    const std::string one_long_text = XlsxWithRows(Repeated(R"(<row><c t="s"><v>0</v></c></row>)", 200),
                                                   "<si><t>" + std::string(1 << 20, 'a') + "</t></si>");
    EXPECT_THAT([&] { Read(far_cells); }, FailsWith("absurd size"));
    EXPECT_THAT([&] { Read(one_long_text); }, FailsWith("absurd size"));
}

std::string Record(XlsRecordType type, const std::string& body = {}) {
    return LittleEndian(type) + LittleEndian<uint16_t>(body.size()) + body;
}

std::string CellRecord(XlsRecordType type, uint16_t column, const std::string& value) {
    return Record(type, "\0\0"s + LittleEndian(column) + "\0\0"s + value);
}

const std::string kBegin = Record(XlsRecordType::Begin, "\0\6"s);
const std::string kEnd = Record(XlsRecordType::End);

std::string XlsWith(const std::string& globals, const std::string& cells) {
    const auto start = [&](uint32_t offset) {
        return kBegin + Record(XlsRecordType::SheetTab, LittleEndian(offset) + "\0\0\1\0S"s) + globals + kEnd;
    };
    return WriteCompoundFile({{"Workbook", start(start(0).size()) + kBegin + cells + kEnd}});
}

TEST(Xls, FollowsTextsAcrossRecordsAndPassesOverCharts) {
    using enum XlsRecordType;
    // The first text turns wide at a break, and its formatting crosses one; the second breaks before its first unit.
    const std::string strings = Record(SharedStrings, "\2\0\0\0\2\0\0\0"s + "\3\0\x0C\1\0\2\0\0\0"s + "\xE9z") +
                                Record(Continue,
                                       "\1\x99\x9F"
                                       "ru") +
                                Record(Continue, "nsph\2\0\0"s) + Record(Continue, "\0ok"s);
    const std::string chart = kBegin + CellRecord(Number, 0, LittleEndian(9.0)) + kEnd;
    const std::string cells = CellRecord(SharedText, 0, LittleEndian(0)) + chart +
                              CellRecord(SharedText, 1, LittleEndian(1)) + CellRecord(Text, 2, "\2\0\0in"s) +
                              CellRecord(Formula, 3, "\3\0\0\0\0\0\xFF\xFF"s) + CellRecord(FlagOrError, 4, "\7\1");
    EXPECT_THAT(Read(XlsWith(strings, cells)),
                ElementsAre(Sheet{"S", {{{Cell("éz龙"), Cell("ok"), Cell("in"), Cell("")}}}}));
}

TEST(Xls, RefusesImpossibleRecords) {
    using enum XlsRecordType;
    for (const std::string& cells : {CellRecord(SharedText, 0, LittleEndian(0)), CellRecord(Text, 0, "\x09\0\0short"s),
                                     CellRecord(Number, 0, LittleEndian(HUGE_VAL)), CellRecord(Number, 0, "1234"),
                                     CellRecord(Formula, 0, "\0\0\0\0\0\0\xFF\xFF"s), kBegin}) {
        EXPECT_THAT([&] { Read(XlsWith({}, cells)); }, FailsWith("damaged"));
    }
    EXPECT_THAT([] { Read(XlsWith(Record(FilePassword, "\0\0\1\2\3\4"s), {})); }, FailsWith("XOR"));
}

TEST(Cell, ReadsAsTextInTheGeneralFormat) {
    const std::pair<Cell, const char*> cases[] = {{Cell(-3.0), "-3"},       {Cell(2.5), "2.5"},
                                                  {Cell(0.1 + 0.2), "0.3"}, {Cell(5e9), "5000000000"},
                                                  {Cell(true), "True"},     {Cell(), ""}};
    for (const auto& [cell, text] : cases) EXPECT_EQ(cell.ToString(), text);
}

TEST(TextTable, TellsNumbersFromTextsAndStartsSheets) {
    const Workbook workbook = ParseTextTable(
        "# a remark\nId\t'Code\r\n12\t12\t-0.5\t007\t1.50\t'3\t\t'\ta\\nb\\\\n\\q\t\t\n\n## second\nId\tCode\n\t12\n");
    EXPECT_THAT(workbook, ElementsAre(Sheet{"Sheet1",
                                            {{{Cell("Id"), Cell("Code")}},
                                             {{Cell(12.0), Cell("12"), Cell(-0.5), Cell("007"), Cell("1.50"), Cell("3"),
                                               Cell(), Cell(""), Cell("a\nb\\n\\q")}}}},
                                      Sheet{"second", {{{Cell("Id"), Cell("Code")}}, {{Cell(), Cell(12.0)}}}}));
}

}  // namespace
}  // namespace vesk
