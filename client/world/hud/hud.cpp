/*
 * Keeps the portraits and bars of the hero and the active general in step with the server. OnStart
 * asks for the full record; after that, smaller pushes overwrite single values, and the last to
 * arrive wins. Health and mana come both as whole percents and as exact pairs, and both forms are
 * turned into fractions for the same bars. Changes of the hero's level are also passed on as a
 * message to the rest of the client.
 */
#include "client/world/hud/hud.h"

#include "client/net/game_manager.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/models.h"
#include "shared/model/value_types.h"

namespace vesk {
namespace {

// A maximum of zero gives an empty bar instead of a division by zero. Nothing is clamped: 150 of
// 100 gives 1.5.
float Fraction(int64_t value, int64_t maximum) {
    return maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum);
}

float Percent(uint8_t percent) {
    return Fraction(percent, 100);
}

}  // namespace

void 视图_HUD::OnStart() {
    // Both the full record and the HUD push write PlayerLevel, so this one binding covers the text
    // and the message for either. Level 0 counts as unknown and leaves the text blank.
    PlayerLevel.Bind(this, [this](int32_t level) {
        PlayerLevelText = level > 0 ? Format("{0}", level) : "";
        TellLevel();
    });
    // Shows a name at once, before the answer to the request below arrives.
    PlayerName = *HeroIdentity::HeroName;
    NetworkFactory::Send(request::角色_详情{});
}

void 视图_HUD::角色_详情(const push::角色_详情& push) {
    LogDebug("-------- 角色_详情");
    // The record follows a rename; the name of entering the game stands in for one that lacks it.
    PlayerName = push.Name.empty() ? *HeroIdentity::HeroName : push.Name;
    PlayerLevel = push.Level;
    // With an unknown character type the old portrait stays. With an unknown model the portrait
    // falls back to the character's own model.
    if (const auto character = MetaTable<CharacterObject>::ById(push.CharacterType)) {
        const auto skin = MetaTable<ModelObject>::ById(push.ModelId);
        PlayerSprite = IconOf(skin ? skin : character->ModelMeta);
    }
    const auto& attribute = push.Attribute;
    // Without attributes the bars, the experience and the country keep their former values.
    if (!attribute) return;
    PlayerHpBar = Fraction(attribute->Hp, attribute->HpMax);
    PlayerMpBar = Fraction(attribute->Mp, attribute->MpMax);
    PlayerExpBar = Fraction(push.Exp, push.ExpMax);
    // A neutral hero gets no country name, though the index is still set.
    CountryName = push.Country == CountryTypeCode::中立 ? "" : Format("{0}", push.Country);
    CountryIndex = ToNumber(push.Country);
}

void 视图_HUD::角色_HUD(const push::角色_HUD& push) {
    PlayerHpBar = Percent(push.HpPercent);
    PlayerMpBar = Percent(push.MpPercent);
    PlayerLevel = push.Level;
    // An unknown model leaves the hero's portrait alone; for the general in 武将_HUD it means that
    // there is none.
    if (const auto model = MetaTable<ModelObject>::ById(push.ModelId)) PlayerSprite = model->IconPrefab;
}

void 视图_HUD::角色_经验值(const push::角色_经验值& push) {
    PlayerExpBar = Fraction(push.Exp, push.ExpMax);
}

void 视图_HUD::武将_设置参战(const push::武将_设置参战& push) {
    HasActiveAnimal = push.IsActive;
    // Going active sets only the flag, and the values come with 武将_HUD. Going inactive wipes them,
    // so the next general does not start with the last one's bars.
    if (HasActiveAnimal) return;
    AnimalSprite = "";
    AnimalLevel = 0;
    AnimalHpBar = 0;
    AnimalMpBar = 0;
}

void 视图_HUD::武将_HUD(const push::武将_HUD& push) {
    AnimalHpBar = Percent(push.HpPercent);
    AnimalMpBar = Percent(push.MpPercent);
    AnimalLevel = push.Level;
    const auto model = MetaTable<ModelObject>::ById(push.ModelId);
    // Overrides the flag from 武将_设置参战: a push without a known model counts as no general at all.
    HasActiveAnimal = model != nullptr;
    AnimalSprite = IconOf(model);
    if (!model) LogDebug("animal active removed");
}

void 视图_HUD::On角色_血量更新(const push::角色_血量更新& push) {
    PlayerHpBar = Fraction(push.Hp, push.HpMax);
    LogDebug("------ hp={0},hpMax={1}", push.Hp, push.HpMax);
}

void 视图_HUD::On角色_法量更新(const push::角色_法量更新& push) {
    PlayerMpBar = Fraction(push.Mp, push.MpMax);
}

void 视图_HUD::On武将_血量更新(const push::武将_血量更新& push) {
    AnimalHpBar = Fraction(push.Hp, push.HpMax);
}

void 视图_HUD::On武将_法量更新(const push::武将_法量更新& push) {
    AnimalMpBar = Fraction(push.Mp, push.MpMax);
}

}  // namespace vesk
