#include "shell/scene/crew.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "shell/scene/pose_drawer.h"
#include "tests/support/log_capture.h"

namespace vesk {
namespace {

using shell::crew::Later;

/// Keeps every thread of the crew at work until it goes, so that what is handed to the crew meanwhile waits. Once
/// it stands, the crew has finished all that was handed to it before.
class BusyCrew {
public:
    BusyCrew() {
        for (int i = 1; i < shell::crew::kThreads; ++i) {
            shell::crew::Start([latches = latches_] {
                latches->started.count_down();
                latches->released.wait();
            });
        }
        latches_->started.wait();
    }
    ~BusyCrew() { latches_->released.count_down(); }

private:
    struct Latches {
        std::latch started{shell::crew::kThreads - 1};
        std::latch released{1};
    };
    std::shared_ptr<Latches> latches_ = std::make_shared<Latches>();
};

/// Work that throws as a drawing does when memory runs out, once it is under way.
struct Failing {
    std::function<int()> Work() {
        return [this]() -> int {
            ran_on = std::this_thread::get_id();
            begun.count_down();
            throw std::bad_alloc();
        };
    }
    std::thread::id ran_on;
    std::latch begun{1};
};

TEST(CrewTest, WorkThatThrowsEndsItselfAloneOnTheCrewOrHere) {
    for (const bool here : {false, true}) {
        test::LogCapture log;
        Failing failing;
        {
            std::optional<BusyCrew> busy;
            if (here) busy.emplace();
            Later<int> later(failing.Work());
            if (!here) failing.begun.wait();
            EXPECT_EQ(later.Get(), nullptr) << here;
            EXPECT_EQ(later.Get(), nullptr) << here;
            EXPECT_EQ(failing.ran_on == std::this_thread::get_id(), here);
        }
        EXPECT_EQ(log.TakeErrors("std::bad_alloc"), 1U) << "told once, on the thread that wanted it";

        Later<int> next([] { return 7; });
        ASSERT_NE(next.Get(), nullptr) << "the crew goes on";
        EXPECT_EQ(*next.Get(), 7);
    }
}

TEST(CrewTest, WorkThatTheCrewHasNotBegunIsDroppedWithItsOwner) {
    std::atomic<bool> ran = false;
    {
        BusyCrew busy;
        Later<int> later([&] { return ran = true, 1; });
    }
    const BusyCrew after;
    EXPECT_FALSE(ran);
}

TEST(CrewTest, APartThatThrowsEndsThatPartAloneAndIsThrownOnceAllAreDone) {
    constexpr int kParts = 12;
    std::vector<std::atomic<bool>> done(kParts);
    const auto work = [&](int part) {
        if (part == 3) throw std::bad_alloc();
        done[part] = true;
    };
    EXPECT_THROW(shell::crew::SideBySide(kParts, work), std::bad_alloc);
    for (int part = 0; part < kParts; ++part) EXPECT_EQ(done[part], part != 3) << part;
    EXPECT_NO_THROW(shell::crew::SideBySide(kParts, [](int) {}));
}

/// The drawing of a pose ahead that throws: the others are at hand, the composition goes on, and so does the next.
TEST(PoseDrawerTest, APoseWhoseDrawingThrowsIsNeverAtHandAndTheRestGoOn) {
    test::LogCapture log;
    shell::PoseDrawer drawer;
    Failing failing;
    drawer.Begin();
    drawer.Ask(1, [work = failing.Work()] {
        work();
        return shell::Raster();
    });
    drawer.Ask(2, [] { return shell::Raster{QImage(4, 4, QImage::Format_ARGB32_Premultiplied)}; });
    failing.begun.wait();
    drawer.Begin();
    EXPECT_EQ(log.TakeErrors("std::bad_alloc"), 1U);
    EXPECT_FALSE(drawer.Take(1));
    ASSERT_TRUE(drawer.Take(2));
    EXPECT_FALSE(drawer.Knows(1)) << "asked again, it is drawn again";
    drawer.Ask(1, [] { return shell::Raster{QImage(2, 2, QImage::Format_ARGB32_Premultiplied)}; });
    drawer.Begin();
    EXPECT_TRUE(drawer.Take(1));
}

}  // namespace
}  // namespace vesk
