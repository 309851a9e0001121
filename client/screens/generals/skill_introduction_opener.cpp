/*
 * Starts a routine that first waits for the view's dependencies to load and only then shows it, so
 * the caller goes on without waiting for the view.
 */
#include "client/screens/generals/skill_introduction_opener.h"

#include "client/net/game_manager.h"
#include "client/ui/framework/screens.h"
#include "client/ui/framework/view_loader.h"

namespace vesk {
namespace {

constexpr std::string_view kView = "武将技能介绍";

Routine LoadAndShow() {
    co_await UiDependencyLoader::LoadDependencyByViewName(std::string(Screens::kCommonCategory), std::string(kView));
    Views::Show(Screens::kCommonCategory, kView, /*instant=*/true);
}

}  // namespace

void ShowSkillIntroduction() {
    GameManager::Run(LoadAndShow());
}

}  // namespace vesk
