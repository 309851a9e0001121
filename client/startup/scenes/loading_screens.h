#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"

namespace vesk {

/// The overlay that says what the game is waiting for. It lasts for the whole run.
class LoadingViewModel final : public BaseViewModel<LoadingViewModel> {
public:
    static constexpr const char* kWaiting = "请稍后";

    Property<std::string> Message{this, "Message", kWaiting};
    Property<bool> IsNewVersion{this, "IsNewVersion"};
    Property<bool> HasError{this, "HasError"};
    Action RestartGame{this, "RestartGame", GameManager::RestartGame};

    static void ShowMessage(const std::string& message);
    static void Hide();

private:
    void OnCreated() override;
    void OnEnabled() override;
};

/// Covers the world while its screens are made.
class LevelLoadingScreen final : public BaseViewModel<LevelLoadingScreen> {
public:
    bool isLoading = false;
    /// From 0 to 1.
    Property<float> Progress{this, "Progress"};
    Property<int32_t> Percent{this, "Percent"};

    static void SetProgress(float progress);
    static void AddProgress(float step);
    /// Unless it is held, when it hides once the last hold lets go.
    static void Hide();
    /// For what must be in place before the world is seen: the screen stays through a `Hide` until `Release`.
    static void Hold();
    static void Release();

private:
    void UpdateProgress(float progress);

    int holds_ = 0;
    bool hide_asked_ = false;
};

/// A message of the sign-in scene that stays until it is taken away.
class ProgressMessageViewModel final : public BaseViewModel<ProgressMessageViewModel> {
public:
    Property<std::string> Message{this, "Message"};

    static void Show(const std::string& message);
    static void Hide();
};

}  // namespace vesk
