#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"

namespace vesk {

/// The panel that names the build's version.
class 视图_游戏基本信息 final : public BaseViewModel<视图_游戏基本信息> {
public:
    Property<std::string> EngineVersion{this, "EngineVersion"};

private:
    void OnShowStart() override { EngineVersion = GameManager::Instance->LocalSettings.ToVersionString(); }
};

}  // namespace vesk
