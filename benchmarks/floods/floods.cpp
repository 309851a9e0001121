// From the bytes of a list push to the painted frame, for every list that a server fills in one push: the most rows
// that fit one message (100,000 where they are small enough) against 20 of the same rows, and against decoding the
// same message alone, which any reader of it must do, so that the second figure is what the screen adds. The screens
// are made from their folders' tables and found by their nodes, and the rows are written as a server writes them, so
// this measures whatever the screens' code is. For each figure one line a list, the worst ratio last, then `floods` or
// `floods-decode`, which is that worst list. Names of lists as arguments measure those alone.

#include <QGuiApplication>
#include <QTemporaryDir>

#include <fmt/core.h>

#include "benchmarks/support/list_pushes.h"
#include "benchmarks/support/report.h"
#include "client/net/line.h"
#include "client/screens/competitive/register.h"
#include "client/screens/market/register.h"
#include "client/screens/shops/register.h"
#include "client/screens/social/register.h"
#include "client/screens/territory/register.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/framework/screens.h"
#include "engine/assets/assets.h"
#include "engine/binding/command.h"
#include "engine/binding/list.h"
#include "engine/core/clock.h"
#include "engine/views/view.h"
#include "foundation/wire/framing.h"
#include "shared/meta/rows/items.h"
#include "shared/meta/rows/models.h"
#include "shared/protocol/custom_types.h"
#include "shell/shell.h"
#include "shell/window.h"

namespace vesk::bench {
namespace {

constexpr int kRounds = 5;
constexpr int kRuns = 11;
constexpr int32_t kFew = 20, kMany = 100000;
/// A push is heard if its list shows at least this many of its rows (the bazaar's stall has ten places).
constexpr size_t kHeard = 10;
constexpr int16_t kModel = 1;

/// One row of the list, as small as it can be while it shows something: `row` counts from 0, and `edition` makes
/// every push differ from the one before, so that all rows in view are painted anew.
using RowWriter = ParameterTable (*)(int32_t row, int32_t edition);

ObjectId Id(int32_t row, int32_t edition) {
    return ObjectId::FromNumber(static_cast<uint64_t>(edition) << 32 | static_cast<uint32_t>(row + 1));
}
/// A short text that differs from the other edition's in its place, so that every row in view is painted anew.
std::string Name(int32_t row, int32_t edition) {
    return Format("{0}", (row + 1) * 2 + edition);
}
int16_t Prop(int32_t row, int32_t edition) {
    return static_cast<int16_t>((row + edition) % kIcons.size());
}

struct Flood {
    const char* name;
    NodeId node;
    SubEventCode code;
    /// The list that the push fills, by its name on the screen.
    const char* list;
    RowWriter row;
    /// The push's keys beside its rows under key 1.
    ParameterTable rest = {};
    /// What a player taps first to see the list, as its layout calls it: a command's name and its text.
    std::pair<const char*, const char*> tap = {};
};

const Flood kFloods[] = {
    {"trade-offers",
     nodes::商品列表,
     SubEventCode::交易_商品列表,
     "ViewModelList",
     [](int32_t row, int32_t edition) {
         return ParameterTable{{1, Id(row, edition)}, {2, Prop(row, edition)}, {3, int32_t{1}}, {4, row + 1}};
     },
     {{2, int32_t{1}}, {3, int32_t{1}}}},
    {"trade-stall", nodes::列出摊位, SubEventCode::交易_列出摊位, "ViewModelList",
     [](int32_t row, int32_t edition) {
         return ParameterTable{{1, Id(row, edition)}, {2, Prop(row, edition)}, {3, int32_t{1}}, {4, row + 1}};
     }},
    {"sale-records", nodes::交易记录, SubEventCode::交易_卖出记录, "SellerViewModelList",
     [](int32_t row, int32_t edition) {
         return ParameterTable{{1, Id(row, edition)}, {2, Prop(row, edition)}, {3, int32_t{1}}, {4, row + 1}};
     }},
    {"achievements",
     nodes::成就面板,
     SubEventCode::成就_最近成就,
     "ItemList",
     [](int32_t row, int32_t edition) {
         return ParameterTable{{1, row + edition}, {2, static_cast<uint8_t>(row % 4)}, {3, Name(row, edition)}};
     },
     {{2, int32_t{7}}}},
    {"bazaar-stall", nodes::集市_列出摊位, SubEventCode::集市_列出摊位, "ViewModelList",
     [](int32_t row, int32_t edition) {
         return ParameterTable{{1, Format("B{0}", row + edition)}, {2, Prop(row, edition)}, {3, int32_t{1}}};
     }},
    {"court-candidates", nodes::SLG, SubEventCode::攻城战_分配官职_人员列表, "PlayerList",
     [](int32_t row, int32_t edition) {
         return ParameterTable{{1, Id(row, edition)}, {2, Name(row, edition)}, {5, kModel}};
     }},
    {"imperial-troops",
     nodes::皇城争夺战,
     SubEventCode::皇城争夺战_我的部队_全量刷新,
     "我的部队",
     [](int32_t row, int32_t edition) {
         return ParameterTable{{1, Id(row, edition)}, {3, Name(row, edition)}, {7, row}};
     },
     {},
     {"ClickPageTab", "我的"}},
    // The list is the player's friends, each pushed anew with what changed: the same friends in both editions.
    {"friends", nodes::好友, SubEventCode::好友_好友列表, "ViewModelList",
     [](int32_t row, int32_t edition) { return ParameterTable{{2, Id(row, 0)}, {4, Name(row, edition)}}; }},
    {"mail",
     nodes::邮件,
     SubEventCode::邮件_邮件列表,
     "ViewModelList",
     [](int32_t row, int32_t edition) { return ParameterTable{{0, Id(row, edition)}, {2, Name(row, edition)}}; },
     {{2, int32_t{1}}, {3, int32_t{0}}}},
    {"wish-shop", nodes::心愿商店, SubEventCode::心愿商店_获取列表, "ViewModelList",
     [](int32_t row, int32_t edition) {
         return ParameterTable{{1, static_cast<int16_t>((row + edition) % 30000)}, {3, Prop(row, edition)}};
     }},
};

Bytes Push(const Flood& flood, int32_t count, int32_t edition) {
    List rows;
    rows.reserve(static_cast<size_t>(count));
    for (int32_t row = 0; row < count; ++row) rows.emplace_back(flood.row(row, edition));
    ParameterTable parameters = flood.rest;
    parameters.Set(1, std::move(rows));
    parameters.Set(SubCodeKey, flood.code);
    return EncodeMessage(EventData{EventCode::SubEvent, std::move(parameters)});
}

/// The most rows, up to 100,000, whose push fits one message, to within a tenth.
int32_t MostThatFit(const Flood& flood) {
    for (int32_t rows = kMany;; rows = rows * 9 / 10) {
        try {
            Push(flood, rows, 1);
            return rows;
        } catch (const WireError&) {
        }
    }
}

/// Makes and shows the screens of the node, as the game's loader would, and gives the list that the push fills.
ListBase& Open(const Flood& flood, shell::Shell& shell) {
    const auto& shown = Screens::Node(flood.node).show;
    for (const ViewId& id : shown) {
        if (!Views::Find(id.category, id.name)) Assets::Instantiate(ViewAddressKey(id));
    }
    for (int frame = 0; frame < 4; ++frame) shell.Step(kFrameSeconds);  // nothing is made at once
    ListBase* list = nullptr;
    for (const ViewId& id : shown) {
        UiView* view = Views::Find(id.category, id.name);
        if (!view) continue;
        view->Show(true);
        const Bindable* model = view->ViewModel.Get();
        const BoundMember* member = model ? model->FindMember(flood.list) : nullptr;
        if (member) list = std::get<ListBase*>(const_cast<BoundMember*>(member)->Read());
        const auto [tap, argument] = flood.tap;
        if (BoundMember* command = tap && model ? model->FindMember(tap) : nullptr)
            std::get<Command*>(command->Read())->Execute(std::string(argument));
    }
    if (!list) throw std::logic_error(Format("{0}: no list {1}", flood.name, flood.list));
    shell.Step(kFrameSeconds);
    return *list;
}

/// The median time of decoding the next of `editions` alone, as a frame decodes it before its screen hears it.
double DecodeMilliseconds(std::span<const Bytes> editions) {
    size_t turn = 0;
    return MedianMilliseconds(kRuns, [&] {
        const WireMessage message = DecodeMessage(editions[turn++ % editions.size()]);
        if (!std::holds_alternative<EventData>(message)) throw std::logic_error("the push was not decoded");
    });
}

void Close(const Flood& flood, shell::Shell& shell) {
    for (const ViewId& id : Screens::Node(flood.node).show) {
        if (UiView* view = Views::Find(id.category, id.name)) view->Hide(true);
    }
    shell.Step(kFrameSeconds);
}

struct Result {
    std::string name;
    int32_t rows;
    double many, few, decode, worst;
    size_t kept = 0;
};

/// The lists to measure, by their names; none measures them all.
std::vector<std::string> only;

void Measure() {
    ListPushes pushes(VESK_BUILD_DIR);
    shell::Shell& shell = pushes.Shell();
    MetaTable<ModelObject>::Insert(std::make_shared<ModelObject>(ModelObject{.Id = kModel, .IconPrefab = "元宝"}));
    RegisterMarket();
    RegisterShops();
    RegisterCompetitive();
    RegisterTerritory();
    RegisterSocial();

    std::vector<Result> results;
    for (const Flood& flood : kFloods) {
        if (!only.empty() && std::ranges::find(only, flood.name) == only.end()) continue;
        const ListBase& list = Open(flood, shell);
        const int32_t most = MostThatFit(flood);
        const std::array few{Push(flood, kFew, 0), Push(flood, kFew, 1)};
        const std::array many{Push(flood, most, 0), Push(flood, most, 1)};
        /// The median frame of the pushes, and the worst one.
        const auto cost = [&](std::span<const Bytes> editions) {
            return pushes.Frames(kRuns, editions, flood.code, [&] { return list.Count() >= kHeard; }, flood.name);
        };
        // In turns, and the best of each, so that a busy moment of the machine counts against none.
        Result result{flood.name, most, INFINITY, INFINITY, INFINITY, 0};
        for (int round = 0; round < kRounds; ++round) {
            result.few = std::min(result.few, cost(few).first);
            const auto [median, worst] = cost(many);
            result.many = std::min(result.many, median);
            result.worst = std::max(result.worst, worst);
            result.decode = std::min(result.decode, DecodeMilliseconds(many));
        }
        result.kept = list.Count();
        results.push_back(result);
        Close(flood, shell);
    }
    if (results.empty()) throw std::invalid_argument("no such list");
    for (const Result& result : results) {
        fmt::print("floods-{0} worst frame of {1} rows: {2:.3f}ms, {3} rows kept\n", result.name, result.rows,
                   result.worst, result.kept);
    }
    /// One line a list against its floor, the worst ratio last, then that list's under the figure's own name.
    const auto report = [&](std::string_view figure, double Result::* floor) {
        std::ranges::sort(results, {}, [&](const Result& result) { return result.many / result.*floor; });
        for (const Result& result : results) {
            Report(Format("{0}-{1}", figure, result.name), result.many, result.*floor, "ms");
        }
        Report(figure, results.back().many, results.back().*floor, "ms");
    };
    report("floods", &Result::few);
    report("floods-decode", &Result::decode);
}

}  // namespace
}  // namespace vesk::bench

int main(int argc, char** argv) {
    vesk::bench::only.assign(argv + 1, argv + argc);
    vesk::bench::RunOffscreen(argc, argv, vesk::bench::Measure);
}
