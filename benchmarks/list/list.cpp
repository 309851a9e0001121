// From the bytes of a list push to the painted frame.
//   list       the temporary bag: 1,000 rows against 20
//   mall-list  the mall: 100,000 offers (a message of 1 MB, near the most that one may hold) against 20, and the
//              worst of its frames

#include <QGuiApplication>
#include <QTemporaryDir>

#include <fmt/core.h>

#include "benchmarks/support/list_pushes.h"
#include "benchmarks/support/report.h"
#include "client/items/bag.h"
#include "client/screens/shops/server_shops.h"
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

/// Offers of the mall, as small as an offer can be: an id and an item.
Bytes MallPush(int32_t count, int32_t edition) {
    List rows;
    for (int32_t row = edition; row < edition + count; ++row) {
        rows.push_back(
            ParameterTable{{1, static_cast<int16_t>(row % 30000)}, {2, static_cast<int16_t>(row % kIcons.size())}});
    }
    return EncodeMessage(EventData{EventCode::SubEvent, {{1, rows}, {SubCodeKey, SubEventCode::官方商城_获取列表V2}}});
}

/// Shows a screen of `T` with its layout, as the game would.
template <class T>
T& Open(const char* name, const char* layout, shell::Shell& shell) {
    SceneObject& object = SceneObject::Create(name);
    UiView& view = object.Add<UiView>(ViewId{"benchmark", name}, ViewOptions{.layout = layout});
    T& screen = object.Add<T>();
    view.ViewModel = screen;
    shell.Step(kFrameSeconds);
    view.Show(true);
    return screen;
}

void Measure() {
    ListPushes pushes(VESK_BUILD_DIR);
    shell::Shell& shell = pushes.Shell();
    /// The median frame of pushes of `rows` rows, and the worst one; every push differs from the one before.
    const auto cost = [&](int32_t rows, SubEventCode code, auto push, const auto& count) {
        const std::array editions{push(rows, 0), push(rows, 1)};
        return pushes.Frames(kRuns, editions, code, [&] { return std::cmp_equal(count(), rows); }, "list");
    };
    // In turns, and the best of each, so that a busy moment of the machine counts against neither.
    {
        视图_背包& bag = Open<视图_背包>("bag", "client/items/Bag.qml", shell);
        const auto count = [&] { return bag.SlotViewModelListTemp.size(); };
        double few = INFINITY, many = INFINITY;
        for (int round = 0; round < kRounds; ++round) {
            few = std::min(few, cost(20, SubEventCode::道具_临时_列表, ListPush, count).first);
            many = std::min(many, cost(1000, SubEventCode::道具_临时_列表, ListPush, count).first);
        }
        Report("list", many, few, "ms");
        Views::Hide("benchmark", "bag", true);
    }
    {
        视图_商城& mall = Open<视图_商城>("mall", "client/screens/shops/Shop.qml", shell);
        const auto count = [&] { return mall.ViewModelList.size(); };
        double few = INFINITY, many = INFINITY, worst = 0;
        for (int round = 0; round < kRounds; ++round) {
            few = std::min(few, cost(20, SubEventCode::官方商城_获取列表V2, MallPush, count).first);
            const auto [median, round_worst] = cost(100000, SubEventCode::官方商城_获取列表V2, MallPush, count);
            many = std::min(many, median);
            worst = std::max(worst, round_worst);
        }
        Report("mall-list", many, few, "ms");
        fmt::print("mall-list worst frame of 100,000 offers: {0:.3f}ms\n", worst);
    }
}

}  // namespace
}  // namespace vesk::bench

int main(int argc, char** argv) {
    vesk::bench::RunOffscreen(argc, argv, vesk::bench::Measure);
}
