#pragma once

#include "client/startup/system/stronger.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/hud.h"

namespace vesk {

/// The portraits, levels and bars of the hero and of the general who fights beside them. A bar may exceed 1.
class 视图_HUD final : public BaseViewModel<视图_HUD> {
public:
    Property<std::string> PlayerName{this, "PlayerName"};
    Property<std::string> PlayerSprite{this, "PlayerSprite"};
    Property<int32_t> PlayerLevel{this, "PlayerLevel"};
    /// On the portrait; none until the level is known.
    Property<std::string> PlayerLevelText{this, "PlayerLevelText"};
    Property<std::string> CountryName{this, "CountryName"};
    /// The country's number, which picks its tag's colour in `Theme.countries`.
    Property<int32_t> CountryIndex{this, "CountryIndex"};
    Property<float> PlayerHpBar{this, "PlayerHpBar"};
    Property<float> PlayerMpBar{this, "PlayerMpBar"};
    Property<float> PlayerExpBar{this, "PlayerExpBar"};

    Property<bool> HasActiveAnimal{this, "HasActiveAnimal"};
    Property<std::string> AnimalSprite{this, "AnimalSprite"};
    Property<int32_t> AnimalLevel{this, "AnimalLevel"};
    Property<float> AnimalHpBar{this, "AnimalHpBar"};
    Property<float> AnimalMpBar{this, "AnimalMpBar"};
    /// The hero's portrait opens the character screen.
    Command OpenCharacter{this, "OpenCharacter", [] { GraphNodeLoader::LoadNode(nodes::角色); }};

private:
    void OnStart() override;
    void TellLevel() { Messages::Send(HeroLevelMessage{*PlayerLevel}); }
    void 角色_详情(const push::角色_详情& push);
    void 角色_HUD(const push::角色_HUD& push);
    void 角色_经验值(const push::角色_经验值& push);
    void 武将_设置参战(const push::武将_设置参战& push);
    void 武将_HUD(const push::武将_HUD& push);
    void On角色_血量更新(const push::角色_血量更新& push);
    void On角色_法量更新(const push::角色_法量更新& push);
    void On武将_血量更新(const push::武将_血量更新& push);
    void On武将_法量更新(const push::武将_法量更新& push);

    MessageHandler<HeroLevelAskedMessage> level_asked_{this, [this](const HeroLevelAskedMessage&) { TellLevel(); }};
    PushHandler detail_{this, &视图_HUD::角色_详情};
    PushHandler hero_{this, &视图_HUD::角色_HUD};
    PushHandler experience_{this, &视图_HUD::角色_经验值};
    PushHandler active_general_{this, &视图_HUD::武将_设置参战};
    PushHandler general_{this, &视图_HUD::武将_HUD};
    PushHandler health_{this, &视图_HUD::On角色_血量更新};
    PushHandler mana_{this, &视图_HUD::On角色_法量更新};
    PushHandler general_health_{this, &视图_HUD::On武将_血量更新};
    PushHandler general_mana_{this, &视图_HUD::On武将_法量更新};
};

}  // namespace vesk
