// What the HUD shows of the hero: level, experience, health and mana.

#include "sandbox/features/hero.h"

#include "foundation/text/parse.h"
#include "sandbox/features/character.h"
#include "sandbox/features/world.h"
#include "shared/meta/rows/characters.h"
#include "shared/protocol/messages/hud.h"

namespace vesk::sandbox {
namespace {

/// 0 at the highest level.
int64_t ExperienceToNextLevel(Player& player) {
    const auto row =
        MetaTable<ExpMatrixObject>::First([&](const ExpMatrixObject& each) { return each.Level == player.level; });
    const uint8_t stage = player.State<Look>().stage;
    // A level without a row, or a row without the character's stage, gives 0 as well, and
    // GainExperience takes 0 as the end of levelling.
    return row && row->CharacterStage.contains(stage) ? row->CharacterStage.at(stage) : 0;
}

/// The portrait's level and bars, which change with a level.
void SendPortrait(Player& player) {
    const CreatureAttribute attributes = AttributesOf(player);
    const auto percent = [](int32_t value, int32_t most) {
        // Widened to 64 bits before multiplying, since large values times 100 would overflow 32.
        // The division rounds down, so 1 of 360 shows as 0 percent, and a maximum of 0 or less
        // gives 0 instead of being divided by.
        return static_cast<uint8_t>(most <= 0 ? 0 : std::clamp<int64_t>(int64_t{value} * 100 / most, 0, 100));
    };
    player.Push(push::角色_HUD{{.ModelId = AvatarOf(player).ModelTypeId,
                                .Level = SaturateTo<int16_t>(player.level),
                                .HpPercent = percent(attributes.Hp, attributes.HpMax),
                                .MpPercent = percent(attributes.Mp, attributes.MpMax)}});
}

void GainExperience(Player& player, int64_t amount) {
    Vitals& vitals = player.State<Vitals>();
    const int32_t level_before = player.level;
    vitals.experience += amount;
    // The need is read again on every turn because it depends on the level just raised. With 250
    // points and needs of 100 and then 120, two levels are gained and 30 points stay. At the
    // highest level the need is 0, so the loop ends and the points add up.
    for (int64_t needed; (needed = ExperienceToNextLevel(player)) > 0 && vitals.experience >= needed; ++player.level) {
        vitals.experience -= needed;
    }
    if (player.level == level_before) return SendVitals(player);
    // A new level heals the hero fully. This has to come before the sends below, which work out
    // health and mana from these two fields.
    vitals.wounds = vitals.mana_spent = 0;
    Toast(player, Format("升到了{0}级", player.level));
    SendCharacter(player);
    SendPortrait(player);
    OnLevelUp.Raise(player);
}

void Heal(Player& player) {
    player.State<Vitals>().wounds = player.State<Vitals>().mana_spent = 0;
    SendVitals(player);
    if (GeneralVitals& general = player.State<GeneralVitals>(); !general.general.empty()) {
        general.wounds = general.mana_spent = 0;
        OnGeneralHealed.Raise(player);
    }
    Toast(player, "几针下去，气血和法力都恢复了");
}

const Feature hero([] {
    OnRequest([](Player& player, const request::角色_详情&) { SendCharacter(player); });
    OnSceneReady(SendCharacter);
    OnGiveExperience(GainExperience);
    AddNpcMenuEntry("华佗", "请先生诊治", Heal);
});

}  // namespace

CountryTypeCode CountryOf(const Player& player) {
    using enum CountryTypeCode;
    // Derived from the number and not stored, so it stays the same as long as the number does:
    // number 5 gives 5 % 4 = 1, which is 蜀.
    constexpr std::array kCountries{魏, 蜀, 吴, 群};
    return kCountries[player.number % kCountries.size()];
}

Strength StrengthOf(Player& player) {
    const int32_t level = player.level;
    // At level 10 these give 900 health, 400 mana, 160 Ap, 50 Sp, 60 Df and 50 Mf. The hook's
    // listeners change them before Reckon gets them.
    CreatureAttribute attributes{.HpMax = 300 + 60 * level,
                                 .MpMax = 150 + 25 * level,
                                 .Ap = 40 + 12 * level,
                                 .Sp = 20 + 3 * level,
                                 .Df = 10 + 5 * level,
                                 .Mf = 10 + 4 * level};
    OnCountAttributes.Raise(player, attributes);
    return Reckon(attributes, {}, OutfitOf(player));
}

void Wound(Player& player, const ObjectId& general, CreatureAttribute& attributes) {
    const GeneralVitals& vitals = player.State<GeneralVitals>();
    if (vitals.general != general.ToString()) return;
    // The upper bound is raised to at least 1 because std::clamp needs it not to be below the
    // lower one. A general with 700 wounds and a maximum of 500 still has 1 health, while mana may
    // fall to 0.
    attributes.Hp = std::clamp(attributes.HpMax - vitals.wounds, 1, std::max(attributes.HpMax, 1));
    attributes.Mp = std::clamp(attributes.MpMax - vitals.mana_spent, 0, std::max(attributes.MpMax, 0));
}

void SendGeneralVitals(Player& player, const CreatureAttribute& attributes) {
    player.Push(push::武将_血量更新{.Hp = attributes.Hp, .HpMax = attributes.HpMax});
    player.Push(push::武将_法量更新{.Mp = attributes.Mp, .MpMax = attributes.MpMax});
}

CreatureAttribute AttributesOf(Player& player) {
    CreatureAttribute attributes = StrengthOf(player).attributes;
    const Vitals& vitals = player.State<Vitals>();
    // Wounds are kept as a distance from the maximum, so a change of the maximum carries over: 200
    // wounds leave 700 of 900, and 800 once equipment raises the maximum to 1000.
    attributes.Hp = std::max(attributes.HpMax - vitals.wounds, 1);
    attributes.Mp = std::max(attributes.MpMax - vitals.mana_spent, 0);
    return attributes;
}

void SendVitals(Player& player) {
    const CreatureAttribute attributes = AttributesOf(player);
    player.Push(push::角色_血量更新{.Hp = attributes.Hp, .HpMax = attributes.HpMax});
    player.Push(push::角色_法量更新{.Mp = attributes.Mp, .MpMax = attributes.MpMax});
    player.Push(push::角色_经验值{.Exp = player.State<Vitals>().experience, .ExpMax = ExperienceToNextLevel(player)});
}

void SendCharacter(Player& player) {
    const MmoClientItem avatar = AvatarOf(player);
    const Place place = PlaceOf(player);
    const CreatureAttribute attributes = AttributesOf(player);
    // AttributesOf has already called StrengthOf, so OnCountAttributes is raised twice for one
    // record, and a listener with side effects would have them twice.
    const Strength strength = StrengthOf(player);
    const int32_t power = strength.power;
    push::角色_详情 record{.Attribute = attributes, .UpdatedAt = DateTime::Now()};
    record.Id = player.Id();
    record.UserId = player.account_id;
    record.PlayerId = player.number;
    record.Name = player.name;
    record.CharacterType = player.class_id;
    record.Level = player.level;
    record.Exp = player.State<Vitals>().experience;
    record.ExpMax = ExperienceToNextLevel(player);
    record.MapId = place.map_id;
    record.X = SaturateTo<uint8_t>(place.position.X);
    record.Y = SaturateTo<uint8_t>(place.position.Y);
    record.Gains = strength.gains;
    record.PlayerPower = power;
    record.TotalPower = power;
    record.Title = avatar.Title;
    record.Country = CountryOf(player);
    record.Stage = avatar.Stage;
    record.ModelId = avatar.ModelTypeId;
    // Raised last, so that listeners see the fields filled in above and can replace them before
    // the push.
    OnDescribeCharacter.Raise(player, record);
    player.Push(record);
}

}  // namespace vesk::sandbox
