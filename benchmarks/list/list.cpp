// From rebuilding a bound list to the painted frame: 1,000 rows against 20.

#include "engine/binding/list.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include "benchmarks/support/report.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/views/view.h"
#include "shell/shell.h"
#include "shell/window.h"

namespace vesk::bench {
namespace {

constexpr int kRounds = 7;
constexpr int kRuns = 21;
constexpr double kFrameSeconds = 1.0 / Clock::kDefaultFrameRate;

struct Page : Bindable {
    struct Row : Bindable {
        Property<std::string> Title{this, "Title"};
        Property<std::string> Icon{this, "Icon"};
        Property<int32_t> Amount{this, "Amount"};
        Command Pick{this, "Pick"};
    };

    /// Every row differs from the one that stood in its place, so all that are in view are painted anew.
    void Rebuild(int count) {
        ++edition;
        Rows.Rebuild([&] {
            for (int i = 0; i < count; ++i) {
                Row& row = *Rows.Emplace();
                row.Title = Format("物品 {0}-{1}", edition, i);
                row.Icon = (edition + i) % 2 == 0 ? "元宝" : "草药";
                row.Amount = edition + i;
                row.Pick = [] {};
            }
        });
    }

    int edition = 0;
    ObservableList<Row> Rows{this, "Rows"};
};

void Measure() {
    const std::filesystem::path build = VESK_BUILD_DIR;
    const QTemporaryDir data;
    shell::Shell shell({.data_directory = data.path().toStdString(), .layouts = build / "qml", .isolated = true});
    Assets::Open({.packed = build / "assets"});

    Page page;
    UiView& view = SceneObject::Create("list").Add<UiView>(ViewId{"benchmark", "list"},
                                                           ViewOptions{.layout = "benchmarks/list/Rows.qml"});
    view.ViewModel = page;
    view.Show(true);

    int painted = 0;
    QObject::connect(&shell.GetWindow(), &QQuickWindow::frameSwapped, [&] { ++painted; });
    const auto cost = [&](int rows) {
        return MedianMilliseconds(kRuns, [&] {
            const int painted_before = painted;
            QCoreApplication::processEvents();
            page.Rebuild(rows);
            shell.Step(kFrameSeconds);
            if (painted == painted_before) throw std::logic_error("the frame was not painted");
        });
    };
    // In turns, and the best of each, so that a busy moment of the machine counts against neither.
    double few = INFINITY, many = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        few = std::min(few, cost(20));
        many = std::min(many, cost(1000));
    }
    Report("list", many, few, "ms");
}

}  // namespace
}  // namespace vesk::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vesk::OpenLog({});
    vesk::shell::Shell::Prepare();
    const QGuiApplication application(argc, argv);
    vesk::bench::Measure();
}
