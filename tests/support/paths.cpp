/*
 * Supplies the build folder, fixed at compile time, and temporary directories with unique names.
 */
#include "tests/support/paths.h"

#include <cstdlib>

namespace vesk::test {

std::filesystem::path BuildDirectory() {
    return VESK_BUILD_DIR;
}

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "vesk-test-XXXXXX";
    // Overwrites the X's in place, so `name` is the real path only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("can't make " + name);
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vesk::test
