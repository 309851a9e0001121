/*
 * Checks how `LabelLayout` keeps labels clear of each other and of covering controls. `Place`
 * takes one frame's labels and covers and returns a shift and an alpha for each label, in the
 * order given. The layout remembers labels by key from frame to frame, for the side they moved to
 * and for their fades. Tests of a single decision therefore use a fresh layout, while those about
 * memory call the same one again.
 */
#include "engine/drawing/label_layout.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using Label = LabelLayout::Label;
constexpr float kGap = LabelLayout::kGap;
/// A name of four characters.
constexpr float kWidth = 80, kHeight = 20;

// The box starts at its lower left corner, as y grows upwards: a negative shift moves a label
// down.
Label NameAt(uint64_t key, float x, float y, int rank = 0) {
    return {key, {x, y, kWidth, kHeight}, rank};
}

Rect Moved(Rect box, Vec2 shift) {
    return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

// Boxes that only touch at an edge do not overlap, because the comparisons are strict.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

MATCHER_P2(IsPlaced, shift, alpha, "") {
    return glm::distance(arg.shift, shift) < 0.05f && std::abs(arg.alpha - alpha) < 1e-4f;
}

/// Frames in a row, so that fades end.
std::vector<LabelLayout::Placement> Settle(LabelLayout& layout, std::span<const Label> labels,
                                           std::span<const Rect> covers = {}) {
    std::vector<LabelLayout::Placement> placements;
    // Each call counts as a frame, so the last result is the one with the fades done.
    for (int frame = 0; frame < LabelLayout::kFadeFrames; ++frame) placements = layout.Place(labels, covers);
    return placements;
}

TEST(LabelLayout, ALabelGivesWayByTheLeastMoveWithinItsReach) {
    const Rect panel{0, 500, 256, 200};
    const struct {
        const char* what;
        Label other;
        Vec2 shift;
    } cases[] = {
        {"apart", NameAt(2, 300, 300), {0, 0}},
        // Side by side, their names run into one.
        {"touching on the right", NameAt(2, 175, 300), {5 + kGap, 0}},
        {"touching on the left", NameAt(2, 25, 300), {-(5 + kGap), 0}},
        {"in the same place", NameAt(2, 100, 300), {0, -(kHeight + kGap)}},
        {"half a line lower", NameAt(2, 100, 290), {0, -(10 + kGap)}},
        {"under the panel's edge", NameAt(2, 100, 490), {0, -(10 + kGap)}},
        {"beside the panel's edge", NameAt(2, 250, 600), {6 + kGap, 0}},
    };
    for (const auto& one : cases) {
        LabelLayout layout;
        // Rank 1 makes the first label stay, so the other has to give way in each case.
        const Label labels[] = {NameAt(1, 100, 300, /*rank=*/1), one.other};
        const auto placements = layout.Place(labels, std::span(&panel, 1));
        EXPECT_THAT(placements[0], IsPlaced(Vec2(0), 1)) << one.what;
        EXPECT_THAT(placements[1], IsPlaced(one.shift, 1)) << one.what;
    }
}

TEST(LabelLayout, WhatHasNoRoomNearItsPlaceFadesThere) {
    LabelLayout layout;
    const Rect stick{40, 40, 148, 148};
    // The control spans 40 to 188 both ways. The shortest way out is down, by 80, which is beyond
    // the label's reach, so it fades where it is.
    const Label deep_under = NameAt(1, 70, 100);
    EXPECT_THAT(layout.Place(std::span(&deep_under, 1), std::span(&stick, 1))[0],
                IsPlaced(Vec2(0), LabelLayout::kFaded));

    // Five in one place: as many as fit near it stand clear of each other, and the rest fade.
    LabelLayout fresh;
    std::vector<Label> crowd;
    for (uint64_t key = 1; key <= 5; ++key) crowd.push_back(NameAt(key, 600, 300));
    const auto placements = fresh.Place(crowd, {});
    std::vector<Rect> shown;
    for (size_t i = 0; i < crowd.size(); ++i) {
        // A full alpha marks a label that found room; the faded ones may overlap and are left out.
        if (placements[i].alpha == 1) shown.push_back(Moved(crowd[i].box, placements[i].shift));
    }
    EXPECT_EQ(shown.size(), 3);
    for (size_t a = 0; a < shown.size(); ++a) {
        for (size_t b = a + 1; b < shown.size(); ++b) EXPECT_FALSE(Overlap(shown[a], shown[b])) << a << " " << b;
    }
}

TEST(LabelLayout, HigherRanksArePlacedFirstWhateverTheirOrder) {
    LabelLayout layout;
    // The ranks are out of order on purpose. Rank 2 keeps the place, rank 1 takes the nearest room
    // below, and rank 0 finds that taken and goes above.
    const Label labels[] = {NameAt(1, 100, 300), NameAt(9, 100, 300, /*rank=*/2), NameAt(5, 100, 300, /*rank=*/1)};
    const auto placements = layout.Place(labels, {});
    EXPECT_THAT(placements[1], IsPlaced(Vec2(0), 1));
    EXPECT_THAT(placements[2], IsPlaced(Vec2(0, -(kHeight + kGap)), 1));
    EXPECT_THAT(placements[0], IsPlaced(Vec2(0, kHeight + kGap), 1));
}

TEST(LabelLayout, AMovedLabelKeepsItsSideWhileThatIsFreeAndComesBackWhenItsPlaceIs) {
    LabelLayout layout;
    const Vec2 below(0, -(kHeight + kGap));
    // Moves only the label of higher rank and returns the placement of the other, whose key stays
    // 2 so that the layout knows it again.
    const auto step = [&](float hero_x) {
        const Label labels[] = {NameAt(1, hero_x, 300, /*rank=*/1), NameAt(2, 100, 300)};
        return layout.Place(labels, {})[1];
    };
    EXPECT_THAT(step(100), IsPlaced(below, 1));
    // A fresh layout would now move it aside by a little, but it stays below as the hero walks past.
    EXPECT_THAT(step(25), IsPlaced(below, 1));
    EXPECT_THAT(LabelLayout().Place(std::vector{NameAt(1, 25, 300, 1), NameAt(2, 100, 300)}, {})[1],
                IsPlaced(Vec2(5 + kGap, 0), 1));
    // The hero's box now ends at -20, which leaves the other's own place free.
    EXPECT_THAT(step(-100), IsPlaced(Vec2(0), 1));
}

TEST(LabelLayout, FadesTakeSomeFramesBothWaysAndANewLabelStartsAsItShouldBe) {
    LabelLayout layout;
    const Rect panel{0, 0, 400, 400};
    // Both carry key 1, so to the layout this is one label moving under the panel and out again.
    const Label under = NameAt(1, 100, 100), free = NameAt(1, 600, 100);
    EXPECT_THAT(Settle(layout, std::span(&free, 1), std::span(&panel, 1))[0], IsPlaced(Vec2(0), 1));

    std::vector<float> alphas;
    // Runs one frame more than the fade takes. The first alpha must still be above `kFaded` and
    // the last exactly on it, with no rise in between.
    for (int frame = 0; frame <= LabelLayout::kFadeFrames; ++frame) {
        alphas.push_back(layout.Place(std::span(&under, 1), std::span(&panel, 1))[0].alpha);
    }
    EXPECT_TRUE(std::ranges::is_sorted(alphas, std::greater<>())) << testing::PrintToString(alphas);
    EXPECT_GT(alphas.front(), LabelLayout::kFaded);
    EXPECT_EQ(alphas.back(), LabelLayout::kFaded);
    EXPECT_GT(layout.Place(std::span(&free, 1), std::span(&panel, 1))[0].alpha, LabelLayout::kFaded);
    // The second frame of the way back, still short of full alpha.
    EXPECT_LT(layout.Place(std::span(&free, 1), std::span(&panel, 1))[0].alpha, 1);
    EXPECT_THAT(Settle(layout, std::span(&free, 1), std::span(&panel, 1))[0], IsPlaced(Vec2(0), 1));

    // One that comes into view under a control is faded at once, and one that goes is forgotten.
    const Label newcomer = NameAt(7, 50, 50);
    EXPECT_THAT(layout.Place(std::span(&newcomer, 1), std::span(&panel, 1))[0], IsPlaced(Vec2(0), LabelLayout::kFaded));
    EXPECT_THAT(layout.Place(std::span(&free, 1), std::span(&panel, 1))[0], IsPlaced(Vec2(0), 1));
}

TEST(LabelLayout, BoxesThatAreNotThereAreLeftAlone) {
    LabelLayout layout;
    // A box without width and one at no real position neither move nor push others. The third
    // label shares its corner with the empty box and the endless cover, and still stays in place
    // at full alpha.
    const Label labels[] = {{1, {100, 300, 0, 20}, 0}, {2, {std::nanf(""), 300, 80, 20}, 0}, NameAt(3, 100, 300)};
    const Rect covers[] = {{100, 300, std::numeric_limits<float>::infinity(), 20}};
    const auto placements = layout.Place(labels, covers);
    for (const auto& placement : placements) EXPECT_THAT(placement, IsPlaced(Vec2(0), 1));
}

}  // namespace
}  // namespace vesk
