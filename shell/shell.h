#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace vesk::shell {

class Bridge;
class Window;

struct ShellOptions {
    Orientation orientation = Orientation::Landscape;
    std::filesystem::path data_directory;
    /// Leaves the user's desktop alone: no sound, and no secret service. Nor are pictures kept on disk: such a run has
    /// a fresh data directory, where they would only cost writes.
    bool isolated = false;
    /// The layout that the first frame shows, if known: it is compiled on the layout loader's thread while the rest
    /// of the game is made, instead of while the first frame waits for it.
    std::string first_layout;
};

/// A running engine in a window. It needs a QGuiApplication, and `Prepare` once.
class Shell {
public:
    /// Chooses the renderer and sends Qt's messages to the log, where those about a layout are errors.
    static void Prepare();

    /// The layout loader's thread waits for this one to set up each module of Qt's layout types that it loads. Called
    /// between the long steps of making the game, this answers it, so that the first layout is compiled meanwhile
    /// instead of while the first frame waits.
    static void AnswerLayoutLoader();

    explicit Shell(const ShellOptions& options);
    ~Shell();

    /// One frame, painted.
    void Step(double real_seconds);
    /// Steps at the engine's frame rate, seen or not, until the window is closed.
    void Run();

    Window& GetWindow();
    Bridge& GetBridge();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace vesk::shell
