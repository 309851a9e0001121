#pragma once

#include <QTemporaryDir>
#include <random>

#include "app/game.h"
#include "benchmarks/support/sandbox.h"
#include "foundation/wire/peer.h"
#include "shared/codes/codes.h"
#include "shared/model/positions.h"

namespace vesk::bench {

/// The game in the world of a sandbox, with a crowd that is pushed at it beside what the sandbox sends.
class CrowdedGame {
public:
    static constexpr int kFramesASecond = 25;
    static constexpr double kFrameSeconds = 1.0 / kFramesASecond;

    CrowdedGame();
    ~CrowdedGame();

    /// Walks through their teleporters, and ends where it began.
    void VisitEveryMap();
    /// Walks the hero back to the birthplace, where its pacing starts afresh, so that what follows sees the same ground
    /// as what came before.
    void ComeHome();
    /// In place of the last one. All are drawn, and each is sent somewhere else in view once a second while the crowd
    /// walks.
    void SetCrowd(int avatars);
    /// Whether the crowd is sent anywhere from now on; it walks unless told to stand.
    void SetWalking(bool walking) { walking_ = walking; }
    /// Goes on until each of the crowd has its figure.
    void AwaitFigures();
    /// Makes each view of the world that isn't there yet, as the loader does when one is asked for, and hides again
    /// those that showed themselves meanwhile. The hero stands still. How many it made.
    int MakeEveryView();
    /// From now on a frame is only its logic.
    void StopDrawing();
    /// The hero paces up and down meanwhile, so the whole view moves.
    void Frames(int count);
    /// Adds this many to the crowd, each in a push of its own, all between two frames, and goes on until each has its
    /// figure. The longest frame meanwhile, in milliseconds; the first counts the pushes' handling too.
    double Burst(int arrivals);

private:
    void SignIn();
    void Step();
    void Await(const char* what, const std::function<bool()>& condition);
    void Push(SubEventCode code, ParameterTable parameters);
    ParameterTable Arrival(int avatar);
    void Frame();
    Vector Somewhere();

    QTemporaryDir directory_;
    SandboxProcess sandbox_{directory_.path()};
    std::optional<Game> game_;
    PeerListener* connection_ = nullptr;
    std::mt19937 random_{1};
    int crowd_ = 0;
    int frame_ = 0;
    bool walking_ = true;
};

}  // namespace vesk::bench
