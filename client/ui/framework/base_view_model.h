#pragma once

#include "engine/binding/sources.h"
#include "engine/views/view.h"

namespace vesk {

struct BattleStartMessage;
struct BattleEndMessage;

struct BindingHelper {
    /// In place of whatever source had that name.
    static void AddSource(const std::string& name, Bindable& source) { Sources::Add(name, source); }
};

/// The part of `BaseViewModel` that is the same for every screen.
class ScreenBase : public Component {
public:
    /// The view on the same object. Absent for a screen that has none, which then gets no show, hide or battle hooks.
    Handle<UiView> View;

    bool IsVisible() const { return View && View->IsVisible(); }

protected:
    /// An override calls this first.
    void OnCreated() override;

    /// Once, before the screen first shows or hears a push.
    virtual void OnStart() {}
    /// The name under which layouts find it: its class's, unless a layout expects another.
    virtual std::string SourceName() const { return ClassName(); }
    /// Where a screen sends its opening request.
    virtual void OnShowStart() {}
    virtual void OnShowFinished() {}
    virtual void OnHideStart() {}
    virtual void OnHideFinished() {}

    virtual void OnBattleStart(const BattleStartMessage&);
    virtual void OnBattleEnd(const BattleEndMessage&);
    /// After a battle at whose start the screen was visible.
    virtual void AfterBattle() {}

    /// Makes the view of a class in the table of screens, unless it exists, and then calls `then`.
    static Routine LoadThen(const std::type_info* screen, std::function<void()> then);

private:
    void OnFirstActivated() final;

    bool is_visible_before_battle_ = false;
};

/// One tab or panel of a screen, declared apart so that the screens that show it hold one each. Its members are the
/// screen's (a layout reads them as `vm.Name`, see `BindablePart`), and its handlers listen while the screen is
/// enabled: `PushHandler list_{Screen(), [this](const push::X& push) { … }};`
class ScreenPart : public BindablePart {
protected:
    explicit ScreenPart(ScreenBase& screen) : BindablePart(screen), screen_(&screen) {}
    ~ScreenPart() = default;

    ScreenBase* Screen() const { return screen_; }

private:
    ScreenBase* screen_;
};

/// The base of every screen: one live instance, show and hide hooks, a binding source under the class's name.
/// Twin screens put what they share in a `Base` that derives from `ScreenBase`.
template <class T, class Base = ScreenBase>
class BaseViewModel : public Base {
public:
    /// A twin hands its data to the shared base.
    using Base::Base;

    static inline Handle<T> Instance;

    /// A routine that makes the screen if need be and hands it to `use`. If it can't be made, nothing happens.
    static Routine WhenLoaded(std::function<void(T&)> use) {
        return Base::LoadThen(&typeid(T), [use = std::move(use)] {
            if (Instance) use(*Instance);
        });
    }

protected:
    void OnCreated() override {
        Instance = static_cast<T*>(this);
        Base::OnCreated();
    }
};

}  // namespace vesk
