/*
 * Follows static data from one worksheet cell up to a whole encrypted archive, with inputs built
 * in memory from short tab-separated texts. RowReader is tried on a single row; the fixture tests
 * load workbooks through MetaFactory and archives through StaticDataArchive, then look at the rows
 * that end up in MetaTable. Messages sent to the fixture's sink pile up in remarks in call order,
 * so a check of remarks covers the earlier calls of its test too.
 */
#include "foundation/workbook/writer.h"
#include "foundation/workbook/zip_archive.h"
#include "shared/meta/row_reader.h"
#include "shared/meta/static_data_archive.h"
#include "tests/shared/meta/meta_test.h"
#include "tests/support/log_capture.h"

namespace vesk::test {
namespace {

using namespace testing;
using Dummies = MetaTable<MuzhuangObject>;
using Loader = MetaTest;

std::string File(std::string_view text, std::string_view password = {}) {
    return WriteWorkbook(ParseTextTable(text), password);
}

TEST(RowReader, ReadsEachKindOfCell) {
    // rows[1] is the row below the header h, and its columns count from 0. The apostrophe makes a
    // text cell, so column 3 holds " +7 " and column 5 an empty text, whereas column 4 has no cell
    // at all.
    const SheetRow row = ParseTextTable("h\n3\t2.5\t3.5\t' +7 \t\t'\t300\t是\t女\t1.5#-2\t2")[0].rows[1];
    const RowReader reader(row);

    EXPECT_EQ(reader.Text(0), "3");
    EXPECT_EQ(reader.Int(3), 7);
    // Halves go to the even neighbour: 2.5 gives 2, which rules out rounding up, and 3.5 gives 4,
    // which rules out cutting off.
    EXPECT_EQ(reader.ReadStreamInt(1), 2);
    EXPECT_EQ(reader.ReadStreamInt(2), 4);
    EXPECT_EQ(reader.ReadStreamShort(3), 7);
    EXPECT_EQ(reader.ReadStreamByte(4), 0);
    EXPECT_EQ(reader.ReadStreamFloat(1), 2.5f);
    EXPECT_EQ(reader.ReadStreamVector(9), (Vector{1.5f, -2, 0}));
    EXPECT_EQ(reader.Text(5) + reader.String(4) + reader.String(99), "");
    EXPECT_TRUE(reader.Yes(7));
    EXPECT_FALSE(reader.Yes(4));
    EXPECT_EQ(reader.Strict<GenderTypeCode>(8), GenderTypeCode::女);
    EXPECT_EQ(reader.Lenient<GenderTypeCode>(10), GenderTypeCode::女);
    EXPECT_EQ(reader.Lenient(3, GenderTypeCode::中性), GenderTypeCode::中性);

    // The missing cell that String and ReadStreamByte accept is an error for Text and the Required
    // calls.
    EXPECT_THROW(reader.Text(4), WorkbookError);
    EXPECT_THROW(reader.RequiredYes(4), WorkbookError);
    EXPECT_THROW(reader.RequiredString(4), WorkbookError);
    EXPECT_THROW(reader.String(0), WorkbookError);
    EXPECT_THROW(reader.Int(1), WorkbookError);
    EXPECT_THROW(reader.Byte(6), WorkbookError);
    EXPECT_THROW(reader.ReadStreamByte(6), WorkbookError);
    EXPECT_THROW(reader.ReadStreamVector(0), WorkbookError);
    EXPECT_THROW(reader.Strict<GenderTypeCode>(7), WorkbookError);
}

TEST_F(Loader, ReadsEverySheetUpToTheFirstBadRowAndSaysWhereThatIs) {
    // Sheet one gives id 1 and sheet two id 2; the x in a number column then ends the load, so ids
    // 4 and 5 never arrive although their rows are well formed.
    const LoadResult result = MetaFactory::LoadStream(
        "56木桩", File("## one\nh\n1\ta\t1\n## two\nh\n2\tb\t1\n3\tc\tx\n4\td\t1\n## three\nh\n5\te\t1"), sink);
    EXPECT_EQ(result.count, 2);
    EXPECT_THAT(Dummies::ItemList(), SizeIs(2));
    ASSERT_TRUE(result.failure);
    // Rows and columns count from 1 here and the header is row 1, so "3, c, x" is row 3 of its
    // sheet.
    EXPECT_THAT(result.failure->ToString(), StartsWith("workbook 56木桩, sheet two, row 3, column 3: \"x\""));
    EXPECT_THAT(remarks, ElementsAre("********************解析excel出错了:56木桩", "共加载了2个(56木桩)"));
}

TEST_F(Loader, FailsAWorkbookThatItCannotOpenOrPlace) {
    MetaFactory::SetWorkbookPassword("111111");
    const LoadResult result = MetaFactory::LoadStream("56木桩", File("h\n1\ta\t1", "222222"), sink);
    ASSERT_TRUE(result.failure);
    EXPECT_THAT(result.failure->reason, AllOf(HasSubstr("password"), Not(HasSubstr("111111"))));
    EXPECT_TRUE(MetaFactory::LoadStream("木桩", "", sink).failure);
    EXPECT_THAT(remarks, ElementsAre(HasSubstr("解析excel出错了"), "共加载了0个(56木桩)", "未定义的meta类型:木桩"));
}

TEST_F(Loader, AReplacedRowKeepsItsPlaceAndNamesFindTheFirstMatch) {
    Load("56木桩", {"1;a;1", "2;b;1", "3;b;1"});
    const auto old = Dummies::ByName("a");
    EXPECT_EQ(Dummies::ByName("b")->Id, 2);

    EXPECT_EQ(Load("56木桩", {"1;b;9"}).count, 1);
    EXPECT_THAT(Dummies::ItemList(), SizeIs(3));
    EXPECT_EQ(Dummies::ItemList()[0]->BattleTypeId, 9);
    // Names are looked up in list order: row 1 now bears the name b and stands before row 2, so it
    // wins.
    EXPECT_EQ(Dummies::ByName("b")->Id, 1);
    EXPECT_FALSE(Dummies::ByName("a"));
    EXPECT_EQ(old->Name, "a");
}

TEST_F(Loader, BothHelpWorkbooksFillOneTableThatKeepsTheFirst) {
    Load("39帮助文档", {"1;入门;first;text"});
    // Id 1 is taken by the first workbook, so just row 2 is added and counted; for this table a
    // repeated id replaces nothing.
    EXPECT_EQ(MetaFactory::LoadStream("25帮助文档", File("h\n1\t入门\tsecond\n2\t入门\tthird"), sink).count, 1);
    EXPECT_THAT(remarks, ElementsAre("共加载了1个(39帮助文档)"));
    EXPECT_EQ(Row<HelpItemObject>(1).Title, "first");
    EXPECT_EQ(Row<HelpItemObject>(2).Title, "third");
}

TEST_F(Loader, TheArchiveSkipsNotesAndRepeatsAndGoesOnAfterAFailure) {
    LogCapture log;
    // The damaged workbook stands first, to show that loading goes on to the next entry. Of the
    // two entries for 56木桩 the earlier one counts.
    const ZipEntry entries[] = {{"49官职.bytes", "damaged"},
                                {"56木桩.bytes.meta", "notes"},
                                {"56木桩.bytes", File("h\n1\tfirst\t1")},
                                {"56木桩", File("h\n1\tsecond\t1")}};
    const std::string zip = WriteZip(entries, "123456");
    EXPECT_THROW(StaticDataArchive(zip, "654321"), WorkbookError);

    const StaticDataArchive archive(zip, "123456");
    EXPECT_FALSE(archive.Load("29道具"));
    EXPECT_FALSE(archive.LoadAll());
    EXPECT_EQ(log.TakeErrors("workbook 49官职"), 1);
    EXPECT_EQ(Row<MuzhuangObject>(1).Name, "first");
}

TEST_F(Loader, DamagedBytesAreToldFromAWrongPassword) {
    const ZipEntry entries[] = {{"49官职.bytes", File("h")}, {"56木桩.bytes", File("h\n1\tfirst\t1")}};
    const std::string zip = WriteZip(entries, "123456");
    for (const std::string& bytes : {std::string(), zip.substr(0, zip.size() / 2), zip.substr(0, zip.size() - 10)}) {
        EXPECT_THROW(StaticDataArchive(bytes, "123456"), DamagedArchive) << bytes.size();
    }
    // Handlers are tried in order, so DamagedArchive is asked for before WorkbookError.
    try {
        StaticDataArchive(zip, "654321");
        ADD_FAILURE();
    } catch (const DamagedArchive&) {
        ADD_FAILURE() << "a wrong password is not damage";
    } catch (const WorkbookError& error) {
        EXPECT_THAT(error.what(), HasSubstr("password is wrong"));
    }
}

TEST_F(Loader, AnEntryThatCannotBeUnpackedDamagesTheWholeArchive) {
    const ZipEntry entries[] = {{"49官职.bytes", File("h")}, {"56木桩.bytes", File("h\n1\tfirst\t1")}};
    const std::string zip = WriteZip(entries, "123456");
    // The salt of the first entry, from which its key and password check are derived; then its packed bytes.
    std::string salted = zip, garbled = zip;
    // A ZIP local header has 30 fixed bytes before the name, and the name counts in UTF-8 bytes: 2
    // + 2 * 3 + 6 = 14. With the 11 bytes that follow, the salt starts at 55; one bit of its
    // second byte, at 56, is flipped.
    salted[30 + std::string_view("49官职.bytes").size() + 11 + 1] ^= 1;
    garbled[200] ^= 1;
    const std::pair<std::string, std::string> cases[] = {
        {salted, "the entry 49官职 is damaged: its password check fails"},
        {garbled, "the entry 49官职.bytes is damaged"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { StaticDataArchive(bytes, "123456"); }, ThrowsMessage<DamagedArchive>(HasSubstr(reason)));
    }
    EXPECT_THAT(Dummies::ItemList(), IsEmpty()) << "no table of a damaged release is loaded";
}

TEST_F(Loader, GainAndSkillListsKeepWhatComesBeforeABadPiece) {
    tables.Add(GainObject{.Id = 15, .Name = "伤害"});
    tables.Add(BattleInstructionObject{.Id = 1, .SkillName = "防御"});

    EXPECT_THAT(MetaFactory::ParseGain("无", sink), IsEmpty());
    // An unknown gain is reported and skipped, but a value that is no number ends the list: 5
    // stays and 6 is not taken.
    EXPECT_THAT(MetaFactory::ParseGain("运气:1|伤害:5|伤害:x|伤害:6", sink), ElementsAre(IntItem{15, 5}));
    // Neither the unknown 发呆 nor the second 防御 gives an entry, and the whole list leaves one
    // message.
    EXPECT_THAT(MetaFactory::ParseSkill("发呆:1|防御:2|防御:3", sink), ElementsAre(Field(&SkillLevel::Level, 2)));
    EXPECT_THAT(remarks,
                ElementsAre("错误的属性: 运气", StartsWith("解析增益出错:运气:1|"), StartsWith("解析技能出错:")));
}

TEST_F(Loader, ItemListsFailOnAMalformedPiece) {
    const auto herb = tables.Add(PropObject{.Id = 1, .Name = "黄芪"});

    EXPECT_THAT(MetaFactory::ParseRandomPropItem("石头:1:1:1|黄芪:5:2:3", sink), ElementsAre(FieldsAre(herb, 5, 2, 3)));
    EXPECT_THAT(remarks, ElementsAre("道具不存在:石头"));
    EXPECT_THROW(MetaFactory::ParseRandomPropItem("石头:1:1", sink), WorkbookError);
    EXPECT_THAT(MetaFactory::ParseRandomCurrencyItem("贝壳:1:2|元宝:3:4"),
                ElementsAre(FieldsAre(CurrencyTypeCode::元宝, 3, 4)));

    EXPECT_THAT(CommonTools::ParsePropList("黄芪:2|黄芪:3"), ElementsAre(IntIntItem{1, 2}, IntIntItem{1, 3}));
    const auto refusal = [](const char* text, const char* reason) {
        EXPECT_THAT([&] { CommonTools::ParsePropList(text); }, ThrowsMessage<WorkbookError>(HasSubstr(reason)));
    };
    refusal("黄芪:0", "道具数量不能小于0");
    // The unknown item is reported and not its amount of 0, so the item is looked up first.
    refusal("石头:0", "没有找到道具meta石头");
    refusal("黄芪", "needs 2 parts");
}

}  // namespace
}  // namespace vesk::test
