/*
 * Plays the real client against a sandbox process, and fills its map with avatars that the sandbox
 * knows nothing of. The constructor signs in over the network and keeps the listener of the main
 * line; Push then hands that listener made-up events as if they had arrived. `frame_` is the clock
 * of the pacing: it decides which avatars move and which way the hero walks, and the loops round
 * Frame advance it. Await steps the game without touching it. `crowd_` counts the avatars pushed
 * so far, and their ids follow from it.
 */
#include "benchmarks/world/crowded_game.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <ranges>

#include "client/net/game_manager.h"
#include "client/startup/account/login.h"
#include "client/startup/home/home.h"
#include "client/startup/system/settings.h"
#include "client/ui/framework/screens.h"
#include "client/ui/framework/view_loader.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/map/map_manager.h"
#include "client/world/map/vector_converter.h"
#include "engine/assets/assets.h"
#include "engine/paths/path_grid.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "shell/window.h"

namespace vesk::bench {
namespace {

constexpr std::chrono::seconds kPatience{60};
// Arrival and Frame both count from here, so avatar 5 arrives and moves as 1,000,005.
constexpr uint64_t kFirstId = 1'000'000;
/// Half of what stays in view round the map's birthplace, in map units.
constexpr Vec2 kInView{24, 18};

}  // namespace

CrowdedGame::CrowdedGame() {
    game_.emplace(Options{.data_directory = directory_.filePath("game").toStdString(),
                          .settings_file = sandbox_.SettingsFile().toStdString(),
                          .installation = VESK_BUILD_DIRECTORY,
                          .isolated = true});
    // Set before SignIn, so that the main line's listener is caught when its peer is made. The
    // peer itself is an ordinary UDP one.
    RealtimeConnection::MakePeer = [this](const Line& line, PeerListener& listener, const PeerOptions& options) {
        if (&line == &main_line) connection_ = &listener;
        return MakeUdpPeer(listener, options);
    };
    SignIn();
}

// Ends the game while the sandbox and the directory still exist, whatever the order of the
// members.
CrowdedGame::~CrowdedGame() {
    game_.reset();
}

// Each step waits for what the next one uses, since the answers only come in while Await steps the
// game.
void CrowdedGame::SignIn() {
    Await("the sign-in screen", [] { return 视图_用户登录::Instance && 视图_用户登录::Instance->IsVisible(); });
    视图_用户登录::Instance->Username = "demo";
    视图_用户登录::Instance->Password = "demo123";
    视图_用户登录::Instance->点击账号登录按钮.Execute();
    Await("the profile and a server", [] { return Preferences::HasKey("Nickname") && *GameManager::SelectedServer; });
    视图_主页默认界面::Instance->EnterGameButton.Click.Execute();
    Await("the hero", [] { return HeroManager::Position().has_value(); });
}

void CrowdedGame::VisitEveryMap() {
    const auto walk_to = [](Vector place) {
        HeroManager::Instance->SetPositionByClient(VectorConverter::VectorToVector2(place), ObjectId::Empty);
    };
    // The table lists each way out of the home map, and then the way back.
    for (const auto& teleporter : MetaTable<TeleporterObject>::ItemList()) {
        walk_to(teleporter->TeleportPosition);
        // The next row's position lies on the map this one leads to, so the hero may not jump
        // again before it is there.
        Await("the next map", [&] { return MapManager::Meta()->Name == teleporter->Target; });
    }
    ComeHome();
}

// Lets go of the stick first, or the hero would walk on while it is awaited. At the end `frame_`
// is rounded up to a whole number of two-second paces: at 30 frames a second, 70 becomes 120, and
// 120 stays.
void CrowdedGame::ComeHome() {
    Input::FeedStick("Movement", {0, 0});
    const Vector home = MapManager::Meta()->BornPosition;
    HeroManager::Instance->SetPositionByClient(VectorConverter::VectorToVector2(home), ObjectId::Empty);
    Await("the way home",
          [&] { return Vector::Distance(VectorConverter::Vector2ToVector(*HeroManager::Position()), home) < 1; });
    // It paces one way in even seconds and back in odd ones.
    frame_ += (2 * kFramesASecond - frame_ % (2 * kFramesASecond)) % (2 * kFramesASecond);
}

void CrowdedGame::SetCrowd(int avatars) {
    MmoManager::Instance->ClearInstanceMmo();
    视图_系统设置::Instance->MmoBar = static_cast<float>(avatars + 100);  // the sandbox's own players count too
    for (crowd_ = 0; crowd_ < avatars; ++crowd_) Push(SubEventCode::Mmo_实例_添加, Arrival(crowd_));
    // The list has to hold at least one avatar besides the crowd: for 200 pushed, 201 or more.
    if (std::ssize(MmoManager::Instance->MmoViewModelList) <= avatars) throw std::runtime_error("no crowd came");
}

// Models are dealt out in turn, so the crowd has as even a mix of them as its size allows.
ParameterTable CrowdedGame::Arrival(int avatar) {
    const auto& models = MetaTable<ModelObject>::ItemList();
    const MmoClientItem item{.Id = ObjectId::FromNumber(kFirstId + avatar),
                             .Name = Format("少侠{0}", avatar),
                             .ModelTypeId = models[avatar % models.size()]->Id};
    return {{1, item}, {2, List{}}, {3, MapManager::Meta()->Id}, {4, Somewhere()}};
}

namespace {

// True of an empty list as well, so the callers check separately that the avatars came.
bool EachHasItsFigure() {
    return std::ranges::all_of(MmoManager::Instance->MmoViewModelList, [](const auto& avatar) {
        return avatar->MyBinder && avatar->MyBinder->ModelBox->Model;
    });
}

}  // namespace

void CrowdedGame::AwaitFigures() {
    for (const QDeadlineTimer deadline(kPatience); !EachHasItsFigure(); ++frame_) {
        if (deadline.hasExpired()) throw std::runtime_error("the crowd was not built");
        Frame();
    }
}

// Returns the longest frame from the arrival until every figure is built. The pushes are made
// beforehand, so that only their handling is timed.
double CrowdedGame::Burst(int arrivals) {
    std::vector<ParameterTable> pushes;
    for (int avatar = crowd_; avatar < crowd_ + arrivals; ++avatar) pushes.push_back(Arrival(avatar));
    double worst = 0;
    for (const QDeadlineTimer deadline(kPatience); !pushes.empty() || !EachHasItsFigure(); ++frame_) {
        if (deadline.hasExpired()) throw std::runtime_error("the burst was not built");
        const auto start = std::chrono::steady_clock::now();
        // The exchange leaves `pushes` empty, so all arrivals land in the first frame and later
        // ones only build.
        for (ParameterTable& push : std::exchange(pushes, {})) Push(SubEventCode::Mmo_实例_添加, std::move(push));
        Frame();
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Raised only now, so Frame doesn't move the newcomers while they are being built.
    crowd_ += arrivals;
    if (std::ssize(MmoManager::Instance->MmoViewModelList) <= crowd_)
        throw std::runtime_error("the burst did not come");
    return worst;
}

int CrowdedGame::MakeEveryView() {
    const auto shown = [] { return std::views::filter(Views::All(), &UiView::IsVisible); };
    // Handles rather than pointers, as a view may be destroyed while the others load.
    std::vector<Handle<UiView>> shown_before;
    for (UiView* view : shown()) shown_before.emplace_back(view);
    Input::FeedStick("Movement", {0, 0});
    int made = 0;
    for (const std::string& key : Assets::AllKeys()) {
        const ViewId* view = Screens::ViewWithKey(key);
        if (!view || Views::Find(view->category, view->name)) continue;
        const RoutineHandle making = GameManager::Run(UiDependencyLoader::LoadByKey(key));
        Await("a view", [&] { return !making.IsRunning(); });
        // Counts a view only if it exists after its routine has ended.
        made += Views::Find(view->category, view->name) != nullptr;
    }
    // Hides what the loading opened, and leaves alone what was on show before.
    for (UiView* view : shown()) {
        if (std::ranges::count(shown_before, view, &Handle<UiView>::Get) == 0) view->Hide(true);
    }
    Frames(kFramesASecond);
    return made;
}

void CrowdedGame::StopDrawing() {
    game_->GetWindow().hide();
}

void CrowdedGame::Frames(int count) {
    for (const int end = frame_ + count; frame_ < end; ++frame_) Frame();
}

// Spreads the moves so that each avatar gets one a second: at 30 frames a second, frame 65 moves
// avatars 5, 35, 65 and so on. The hero goes one way in even seconds and back in odd ones.
// Advancing `frame_` is left to the caller.
void CrowdedGame::Frame() {
    for (int avatar = frame_ % kFramesASecond; walking_ && avatar < crowd_; avatar += kFramesASecond)
        Push(SubEventCode::Mmo_实例_移动, {{1, ObjectId::FromNumber(kFirstId + avatar)}, {2, Somewhere()}});
    Input::FeedStick("Movement", {frame_ / kFramesASecond % 2 ? -1 : 1, 0});
    Step();
}

void CrowdedGame::Step() {
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions waiting when no event loop runs, so without this
    // line objects given to deleteLater would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    game_->Step(kFrameSeconds);
}

// A condition that already holds costs no step. The short sleep gives the sandbox time to answer.
void CrowdedGame::Await(const char* what, const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(kPatience); !condition(); QThread::msleep(4)) {
        if (deadline.hasExpired()) throw std::runtime_error(Format("gave up waiting for {0}", what));
        Step();
    }
}

void CrowdedGame::Push(SubEventCode code, ParameterTable parameters) {
    connection_->OnEvent({EventCode::SubEvent, parameters.Set(255, code)});
}

// Draws from a box of 48 by 36 round the birthplace until a point is walkable, so the map needs
// walkable ground there.
Vector CrowdedGame::Somewhere() {
    std::uniform_real_distribution<float> spread(-1, 1);
    for (;;) {
        const Vector point =
            MapManager::Meta()->BornPosition + Vector{spread(random_) * kInView.x, spread(random_) * kInView.y};
        if (PathGrid::Active().IsWalkable({point.X, point.Y})) return point;
    }
}

}  // namespace vesk::bench
