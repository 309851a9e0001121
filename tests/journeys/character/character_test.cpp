/*
 * Plays the hero's own screen in both orientations: the record and its tabs, a divine weapon worn
 * and taken off, a new name and a bought skin. Each test enters the world and opens the screen for
 * itself, so none leans on what another left behind.
 */
#include "client/screens/character/character.h"

#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

struct Character : Journey {
    void OpenCharacter() {
        EnterWorld();
        Tap("角色头像");
        See("角色战力");
    }
};
VESK_IN_BOTH_ORIENTATIONS(Character);

TEST_P(Character, ReadsTheRecordAndUsesAnExperiencePill) {
    OpenCharacter();
    sandbox.Call("give", {{1, int16_t{16}}, {2, 2}});
    See("云中客");
    See("未装备称谓");
    Picture("character");

    Tap("经验丹");
    See("使用人物经验丹");
    Picture("character_use_item");
    Tap("人物经验丹");
    See("获得1000点经验");
    // Escape takes away the pill list alone; the tabs tapped next belong to the screen beneath it.
    Press(Key::Escape);
    SeeNo("使用人物经验丹");

    Tap("技能");
    See("开山斩");  // in portrait a rogue lists that one alone
    Picture("character_skills");
    Tap("天赋");
    See("还没有天赋");
    Tap("统计");
    See("创建日期");
    Picture("character_statistics");
    Tap("神兵");
    Picture("character_divine_weapons");
    Press(Key::Escape);
    SeeNo("角色战力");
}

TEST_P(Character, WearsADivineWeaponTakesItOffAndOpensTheRefining) {
    OpenCharacter();
    Tap("神兵");
    Tap("武器");
    See("可用的");
    Tap("青釭剑");
    Tap("装备");
    SeeNo("可用的");
    Picture("character_divine_weapon_worn");

    Tap("青釭剑");
    See("削铁如泥的宝剑，长坂坡上换了主人。");
    Tap("卸下");
    // The slot's own flag is awaited, so the refining is opened only once the slot has been
    // emptied.
    Await("the weapon back in the bag", [] { return !视图_角色::Instance->Equipment.武器->Ready; });

    Tap("神兵炼化");
    See("可炼化的神兵");
    Press(Key::Escape);
    See("角色战力");
}

TEST_P(Character, RenamesTheHero) {
    EnterWorld();
    Tap("角色");  // the dock's way in
    See("角色战力");
    Tap("改名");
    See("角色改名");
    Picture("character_rename");
    Type("name", "常山赵子龙");
    Tap("确定");
    See("改名成功");
    See("常山赵子龙");
    Press(Key::Escape);
    // The screen has to be gone first, or the name seen next could be its own and not the HUD's.
    SeeNo("角色战力");
    See("常山赵子龙");  // the HUD follows
}

TEST_P(Character, BuysAndWearsASkin) {
    OpenCharacter();
    Tap("皮肤");
    See("月下夜行");
    Tap("月下夜行");
    See("一身夜色");
    Picture("character_skins");
    Tap("购买");
    See("买下了皮肤「月下夜行」");
    Tap("穿上");
    See("使用中");
    Picture("character_skin_worn");
}

}  // namespace
}  // namespace vesk::test
