/*
 * Packs a small source tree in a temporary directory and checks the catalogue and files that come
 * out. Each Pack runs the table step before the catalogue step, and a second Pack over the same
 * folders shows how changed and deleted sources are handled.
 */
#include <gmock/gmock.h>

#include "foundation/catalogue/catalogue.h"
#include "foundation/files/files.h"
#include "foundation/workbook/reader.h"
#include "foundation/workbook/zip_archive.h"
#include "tests/support/paths.h"
#include "tools/pack/steps.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Packer : public testing::Test {
protected:
    Packer() {
        // The order of the catalogue's rules matters: art/parts and art/icons stand before art,
        // which would match their files as well.
        Write("pack.json", R"({
            "tables": {"archive_password": "111111", "workbook_password": "222222", "first": ["9乙", "3丙"]},
            "catalogue": [
                {"from": "tables/config.bytes", "made": true, "key": "Address/{name}.bytes", "labels": ["download"]},
                {"from": "art/parts", "skip": true},
                {"from": "art/icons", "key": "Avatar/{name}.png", "labels": ["Avatar"]},
                {"from": "art"}]})");
        // The names sort as 1甲, 3丙, 9乙, while "first" lists 9乙 before 3丙, so the load order can't
        // come out right by sorting alone.
        for (const std::string name : {"1甲", "3丙", "9乙"}) Write("tables/" + name + ".tsv", "Name\n" + name);
    }

    void Write(const std::string& path, std::string_view bytes) { WriteFileAtomically(folders_.source / path, bytes); }

    Catalogue Pack() {
        PackTables(folders_);
        PackCatalogue(folders_);
        return Catalogue::FromJson(ReadFile(folders_.output / Catalogue::kFileName).value());
    }

    // The file is named by its digest, so changed contents give another path. The key must be in
    // the catalogue, as the result of Find is used unchecked.
    fs::path ArchiveOf(const Catalogue& catalogue) const {
        return folders_.output / "remote" / catalogue.Find("Address/config.bytes")->digest;
    }

    test::TemporaryDirectory directory_;
    const PackFolders folders_{directory_ / "source", directory_ / "output"};
};

TEST_F(Packer, OffersTheTablesEncryptedAndInLoadOrder) {
    const Catalogue catalogue = Pack();
    const std::string bytes = ReadFile(ArchiveOf(catalogue)).value();
    EXPECT_THAT(
        catalogue.Labelled("download"),
        ElementsAre(AssetLocation{"Address/config.bytes", "", std::ssize(bytes), DigestOf(bytes), {"download"}}));

    const ZipArchive archive(bytes, "111111");
    EXPECT_THAT(archive.Names(), ElementsAre("9乙.bytes", "3丙.bytes", "1甲.bytes"));
    // Entry 1 is the second in load order, 3丙. Row 0 holds the heading "Name", and row 1 the
    // value.
    EXPECT_EQ(WorkbookReader("222222").Read(archive.Read(1)).at(0).rows.at(1)[0], Cell("3丙"));
    // Archive and workbook have separate passwords, so each is checked by itself: here the
    // archive's is left out, and below the archive opens but the workbook doesn't.
    EXPECT_THROW(ZipArchive(bytes).Read(1), WorkbookError);
    EXPECT_THROW(WorkbookReader("").Read(archive.Read(1)), WorkbookError);
}

TEST_F(Packer, GivesKeysByTheFirstRuleAndForgetsWhatIsGone) {
    // Each file contains its own path, so the packed copy shows which source it was made from.
    for (const char* path : {"art/icons/剑.svg", "art/parts/arm.svg", "art/ui/bag.svg", "art/README.md"})
        Write(path, path);
    const Catalogue before = Pack();
    std::vector<std::string> keys;
    for (const AssetLocation& location : before.All()) keys.push_back(location.key);
    // arm.svg falls under the skip rule and README.md gets no entry. bag.svg matches a rule
    // without a key and is listed under its path.
    EXPECT_THAT(keys, ElementsAre("Address/config.bytes", "Avatar/剑.png", "art/ui/bag.svg"));
    EXPECT_EQ(ReadFile(folders_.output / before.Labelled("Avatar").at(0).file), "art/icons/剑.svg");

    fs::remove(folders_.source / "art/ui/bag.svg");
    Write("tables/1甲.tsv", "Changed");
    const Catalogue after = Pack();
    EXPECT_FALSE(fs::exists(folders_.output / "art/ui/bag.svg"));
    EXPECT_FALSE(fs::exists(ArchiveOf(before)));
    EXPECT_TRUE(fs::exists(ArchiveOf(after)));

    // {name} leaves out the extension, so 剑.jpg and 剑.svg both claim Avatar/剑.png, and the error
    // has to name that key.
    Write("art/icons/剑.jpg", "");
    EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Avatar/剑.png")));
}

}  // namespace
}  // namespace vesk
