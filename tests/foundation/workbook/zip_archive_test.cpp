/*
 * Checks ZipArchive on fixture files and on archives that WriteZip makes and a test then alters
 * byte by byte. A broken listing already fails in the constructor, while an entry's own faults
 * show when Read reaches it.
 */
#include "foundation/workbook/zip_archive.h"

#include "foundation/text/strings.h"
#include "foundation/workbook/bytes.h"
#include "tests/foundation/workbook/support.h"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(ZipArchive, OpensBothKindsOfPassword) {
    for (const char* name : {"traditional.zip", "aes.zip", "aes_stored.zip"}) {
        SCOPED_TRACE(name);
        const std::string bytes = Fixture(name);
        const ZipArchive archive(bytes, kFixturePassword);
        EXPECT_THAT(archive.Names(), ElementsAre("29道具.bytes", "empty"));
        // 草药 a hundred times over becomes a hundred dots, so a lost or garbled character shows.
        EXPECT_EQ(ReplaceAll(archive.Read(0), "草药", "."), std::string(100, '.'));
        EXPECT_EQ(archive.Read(1), "");
        EXPECT_THAT([&] { archive.Read(2); }, FailsWith("no such entry"));
        EXPECT_THAT([&] { ZipArchive(bytes, "135791").Read(0); }, FailsWith("password is wrong"));
        EXPECT_THAT([&] { ZipArchive(bytes).Read(0); }, FailsWith("password is wrong"));
        EXPECT_THAT([&] { ZipArchive(bytes.substr(0, 100)); }, FailsWith("damaged"));
    }
    EXPECT_THAT([] { ZipArchive(""); }, FailsWith("damaged"));
}

TEST(ZipArchive, NoticesAChangedByteWhereThereIsNoChecksum) {
    std::string bytes = Fixture("aes_stored.zip");
    // Entry 0 is 600 bytes of stored text, a hundred times two 3-byte characters. The flipped bit
    // leaves its length right, so the size can't give the change away.
    bytes[300] ^= 1;
    EXPECT_THAT([&] { ZipArchive(bytes, kFixturePassword).Read(0); }, FailsWith("damaged"));
}

TEST(ZipArchive, KeepsTwoEntriesOfOneNameInOrder) {
    const std::string bytes =
        ReplaceAll(WriteZip(std::vector<ZipEntry>{{"name1", "first"}, {"name2", "second"}}, "pw"), "name2", "name1");
    const ZipArchive archive(bytes, "pw");
    EXPECT_THAT(archive.Names(), ElementsAre("name1", "name1"));
    EXPECT_EQ(archive.Read(0) + archive.Read(1), "firstsecond");
}

TEST(ZipArchive, AnEntryThatLiesFailsAlone) {
    // Offsets within a central directory record, counted from its signature: the CRC-32 is at 16
    // and the uncompressed size at 24.
    constexpr size_t kChecksumField = 16, kSizeField = 24;
    const std::string good = WriteZip(std::vector<ZipEntry>{{"bad", std::string(1000, 'x')}, {"good", "fine"}});
    const size_t listing = good.find("PK\1\2");
    // The entry really has 1000 bytes, so 10 is too few and 2000 too many.
    const std::tuple<size_t, uint32_t, const char*> lies[] = {{kSizeField, 3'000'000'000, "absurd size"},
                                                              {kSizeField, 10, "damaged"},
                                                              {kSizeField, 2000, "damaged"},
                                                              {kChecksumField, 1, "damaged"}};
    for (const auto& [field, value, reason] : lies) {
        const std::string bytes = std::string(good).replace(listing + field, sizeof value, LittleEndian(value));
        const ZipArchive archive(bytes);
        EXPECT_THAT([&] { archive.Read(0); }, FailsWith(reason)) << value;
        EXPECT_EQ(archive.Read(1), "fine");
    }
}

}  // namespace
}  // namespace vesk
