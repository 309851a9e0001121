// From the bytes of the temporary bag's list to the painted frame: 1,000 rows against 20.

#include <QGuiApplication>
#include <QTemporaryDir>

#include "benchmarks/support/report.h"
#include "client/screens/character/items/bag.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/views/view.h"
#include "foundation/wire/framing.h"
#include "shared/protocol/custom_types.h"
#include "shell/shell.h"
#include "shell/window.h"

namespace vesk::bench {
namespace {

constexpr int kRounds = 7;
constexpr int kRuns = 21;
constexpr double kFrameSeconds = 1.0 / Clock::kDefaultFrameRate;

constexpr std::array kIcons{"元宝", "草药", "锦囊"};

/// Every row differs from the one that the other edition has in its place, so all that are in view are painted anew.
Bytes ListPush(int32_t count, int32_t edition) {
    List rows;
    for (int32_t row = edition; row < edition + count; ++row) {
        const auto type = static_cast<int16_t>(row % kIcons.size());
        rows.push_back(
            ParameterTable{{0, ObjectId::FromNumber(row + 1)}, {2, type}, {3, row + 1}, {4, false}, {5, false}});
    }
    return EncodeMessage(EventData{EventCode::SubEvent, {{1, rows}, {SubCodeKey, SubEventCode::道具_临时_列表}}});
}

void Measure() {
    const std::filesystem::path build = VESK_BUILD_DIR;
    const QTemporaryDir data;
    shell::Shell shell({.data_directory = data.path().toStdString(), .isolated = true});
    Assets::Open({.packed = build / "assets"});

    VeskProtocol::RegisterCustomTypes();
    for (int16_t type = 0; const char* icon : kIcons) {
        MetaTable<PropObject>::Insert(
            std::make_shared<PropObject>(PropObject{.Id = type++, .Name = icon, .Icon = icon, .Stack = 9999}));
    }

    SceneObject& object = SceneObject::Create("bag");
    UiView& view =
        object.Add<UiView>(ViewId{"benchmark", "bag"}, ViewOptions{.layout = "client/screens/character/items/Bag.qml"});
    视图_背包& bag = object.Add<视图_背包>();
    view.ViewModel = bag;
    shell.Step(kFrameSeconds);
    view.Show(true);

    int painted = 0;
    QObject::connect(&shell.GetWindow(), &QQuickWindow::frameSwapped, [&] { ++painted; });
    const auto cost = [&](int32_t rows) {
        const std::array editions{ListPush(rows, 0), ListPush(rows, 1)};
        size_t turn = 0;
        return MedianMilliseconds(kRuns, [&] {
            const int painted_before = painted;
            QCoreApplication::processEvents();
            const WireMessage push = DecodeMessage(editions[turn++ % editions.size()]);
            main_line.SubEventHandlers.Dispatch(SubEventCode::道具_临时_列表, std::get<EventData>(push));
            shell.Step(kFrameSeconds);
            if (std::ssize(bag.SlotViewModelListTemp) != rows) throw std::logic_error("the push was not heard");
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
