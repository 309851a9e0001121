#include "client/world/hud/hud.h"

#include "client/net/game_manager.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/models.h"
#include "shared/model/value_types.h"

namespace vesk {
namespace {

float Fraction(int64_t value, int64_t maximum) {
    return maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum);
}

float Percent(const EventData& push, uint8_t key) {
    return Fraction(push.Read<uint8_t>(key), 100);
}

}  // namespace

void 视图_HUD::OnStart() {
    PlayerName = *HeroIdentity::HeroName;
    NetworkFactory::SendOperationEvent(OperationEventCode::角色_详情);
}

void 视图_HUD::角色_详情(const EventData& push) {
    LogDebug("-------- 角色_详情");
    PlayerName = *HeroIdentity::HeroName;
    PlayerLevel = push.Read<int32_t>(5);
    if (const auto character = MetaTable<CharacterObject>::ById(push.Read<uint8_t>(4))) {
        const auto skin = MetaTable<ModelObject>::ById(push.Read<int16_t>(35));
        PlayerSprite = IconOf(skin ? skin : character->ModelMeta);
    }
    const auto attribute = push.Get<CreatureAttribute>(13);
    if (!attribute) return;
    PlayerHpBar = Fraction(attribute->Hp, attribute->HpMax);
    PlayerMpBar = Fraction(attribute->Mp, attribute->MpMax);
    PlayerExpBar = Fraction(push.Read<int64_t>(6), push.Read<int64_t>(7));
    const auto country = push.Read<CountryTypeCode>(24);
    CountryName = country == CountryTypeCode::中立 ? "" : Format("{0}", country);
    CountryIndex = ToNumber(country);
}

void 视图_HUD::角色_HUD(const EventData& push) {
    PlayerHpBar = Percent(push, 3);
    PlayerMpBar = Percent(push, 4);
    PlayerLevel = push.Read<int16_t>(2);
    if (const auto model = MetaTable<ModelObject>::ById(push.Read<int16_t>(1))) PlayerSprite = model->IconPrefab;
}

void 视图_HUD::角色_经验值(const EventData& push) {
    PlayerExpBar = Fraction(push.Read<int64_t>(1), push.Read<int64_t>(2));
}

void 视图_HUD::武将_设置参战(const EventData& push) {
    HasActiveAnimal = push.Read<bool>(2);
    if (HasActiveAnimal) return;
    AnimalSprite = "";
    AnimalLevel = 0;
    AnimalHpBar = 0;
    AnimalMpBar = 0;
}

void 视图_HUD::武将_HUD(const EventData& push) {
    AnimalHpBar = Percent(push, 3);
    AnimalMpBar = Percent(push, 4);
    AnimalLevel = push.Read<int16_t>(2);
    const auto model = MetaTable<ModelObject>::ById(push.Read<int16_t>(1));
    HasActiveAnimal = model != nullptr;
    AnimalSprite = IconOf(model);
    if (!model) LogDebug("animal active removed");
}

void 视图_HUD::On角色_血量更新(const EventData& push) {
    PlayerHpBar = BarOf(push);
    LogDebug("------ hp={0},hpMax={1}", push.Read<int32_t>(1), push.Read<int32_t>(2));
}

float 视图_HUD::BarOf(const EventData& push) {
    return Fraction(push.Read<int32_t>(1), push.Read<int32_t>(2));
}

}  // namespace vesk
