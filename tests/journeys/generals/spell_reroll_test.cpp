/*
 * Rerolls skills for a general and talents for the character, whose screens share the same flow: a
 * result is shown first and replaces the current skills only when saved. The general's screen is
 * opened directly through the navigation, so the fixture first sets up the selection that it
 * reads.
 */
#include "client/items/rows/general_row.h"
#include "client/items/rows/ui_state.h"
#include "client/net/network_factory.h"
#include "client/ui/framework/navigation.h"
#include "shared/codes/item_codes.h"
#include "shared/protocol/messages/generals.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

struct SpellReroll : Journey {
    /// As the generals screen leaves it for its reroll button: 赵云 selected and shown.
    void OpenForZhaoYun() {
        const List ids = sandbox.Call("general-ids").Get<List>(1).value_or(List{});
        // An empty list has no front to take, so the helper stops here.
        ASSERT_FALSE(ids.empty());
        auto general = std::make_shared<AnimalItemViewModel>(ids.front().As<ObjectId>().value_or(ObjectId{}));
        // The name is written in by hand, so the first id of the list has to be his.
        general->AnimalName = "赵云";
        UiState::SelectedAnimal = general;
        NetworkFactory::Send(request::武将_详情{.Id = general->Id});
        GraphNodeLoader::LoadNode("武将", "技能洗练");
    }
};
VESK_IN_BOTH_ORIENTATIONS(SpellReroll);

TEST_P(SpellReroll, RerollsAGeneralsSkillsWithALockSavesSwitchesGroupsAndLearnsFromABook) {
    EnterWorld();
    sandbox.Call("give", {{1, int16_t{301}}, {2, int32_t{1}}});
    OpenForZhaoYun();
    See("赵云的洗练技能");
    See("势如破竹 1级");
    Tap("锁定");
    Tap("洗练");
    See("洗练结果（未保存）");
    SeeNo("洗练出的技能先显示在这里，保存后才替换当前技能");
    Picture("general_skill_reroll");
    Tap("保存新技能");
    // The hint stands where no result is pending: it leaves with the reroll and comes back with
    // the save.
    See("洗练出的技能先显示在这里，保存后才替换当前技能");
    See("风驰电掣 1级");

    Tap("技能组二");
    See("还没有洗练技能");
    Tap("技能书");
    Tap("使用");
    See("赵云学会了「势如破竹」");
    See("势如破竹 1级");
    Picture("general_skill_books");
}

TEST_P(SpellReroll, RerollsTheCharactersTalentsInAPlanAndActivatesIt) {
    EnterWorld();
    GraphNodeLoader::LoadNode("角色", "技能洗练");
    See("天赋洗练");
    See("勇武 1级");
    Tap("方案二");
    See("还没有洗练技能");
    Tap("洗练");
    // The hint's going shows that a result has come, and only then is there something to save.
    SeeNo("洗练出的技能先显示在这里，保存后才替换当前技能");
    Tap("保存新技能");
    See("勇武 1级");
    Tap("启用此方案");
    See("已启用方案2");
    See("已启用");
    Picture("talent_reroll");
}

}  // namespace
}  // namespace vesk::test
