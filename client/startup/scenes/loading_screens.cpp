/*
 * Drives the three waiting screens through static calls that do nothing while their screen doesn't
 * exist, so callers needn't check. The world's screen also counts holds: a Hide during a hold is
 * remembered and carried out by the last Release.
 */
#include "client/startup/scenes/loading_screens.h"

#include "foundation/text/parse.h"

namespace vesk {

void LoadingViewModel::ShowMessage(const std::string& message) {
    if (!Instance) return;
    Instance->Message = message;
    Instance->View->Show(/*instant=*/true);
}

void LoadingViewModel::Hide() {
    if (!Instance) return;
    Instance->View->Hide(/*instant=*/true);
    Instance->Message = kWaiting;
}

void LoadingViewModel::OnCreated() {
    // An overlay from an earlier scene is still there, so the new copy goes before it can register
    // itself.
    if (Instance) return Object().Destroy();
    BaseViewModel::OnCreated();
    Object().MakePersistent();
}

void LoadingViewModel::OnEnabled() {
    IsNewVersion = GameManager::Instance->LocalSettings.IsNewVersion();
}

void LevelLoadingScreen::SetProgress(float progress) {
    if (!Instance) return;
    Instance->isLoading = true;
    Instance->hide_asked_ = false;  // a new load
    Instance->UpdateProgress(progress);
}

void LevelLoadingScreen::AddProgress(float step) {
    if (Instance) Instance->UpdateProgress(Instance->Progress + step);
}

void LevelLoadingScreen::Hide() {
    if (!Instance) return;
    // With two holds, Hide only notes the request; the first Release leaves one hold, and the
    // second hides the screen.
    Instance->hide_asked_ = Instance->holds_ > 0;
    if (Instance->hide_asked_) return;
    Instance->isLoading = false;
    Instance->View->Hide(/*instant=*/true);
}

void LevelLoadingScreen::Hold() {
    if (Instance) ++Instance->holds_;
}

void LevelLoadingScreen::Release() {
    // A surplus Release is ignored, so the count can't fall below zero.
    if (!Instance || Instance->holds_ == 0) return;
    if (--Instance->holds_ == 0 && Instance->hide_asked_) Hide();
}

void LevelLoadingScreen::UpdateProgress(float progress) {
    View->Show(/*instant=*/true);
    // A sum of steps may pass the end: 1.3 becomes 1, shown as 100 percent.
    Progress = std::clamp(progress, 0.f, 1.f);
    Percent = SaturateTo<int32_t>(Progress * 100);
}

void ProgressMessageViewModel::Show(const std::string& message) {
    if (!Instance) return;
    Instance->Message = message;
    Instance->View->Show();
}

void ProgressMessageViewModel::Hide() {
    if (!Instance) return;
    Instance->Message = "";
    Instance->View->Hide();
}

}  // namespace vesk
