#pragma once

// What the list benchmarks share: a shell with the packed assets and an item for each of a few icons, and the timing of
// a list push from its bytes to the painted frame.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "benchmarks/support/report.h"
#include "client/net/line.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "foundation/log/log.h"
#include "foundation/wire/framing.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/custom_types.h"
#include "shell/shell.h"
#include "shell/window.h"

namespace vesk::bench {

inline constexpr double kFrameSeconds = 1.0 / Clock::kDefaultFrameRate;
/// The icons of the items that the pushed rows name, by their index.
inline constexpr std::array kIcons{"元宝", "草药", "锦囊"};

class ListPushes {
public:
    explicit ListPushes(const std::filesystem::path& build)
        : shell_({.data_directory = data_.path().toStdString(), .isolated = true}) {
        Assets::Open({.packed = build / "assets"});
        VeskProtocol::RegisterCustomTypes();
        for (int16_t type = 0; const char* icon : kIcons) {
            MetaTable<PropObject>::Insert(
                std::make_shared<PropObject>(PropObject{.Id = type++, .Name = icon, .Icon = icon, .Stack = 9999}));
        }
        QObject::connect(&shell_.GetWindow(), &QQuickWindow::frameSwapped, [this] { ++painted_; });
    }

    shell::Shell& Shell() { return shell_; }

    /// The median of `runs` frames and the worst of them, each from the bytes of the next of `editions` to the painted
    /// frame. `heard` tells whether the screen took the push.
    template <class Heard>
    std::pair<double, double> Frames(int runs, std::span<const Bytes> editions, SubEventCode code, const Heard& heard,
                                     const std::string& list) {
        size_t turn = 0;
        double worst = 0;
        const double median = MedianMilliseconds(runs, [&] {
            const auto start = std::chrono::steady_clock::now();
            const int painted_before = painted_;
            QCoreApplication::processEvents();
            const EventData push = std::get<EventData>(DecodeMessage(editions[turn++ % editions.size()]));
            main_line.SubEventHandlers.Dispatch(code, push);
            shell_.Step(kFrameSeconds);
            if (!heard()) throw std::logic_error(list + ": the push was not heard");
            if (painted_ == painted_before) throw std::logic_error(list + ": the frame was not painted");
            worst = std::max(
                worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        });
        return {median, worst};
    }

private:
    const QTemporaryDir data_;
    shell::Shell shell_;
    int painted_ = 0;
};

/// Runs `measure` in an application on the offscreen window system, prepared as the game's shell prepares it.
inline void RunOffscreen(int argc, char** argv, void (*measure)()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OpenLog({});
    shell::Shell::Prepare();
    const QGuiApplication application(argc, argv);
    measure();
}

}  // namespace vesk::bench
