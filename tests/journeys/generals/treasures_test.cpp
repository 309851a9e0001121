/*
 * Upgrades a divine weapon, ascends an artifact and refines one of each, starting from the bag's
 * item menu. The tests enter the world first, add materials through the sandbox where they need
 * them, and then reach the screen with OpenFromBag.
 */
#include "shared/codes/item_codes.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

// The bag's item menu leads to the upgrade and refine screens of divine weapons and artifacts.
struct Treasures : Journey {
    void Give(int16_t item, int32_t amount = 1) { sandbox.Call("give", {{1, item}, {2, amount}}); }
    void OpenFromBag(const std::string& piece, const std::string& entry) {
        Tap("背包");
        Tap("装备");
        Tap(piece);
        Tap(entry);
    }
};
VESK_IN_BOTH_ORIENTATIONS(Treasures);

TEST_P(Treasures, UpgradesADivineWeaponWithACandidateAndLuckUpToTheCap) {
    EnterWorld();
    OpenFromBag("青釭剑", "升级");
    See("可升级的神兵");
    See("四级神兵");
    Picture("divine_weapon_upgrade");

    Tap("材料一");
    See("选择材料");
    Picture("divine_weapon_candidates");
    Tap("材料 七星璎珞");
    SeeNo("选择材料");
    Tap("幸运石");
    Tap("升级");
    See("青釭剑升为四级神兵");

    // The place is filled anew for the second upgrade, this time without the luck stone; the fifth
    // grade it reaches is the cap.
    Tap("材料一");
    Tap("材料 绝影靴");
    Tap("升级");
    See("青釭剑升为五级神兵");
    See("这件神兵已达上限，不能再升级");
    Picture("divine_weapon_full");
}

TEST_P(Treasures, AscendsAnArtifactWithTwoCandidatesChangingOne) {
    EnterWorld();
    // Three candidates for two places, so that one is left over for the change below.
    for (const int16_t artifact : {20021, 20031, 20051}) Give(artifact);
    OpenFromBag("八卦羽扇", "升级");
    See("可升阶的仙器");
    Tap("材料一");
    Tap("材料 太平玉葫");
    Tap("材料二");
    Tap("材料 紫绶仙衣");
    // The second place is already filled: tapping it again lets 凌波履 replace 紫绶仙衣.
    Tap("材料二");
    Tap("材料 凌波履");
    Picture("artifact_ascend");
    Tap("升阶");
    See("八卦羽扇升为三阶仙器");
}

TEST_P(Treasures, RefinesADivineWeaponAndAnArtifactAndSavesTheGains) {
    EnterWorld();
    Give(static_cast<int16_t>(PropType::高级九彩云龙珠), 40);
    OpenFromBag("青釭剑", "炼化");
    See("可炼化的神兵");
    // It comes with the refines that its detail lists.
    See("已有的炼化属性");
    SeeNo("还没有炼化属性");
    Tap("炼化");
    // This hint stands where the new result will appear, so its going shows that the refining was
    // answered. Saving has to wait for that.
    SeeNo("炼化后，新的属性先显示在这里，保存后才生效");
    Picture("divine_weapon_refine");
    Tap("保存属性");
    SeeNo("还没有炼化属性");
    Press(Key::Escape);

    Tap("八卦羽扇");
    Tap("炼化");
    See("可炼化的仙器");
    Tap("超级炼化");
    Tap("炼化");
    SeeNo("炼化后，新的属性先显示在这里，保存后才生效");
    Picture("artifact_refine");
    Tap("保存属性");
    SeeNo("还没有炼化属性");
}

}  // namespace
}  // namespace vesk::test
