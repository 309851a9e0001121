/*
 * Advances the fixture's engine in frames of fixed length.
 */
#include "tests/support/engine/engine_test.h"

#include "engine/assets/assets.h"

namespace vesk::test {

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.Step(kFrameSeconds);
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds up: 0.1 s is 2.5 frames, so 3 run. The subtraction keeps a rounding error just above
    // a whole number from costing an extra frame.
    Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // A condition that holds already costs no frame.
    for (double passed = 0; !condition(); passed += kFrameSeconds) {
        if (passed > seconds) {
            ADD_FAILURE() << "the condition did not come true in " << seconds << " s";
            return false;
        }
        Step();
    }
    return true;
}

void EngineTest::OpenPackedAssets(std::string download_address) {
    Assets::Open({BuildDirectory() / "assets", data_directory / "cache", std::move(download_address)});
}

}  // namespace vesk::test
