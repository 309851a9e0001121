#include "foundation/files/shared_library.h"

#include <cstring>

#include <gtest/gtest.h>

namespace vesk {
namespace {

#define VESK_FOUND_FUNCTIONS(F) \
    F(str, len)                 \
    F(str, cmp)
VESK_SHARED_LIBRARY(Found, VESK_FOUND_FUNCTIONS);

// Declared only so that its pointer has a type: no library has it.
extern "C" int str_no_such_function();
#define VESK_PARTLY_MISSING_FUNCTIONS(F) \
    F(str, len)                          \
    F(str_, no_such_function)
VESK_SHARED_LIBRARY(PartlyMissing, VESK_PARTLY_MISSING_FUNCTIONS);

TEST(SharedLibraryTest, FindsEveryFunctionOfTheList) {
    const std::optional<Found> c = Found::Load("libc.so.6");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->len("seven"), 5u);
    EXPECT_LT(c->cmp("a", "b"), 0);
}

TEST(SharedLibraryTest, GivesNothingWhereTheLibraryOrAFunctionIsMissing) {
    EXPECT_FALSE(Found::Load("libvesk-no-such-library.so.1"));
    EXPECT_FALSE(PartlyMissing::Load("libc.so.6"));
}

}  // namespace
}  // namespace vesk
