#include <gtest/gtest.h>

#include "shell/scene/art_cache.h"

namespace vesk {
namespace {

/// A raster of a megabyte.
shell::Raster Megabyte() {
    return {QImage(512, 512, QImage::Format_ARGB32_Premultiplied)};
}

/// How many of the loop's poses were found kept, in one pass that keeps what it draws.
int Pass(shell::PoseStore& store, int poses, int64_t& evicted) {
    int found = 0;
    for (size_t key = 0; key < size_t(poses); ++key) {
        store.Tick();
        if (store.Find(key)) {
            ++found;
        } else {
            store.Keep(key, Megabyte(), evicted);
        }
    }
    return found;
}

/// A loop of poses larger than the store: those kept go on serving it, where a cache that evicts the pose used
/// longest ago would miss every one.
TEST(PoseStoreTest, KeepsServingALoopLargerThanItself) {
    shell::PoseStore store;
    int64_t evicted = 0;
    const int most = int(shell::PoseStore::kMostBytes >> 20);
    EXPECT_EQ(Pass(store, 2 * most, evicted), 0);
    const int kept = Pass(store, 2 * most, evicted);
    EXPECT_GE(kept, most - 1);
    EXPECT_EQ(Pass(store, 2 * most, evicted), kept);
    EXPECT_EQ(evicted, 0);
    EXPECT_LE(store.Bytes(), shell::PoseStore::kMostBytes);
}

/// What the loops no longer use makes room for what they use now, down to the least that the store holds.
TEST(PoseStoreTest, MakesRoomOfWhatIsNoLongerInUse) {
    shell::PoseStore store;
    int64_t evicted = 0;
    const int most = int(shell::PoseStore::kMostBytes >> 20);
    Pass(store, most + 5, evicted);
    for (int64_t i = 0; i < shell::PoseStore::kInUse; ++i) store.Tick();
    EXPECT_TRUE(store.Keep(1000, Megabyte(), evicted));
    EXPECT_TRUE(store.Find(1000));
    EXPECT_GT(evicted, 0);
    EXPECT_GE(store.Bytes(), shell::PoseStore::kLeastBytes - (1 << 20));
}

/// Once the store is full, the names that the view shows now take the place of those that it showed a moment ago, as
/// when the camera zooms: they are kept from the next composition on, and not drawn again until the old ones age.
TEST(LabelStoreTest, WhenFullTheNamesShownNowTakeThePlaceOfThoseShownBefore) {
    shell::LabelStore store;
    int64_t evicted = 0;
    const int shown = int(shell::LabelStore::kMostBytes >> 20) - 1;
    // How many of the names from `first` on were found kept, in a composition that keeps those it draws.
    const auto compose = [&](size_t first) {
        store.Tick();
        int found = 0;
        for (size_t key = first; key < first + shown; ++key) {
            if (store.Find(key)) {
                ++found;
            } else {
                store.Keep(key, Megabyte(), evicted);
            }
        }
        return found;
    };
    EXPECT_EQ(compose(0), 0);
    EXPECT_EQ(compose(0), shown);
    EXPECT_EQ(evicted, 0);
    EXPECT_EQ(compose(1000), 0);
    EXPECT_EQ(compose(1000), shown);
    EXPECT_EQ(evicted, shown);
    EXPECT_LE(store.Bytes(), shell::LabelStore::kMostBytes);
}

}  // namespace
}  // namespace vesk
