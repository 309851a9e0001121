#include "foundation/workbook/compound_file.h"

#include <cstring>

#include "tests/foundation/workbook/support.h"

namespace vesk {
namespace {

constexpr size_t kSector = 512, kEntry = 128;
constexpr size_t kTableField = 76, kDirectoryField = 48, kLeft = 68, kRight = 72, kChild = 76, kStart = 116,
                 kSize = 120;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;

/// Small ones lie in the mini stream, the others in sectors of their own; one each side of the cutoff.
const CompoundStreams kStreams{{"Book", "small"},
                               {"Edge", std::string(4096, 'e')},
                               {"Empty", ""},
                               {"Workbook", std::string(5000, 'w')},
                               {"名称", std::string(4095, 'm')}};
enum Id : uint32_t { kRoot, kBook, kEdge, kEmpty, kWorkbook };

std::set<std::string> Names(const CompoundStreams& streams) {
    std::set<std::string> names;
    for (const auto& [name, content] : streams) names.insert(name);
    return names;
}

uint32_t NumberAt(const std::string& file, size_t offset) {
    uint32_t number;
    std::memcpy(&number, file.data() + offset, sizeof number);
    return number;
}

void SetNumber(std::string& file, size_t offset, uint32_t number) {
    std::memcpy(file.data() + offset, &number, sizeof number);
}

size_t SectorOffset(uint32_t sector) {
    return (size_t{sector} + 1) * kSector;
}

/// The directory of the file above fits in its first sector.
size_t EntryOffset(const std::string& file, Id id) {
    return SectorOffset(NumberAt(file, kDirectoryField)) + id * kEntry;
}

/// Where the table names the sector that follows `sector`.
size_t LinkOffset(const std::string& file, uint32_t sector) {
    return SectorOffset(NumberAt(file, kTableField)) + sector * sizeof(uint32_t);
}

TEST(CompoundFile, ReadsBackStreamsOfEverySizeAndOnlyThoseWanted) {
    const std::string file = WriteCompoundFile(kStreams);
    ASSERT_TRUE(IsCompoundFile(file));
    EXPECT_EQ(file.size() % kSector, 0u);
    std::set<std::string> wanted = Names(kStreams);
    wanted.insert("Missing");
    EXPECT_TRUE(ReadCompoundFile(file, wanted) == kStreams);
    EXPECT_TRUE(ReadCompoundFile(file, {"Book", "book"}) == CompoundStreams({{"Book", "small"}}));
    EXPECT_TRUE(ReadCompoundFile(WriteCompoundFile({}), {"Book"}).empty());
}

TEST(CompoundFile, RefusesWhatIsCutShort) {
    const std::string file = WriteCompoundFile(kStreams);
    for (const size_t size : {size_t{0}, size_t{100}, kSector, kSector + 100, file.size() / 2, file.size() - kSector}) {
        EXPECT_THAT([&] { ReadCompoundFile(file.substr(0, size), Names(kStreams)); }, FailsWith("damaged")) << size;
    }
}

TEST(CompoundFile, RefusesChainsAndTreesThatMeetThemselvesAndSizesThatLie) {
    const std::string sound = WriteCompoundFile(kStreams);
    const auto start = [&](Id id) { return NumberAt(sound, EntryOffset(sound, id) + kStart); };
    const std::pair<std::function<void(std::string&)>, const char*> cases[] = {
        // The fifth of its ten sectors leads back to the third.
        {[&](std::string& file) { SetNumber(file, LinkOffset(file, start(kWorkbook) + 4), start(kWorkbook) + 2); },
         "chain of sectors runs in a circle"},
        {[&](std::string& file) { SetNumber(file, LinkOffset(file, start(kWorkbook)), 1 << 30); }, "outside the file"},
        {[&](std::string& file) {
             SetNumber(file, EntryOffset(file, kRoot) + kChild, kBook);
             for (const Id id : {kBook, kEdge}) SetNumber(file, EntryOffset(file, id) + kLeft, kNoEntry);
             SetNumber(file, EntryOffset(file, kBook) + kRight, kEdge);
             SetNumber(file, EntryOffset(file, kEdge) + kRight, kBook);
         },
         "directory runs in a circle"},
        {[&](std::string& file) { SetNumber(file, EntryOffset(file, kRoot) + kChild, kRoot); },
         "directory runs in a circle"},
        {[&](std::string& file) { SetNumber(file, EntryOffset(file, kRoot) + kChild, 4096); }, "entry that it lacks"},
        {[&](std::string& file) { SetNumber(file, EntryOffset(file, kWorkbook) + kSize, 0xFFFFFFFF); },
         "larger than its container"},
        {[&](std::string& file) { SetNumber(file, EntryOffset(file, kBook) + kSize, 4000); }, "cut short"},
        {[&](std::string& file) { SetNumber(file, EntryOffset(file, kRoot) + kSize, 1 << 30); },
         "larger than its container"},
        {[&](std::string& file) { SetNumber(file, 44, 1 << 20); }, "table of sectors is larger than the file"},
        {[&](std::string& file) { SetNumber(file, 64, 0); }, "outside the file"},  // no table for the mini stream
    };
    for (const auto& [damage, reason] : cases) {
        std::string file = sound;
        damage(file);
        EXPECT_THAT([&] { ReadCompoundFile(file, Names(kStreams)); }, FailsWith(reason)) << reason;
    }
}

TEST(CompoundFile, RefusesAListOfTablesThatMeetsItself) {
    // So large that the header can't list all its tables, and the first sector of the list leads back to itself.
    std::string file = WriteCompoundFile({{"Workbook", std::string(17 << 20, 'x')}});
    const uint32_t list = NumberAt(file, 68);
    ASSERT_EQ(NumberAt(file, 72), 2u);
    SetNumber(file, SectorOffset(list) + kSector - sizeof(uint32_t), list);
    EXPECT_THAT([&] { ReadCompoundFile(file, {"Workbook"}); }, FailsWith("list of tables runs in a circle"));
}

}  // namespace
}  // namespace vesk
