/*
 * Checks that a file is replaced as a whole and that the partial copies of broken writes can be
 * removed. Each test fills a temporary directory and compares the full set of names left in it,
 * which shows both what went and what was spared.
 */
#include "foundation/files/files.h"

#include <set>

#include "tests/support/paths.h"

namespace vesk::test {
namespace {

std::set<std::string> NamesIn(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
    return names;
}

TEST(WriteFileAtomically, ReplacesTheFileWholeAndLeavesNothingBeside) {
    const TemporaryDirectory directory;
    // Zero bytes show that the content is written by its length and does not end at the first
    // zero.
    const std::string bytes(300'000, '\0');
    // The directory deep does not exist yet; the write creates it.
    WriteFileAtomically(directory / "deep/a.json", "old");
    WriteFileAtomically(directory / "deep/a.json", bytes);
    EXPECT_EQ(ReadFile(directory / "deep/a.json"), bytes);
    EXPECT_EQ(NamesIn(directory / "deep"), std::set<std::string>{"a.json"});
}

TEST(RemovePartialWrites, RemovesOnlyThePartialCopiesOfItsFile) {
    const TemporaryDirectory directory;
    // A partial copy is the file's full name, then .partial- and exactly six letters or digits.
    // These names miss that by length, by a dot among the six, or by belonging to another file.
    const std::set<std::string> kept = {"a.json",
                                        "a.json.damaged",
                                        "a.json.partial-ab12",
                                        "a.json.partial-ab12CD3",
                                        "b.json.partial-ab12CD",
                                        "a.json.partial-ab.2CD",
                                        "xa.json.partial-ab12CD"};
    for (const std::string& name : kept) WriteFileAtomically(directory / name, "x");
    WriteFileAtomically(directory / "a.json.partial-ab12CD", "half");
    WriteFileAtomically(directory / "a.json.partial-000000", "");

    RemovePartialWrites(directory / "a.json");
    EXPECT_EQ(NamesIn(directory.Path()), kept);
    // A missing directory is no error.
    RemovePartialWrites(directory / "missing/a.json");

    // This form asks the function about the name before the suffix, so it also takes the copies of
    // b.json and xa.json. Malformed suffixes are still spared.
    RemovePartialWrites(directory.Path(), [](std::string_view name) { return name.ends_with(".json"); });
    EXPECT_EQ(NamesIn(directory.Path()), (std::set<std::string>{"a.json", "a.json.damaged", "a.json.partial-ab12",
                                                                "a.json.partial-ab12CD3", "a.json.partial-ab.2CD"}));
}

}  // namespace
}  // namespace vesk::test
