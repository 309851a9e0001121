#pragma once

#include <QRectF>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/input.h"
#include "shell/shell.h"

class QQuickItem;

namespace vesk::test {

/// Plays as a person would: by what can be seen, with real pointer and key events.
///
/// A control is named by its visible text (all of it, or else a part) or by its `objectName`. Every step waits until
/// it can be done. One that never can throws, once the game has run a minute of its own time in vain, whatever the
/// time that this takes on the machine.
///
/// Each frame is 1/25 s of the game's time and of its animations, and frames follow each other as fast as they can.
class Player {
public:
    void Tap(std::string_view name);
    /// The `name` that is nearest to `neighbour`, such as the button of one row.
    void TapBeside(std::string_view neighbour, std::string_view name);
    /// In canvas units with y up, as the engine has them.
    void TapAt(Vec2 point);
    void LongPress(std::string_view name);
    /// Presses on a control and moves by `offset` (y up). `Release` lets go.
    void Drag(std::string_view name, Vec2 offset);
    void Release();
    /// From now on a finger, as on a phone: each press, move and release is a touch event of one touch point, and Qt
    /// makes mouse events of it only for what does not take the touch itself. A finger leaves no hover behind.
    void UseFinger(bool finger = true) { finger_ = finger; }
    /// Replaces the text of the field with that label, placeholder or name. ASCII is typed key by key, and the rest
    /// is composed and committed by the input method.
    void Type(std::string_view field, std::string_view text);
    /// Leaves the input method in the middle of composing.
    void Compose(std::string_view spelling);
    void Press(Key key);
    void Hold(Key key, bool down);
    /// Scrolls the lists in reach until it is in view.
    void ScrollTo(std::string_view name);

    bool Sees(std::string_view name);
    /// Whether one of them is in view whole, not cut by the edge of its list or of the window.
    bool SeesWhole(std::string_view name);
    /// Where the texts or items of that name that are in view can be seen, in window units.
    std::vector<QRectF> PlacesOf(std::string_view name);
    /// Where they stand with what they are drawn on: the control, card or strip around each.
    std::vector<QRectF> BoxesOf(std::string_view name);
    /// That, once the views and the animations of the last taps have come to rest: to tell whether a control moved.
    std::vector<QRectF> SettledBoxesOf(std::string_view name);
    /// Waits until it is in view.
    void See(std::string_view name);
    void SeeNo(std::string_view name);
    void Await(std::string_view what, const std::function<bool()>& condition);
    void Frames(int count = 1);
    /// Lets so much of the game's time pass.
    void Pass(float seconds);
    /// How many times faster than real time the game may run during a wait. It is 10 at first, which leaves other
    /// processes the time to answer before the game gives up on them.
    void SetWaitingSpeed(int speed) { waiting_speed_ = speed; }

    /// Saves build/screens/<orientation>/<name>.png, once views have finished fading.
    void Picture(std::string_view name);
    /// Every text in view, by view.
    std::string Describe();

protected:
    /// Makes the process's windowless application, if there is none yet.
    static void PrepareProcess();
    /// Gives the player a game, or with null takes it away.
    void Play(shell::Shell* shell) { shell_ = shell; }
    /// Hears of a text that runs off the screen or is too small, in a picture that was taken.
    virtual void NoteFlaw(const std::string& flaw) = 0;
    std::filesystem::path SavePicture(std::string_view name);
    virtual ~Player() = default;

private:
    using Chooser = std::function<QQuickItem*(const std::vector<QQuickItem*>&)>;

    QQuickItem& Reach(std::string_view name, const Chooser& choose = {});
    bool IsSettled();
    void MovePointer(Vec2 window_point, std::optional<bool> down);
    void Click(Vec2 window_point);

    shell::Shell* shell_ = nullptr;
    int waiting_speed_ = 10;
    Vec2 pointer_{0};
    bool finger_ = false, touching_ = false;
};

}  // namespace vesk::test
