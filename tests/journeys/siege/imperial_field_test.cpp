// The imperial city's battlefield as it moves on its own: troops join the attack, the rounds thin both sides, the
// holders send more, and the faction's rally sets out when its time is up.

#include "client/screens/territory/imperial_war.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

struct ImperialField : Journey {
    static 视图_皇城争夺战& War() { return *视图_皇城争夺战::Instance; }
    static std::vector<int32_t> Generals(const ObservableList<视图_皇城争夺战::MarchItemViewModel>& list) {
        std::vector<int32_t> generals;
        for (const auto& row : list) generals.push_back(row->AnimalAmount);
        return generals;
    }
};
VESK_IN_BOTH_ORIENTATIONS(ImperialField);

TEST_P(ImperialField, TheListsChangeRoundByRoundAndTheRallySetsOut) {
    EnterWorld();
    const std::string general = sandbox.Call("show-first-general", {}, Sandbox::kDemoCharacter).Read<std::string>(2);
    sandbox.Call("join-faction", {{1, std::string("桃园结义")}}, Sandbox::kDemoCharacter);
    Tap("征战");
    Tap("皇城争夺战");
    AwaitRequest(OperationEventCode::皇城争夺战_打开首页);
    Tap("战场");
    Tap("防守中");
    See("3名武将");
    Await("the holders' three troops", [] { return War().防守中列表.size() == 3; });
    const ObjectId first_defender = *War().防守中列表[0]->Id;

    // The troop that waited at the walls joins the attack: added where it goes, deleted where it was.
    sandbox.SkipTime(21s);
    Await("three attackers", [] { return War().进攻中列表.size() == 3 && War().等待中列表.empty(); });
    // A round: each attacker loses a general, and the first defender, who had three, falls.
    sandbox.SkipTime(40s);
    Await("the first round", [&] {
        return Generals(War().进攻中列表) == std::vector<int32_t>{2, 1, 2} && War().防守中列表.size() == 2 &&
               *War().防守中列表[0]->Id != first_defender;
    });
    Picture("imperial_defence");
    // The next: the weakest attacker is beaten, and the holders, down to one troop, send another.
    sandbox.SkipTime(60s);
    Await("the second round",
          [] { return War().进攻中列表.size() == 2 && War().防守中列表.size() == 2 && *War().战场红点; });
    Tap("进攻中");
    See("1名武将");
    Picture("imperial_attack");

    // The rally, which its leader joins too, sets out as one troop of the leader's when its time is up.
    Tap("发起集结");
    See(Format("帮派集结：{0} 发起", Sandbox::kDemoCharacter));
    Tap("加入集结");
    AwaitRequest(OperationEventCode::皇城争夺战_获取可用武将);
    Tap(general);
    Tap("确认出征");
    AwaitRequest(OperationEventCode::皇城争夺战_加入集结);
    See("部队正赶往集结地");
    Tap("加速集结");
    See("让集结的剩余时间减半");
    Tap("确定");
    See("集结已加速");
    sandbox.SkipTime(151s);
    See("集结部队出发，前往长安");
    See("帮派尚未发起集结");
    Tap("行军中");
    Await("the rally on its way", [] {
        return std::ranges::any_of(War().行军中列表, [](const auto& row) {
            return *row->IsGroup && *row->LeaderName == Sandbox::kDemoCharacter && *row->AnimalAmount == 1;
        });
    });
    See("集结");
    Picture("imperial_rally_sets_out");
    EXPECT_TRUE(sandbox.TakeRejected().empty());
}

}  // namespace
}  // namespace vesk::test
