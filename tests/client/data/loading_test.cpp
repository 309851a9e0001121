/*
 * Loads static tables through the asset system and checks what arrives and what is logged. Offer
 * writes files and a catalogue to a temporary folder and opens the assets from there, so it has to
 * come before Run, which drives a routine of the manager. One test reads the built archive instead
 * and therefore needs the assets to be built first.
 */
#include "client/data/csv_manager.h"
#include "client/data/static_data.h"
#include "engine/assets/assets.h"
#include "foundation/files/files.h"
#include "foundation/workbook/text_table.h"
#include "foundation/workbook/writer.h"
#include "foundation/workbook/zip_archive.h"
#include "shared/meta/meta_factory.h"
#include "shared/meta/tables.h"
#include "tests/support/client/client_test.h"

namespace vesk::test {
namespace {

using namespace testing;

class StaticData : public ClientTest {
protected:
    void Offer(std::initializer_list<ZipEntry> assets) {
        Catalogue catalogue;
        for (const auto& [key, bytes] : assets) {
            WriteFileAtomically(packed / key, bytes);
            // Size and digest are taken from the same bytes that were written, so the catalogue
            // matches its files.
            catalogue.Add({.key = key, .file = key, .size = std::ssize(bytes), .digest = DigestOf(bytes)});
        }
        WriteFileAtomically(packed / Catalogue::kFileName, catalogue.ToJson());
        Assets::Open({packed.Path(), data_directory / "cache", ""});
    }

    // Makes a locked workbook from tab-separated rows. The header line is put in front here, so
    // callers pass data rows only, and it is not counted as a row.
    static std::string Dummies(std::string_view rows) {
        return WriteWorkbook(ParseTextTable(Format("header\n{0}", rows)),
                             GameManager::Instance->LocalSettings.WorkbookPassword);
    }

    void Run(Routine routine) {
        manager.StartRoutine(std::move(routine));
        // Every routine in these tests has to be done within three steps.
        Step(3);
    }

    TemporaryDirectory packed;
    CSVManager& manager = Spawn<CSVManager>();
};

TEST_F(StaticData, TheShippedSettingsLoadTheWholeArchiveInAnOrderThatWorks) {
    const StaticDataArchive archive = OpenStaticData(ReadFile(BuildDirectory() / "assets/tables/config.bytes").value());
    const std::vector<std::string> list = GameSettings::FromText(ShippedSettings("GameSettings")).ExcelList;
    // A new table type must be named in the shipped list exactly once, or this fails.
    for (const auto& type : MetaFactory::ExcelTypes()) EXPECT_THAT(list, testing::Contains(type.name).Times(1));

    // Any remark other than a row count fails the test, so a complaint from a table cannot pass
    // unnoticed.
    const MetaLog sink([](const std::string& remark) { EXPECT_THAT(remark, StartsWith("共加载了")); });
    // The order of the list matters, as rows refer to rows of other tables, which must be loaded
    // by then.
    for (const std::string& name : list) EXPECT_TRUE(archive.Load(name, sink)) << name;
    // These three find nothing in silence.
    EXPECT_TRUE(MetaTable<ActivityObject>::ItemList().at(0)->Npc);
    EXPECT_TRUE(MetaTable<DailyCheckinObject>::ItemList().at(0)->Prop);
    EXPECT_FALSE(MetaTable<PveAiObject>::ItemList().at(0)->Skills.empty());
}

TEST_F(StaticData, LoadAllCsvLogsEachCountAndThenSuccess) {
    const ZipEntry entries[] = {{"56木桩.bytes.meta", "notes"}, {"56木桩.bytes", Dummies("1\t木人\t2")}};
    Offer({{"Address/config.bytes", WriteZip(entries, GameManager::ConfigKey())}});
    // Drops what Offer logged, since the lines are compared as a whole below. The .meta entry must
    // leave no line.
    log.Clear();
    Run(manager.LoadAllCsv());
    EXPECT_THAT(log.Lines(), ElementsAre(StartsWith("开始下载"), "共加载了1个(56木桩)", "csv load success"));
}

TEST_F(StaticData, AFailedLoadIsNoSuccess) {
    // The x stands where a number belongs, so the table fails to load.
    const ZipEntry entries[] = {{"56木桩.bytes", Dummies("x\t木人\t2")}};
    Offer({{"Address/config.bytes", WriteZip(entries, GameManager::ConfigKey())}});
    Run(manager.LoadAllCsv());
    EXPECT_EQ(log.TakeErrors("56木桩"), 1);
    EXPECT_FALSE(log.Has("csv load success"));

    // The callback must not run for an asset that does not exist.
    Run(manager.LoadCsvByName("absent", [](auto&, auto&) { ADD_FAILURE(); }));
    EXPECT_EQ(log.TakeErrors("absent"), 1);
}

TEST_F(StaticData, LoadsSingleAssets) {
    Offer({{"Address/excel/56木桩.bytes", Dummies("1\t木人\t2")}, {"Address/Csv/names.xls.csv", "a,b\r\n"}});
    // Callers give the bare name; folder and ending are added by the loader, and differ between
    // workbooks and CSV files.
    Run(manager.LoadExcel("56木桩"));
    EXPECT_TRUE(MetaTable<MuzhuangObject>::ByName("木人"));

    Run(manager.LoadCsvByName("names", [](const std::string& text, const MetaLog& sink) { sink("[{0}]", text); }));
    EXPECT_TRUE(log.Has("[a,b\r\n]"));
    // One for the workbook and one for the CSV text.
    EXPECT_EQ(*CSVManager::totalCsvAmount, 2);
}

TEST_F(StaticData, ASecondManagerDestroysItself) {
    Spawn<CSVManager>();
    // The second manager needs a step to remove itself; the first stays the instance.
    Step();
    EXPECT_EQ(CSVManager::Instance.Get(), &manager);
}

}  // namespace
}  // namespace vesk::test
