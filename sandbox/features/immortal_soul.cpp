// The generals' immortal soul: experience bought with ingots fills its levels, as the soul table sets them.

#include "shared/protocol/messages/immortal_soul.h"

#include "sandbox/feature.h"
#include "sandbox/features/purse.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/rows/generals.h"

namespace vesk::sandbox {
namespace {

// Sells experience in fixed portions: each purchase costs kPrice ingots and adds kExperience
// points, which AddExperience turns into levels as far as the table has rows. The saved Soul holds
// only the level and the points within it; the limits and descriptions are looked up by level
// whenever they are needed. A purchase and a reset both end in SendSoul, so the page shows the new
// state.
constexpr auto kIngot = static_cast<int16_t>(PropType::元宝);
constexpr int64_t kPrice = 100;
constexpr int64_t kExperience = 250;

struct Soul {
    static constexpr auto kSavedAs = "immortal_soul";
    int32_t level = 1;
    int64_t experience = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Soul, level, experience)
};

MetaRow<SuperAnimalObject> LevelRow(int32_t level) {
    return MetaTable<SuperAnimalObject>::First([&](const SuperAnimalObject& row) { return row.Level == level; });
}

void SendSoul(Player& player) {
    const Soul& soul = player.State<Soul>();
    const auto row = LevelRow(soul.level);
    player.Push(push::仙魂_基础信息{.Level = soul.level,
                                    .Exp = soul.experience,
                                    .ExpMax = row ? row->ExpMax : 0,
                                    .Desc = row ? row->Desc : "",
                                    .HuangJinAmount = static_cast<int32_t>(BalanceOf(player, kIngot))});
}

void AddExperience(Player& player) {
    Soul& soul = player.State<Soul>();
    MetaRow<SuperAnimalObject> level = LevelRow(soul.level);
    Require(level != nullptr, "没有这一级仙魂");
    // The last level, which has no row after it, is refused once it is full. This stands before
    // Pay, so that no ingots go for points that could not count at all.
    Require(LevelRow(soul.level + 1) || soul.experience < level->ExpMax, "仙魂已经圆满");
    Pay(player, kIngot, kPrice, TransactionTypeCode::商店购物);
    soul.experience += kExperience;
    // Each full level gives way to the next; the last one stops at its maximum.
    while (soul.experience >= level->ExpMax) {
        // With 300 points of 400, a purchase makes 550: the level rises and 150 points go on to
        // the next. On the last level they stop at 400.
        const auto next = LevelRow(soul.level + 1);
        if (!next) {
            soul.experience = level->ExpMax;
            break;
        }
        soul.experience -= level->ExpMax;
        ++soul.level;
        level = next;
    }
    SendSoul(player);
}

void Reset(Player& player) {
    Soul& soul = player.State<Soul>();
    Require(soul.level > 1 || soul.experience > 0, "仙魂尚未修炼，无需重置");
    // Assigning through the reference puts the character's own state back to level 1 with no
    // experience. The ingots spent are not given back.
    soul = {};
    Toast(player, "仙将已重置");
    SendSoul(player);
}

const Feature immortal_soul([] {
    OnRequest<request::仙魂_页面打开>(SendSoul);
    OnRequest<request::仙魂_增加经验值>(AddExperience);
    OnRequest<request::仙魂_重置仙将>(Reset);
});

}  // namespace
}  // namespace vesk::sandbox
