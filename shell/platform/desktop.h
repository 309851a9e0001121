#pragma once

#include <functional>

#include "engine/platform/platform.h"

namespace vesk::shell {

class Window;

/// The desktop as the game's device. It also hands the engine the input that no widget took.
class Desktop final : public Device {
public:
    Desktop(Window& window, vesk::Orientation orientation);

    vesk::Orientation Orientation() const override { return orientation_; }
    Vec2 CanvasSize() const override;
    void SetClipboard(std::string_view text) override;
    bool OpenUrl(std::string_view url) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    void Quit() override;
    void UnloadUnusedAssets() override {
        if (TrimUnused) TrimUnused();
    }

    /// Frees what the layouts' engine holds and nothing uses; set by whoever owns that engine.
    std::function<void()> TrimUnused;

private:
    Window& window_;
    vesk::Orientation orientation_;
};

}  // namespace vesk::shell
