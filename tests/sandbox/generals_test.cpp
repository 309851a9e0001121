// The sandbox's generals: who a character owns, who fights and who follows.

#include "shared/codes/battle_codes.h"
#include "shared/model/avatars.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

// Starts each test with the demo character on its map, so that what a test awaits comes from its
// own requests.
class SandboxGenerals : public testing::Test {
protected:
    SandboxGenerals() {
        hero.emplace(sandbox, "demo");
        hero->Await(SubEventCode::加载地图);
        hero->Send(OperationEventCode::地图加载完成);
        hero->Send(OperationEventCode::客户端就绪);
        hero->Await(SubEventCode::Mmo_设置主控);
    }

    // Asks anew on each call, so the flags and names are current. Tests pick generals by their
    // place in this list, with the id under key 0.
    std::vector<ParameterTable> List() {
        hero->Send(OperationEventCode::武将_列表, {{1, int32_t{0}}});
        return hero->Await(SubEventCode::武将_列表).Rows(1);
    }
    /// The names of the units of the next battle's start.
    std::vector<std::string> FieldedNames() {
        sandbox.Call("fight", {{1, std::string("木人试招")}});
        for (;;) {
            const ParameterTable event = hero->Await(EventCode::FightChanelEvent);
            // The fight channel carries other events too. Those ahead of the battle's start are
            // used up and dropped, so each call reports a battle of its own.
            if (event[0] != Value(FightEventCode::BattleStart)) continue;
            std::vector<std::string> names;
            for (const ParameterTable& unit : event.Rows(6)) names.push_back(unit.Read<std::string>(2));
            return names;
        }
    }

    Sandbox sandbox;
    // Declared after the sandbox, so the client is gone before the server is.
    std::optional<BareClient> hero;
};

TEST_F(SandboxGenerals, ANewCharacterOwnsFourCompanionsAndTheFirstFights) {
    const std::vector<ParameterTable> generals = List();
    // An assertion that ends the test, since the lines below index into the list.
    ASSERT_EQ(generals.size(), 4u);
    EXPECT_EQ(generals[0].Read<std::string>(2), "赵云");
    EXPECT_TRUE(generals[0].Read<bool>(4));
    EXPECT_FALSE(generals[1].Read<bool>(4));
    EXPECT_THAT(FieldedNames(), testing::Contains("赵云"));
}

TEST_F(SandboxGenerals, TheGeneralSetToFightTakesTheFieldAndNoneLeavesTheHeroAlone) {
    const std::vector<ParameterTable> generals = List();
    const ObjectId second = generals[1].Read<ObjectId>(0);
    // Only one general fights at a time: setting the second takes the first off the field without
    // a request for it.
    hero->Send(OperationEventCode::武将_设置参战, {{1, second}, {2, true}});
    const ParameterTable flag = hero->Await(SubEventCode::武将_设置参战);
    EXPECT_EQ(flag.Read<ObjectId>(1), second);
    EXPECT_THAT(FieldedNames(), testing::AllOf(testing::Contains("诸葛亮"), testing::Not(testing::Contains("赵云"))));
}

TEST_F(SandboxGenerals, RemembersTheGeneralOfTheLastDetail) {
    const ObjectId third = List()[2].Read<ObjectId>(0);
    hero->Send(OperationEventCode::武将_详情, {{1, third}});
    const ParameterTable detail = hero->Await(SubEventCode::武将_详情);
    EXPECT_EQ(detail.Read<ObjectId>(0), third);
    EXPECT_EQ(detail.Read<std::string>(2), "关羽");
    // The formations come with it, and the general is in none of them.
    const std::vector<ParameterTable> formations = hero->Await(SubEventCode::武将_阵容_列表).Rows(1);
    // Ends the test if the count is wrong, before the first formation is read.
    ASSERT_EQ(formations.size(), 2u);
    EXPECT_FALSE(formations[0].Read<bool>(2));

    // An id that no general has is answered with a message and not with a detail.
    hero->Send(OperationEventCode::武将_详情, {{1, ObjectId::FromNumber(99)}});
    EXPECT_EQ(hero->AwaitToast(), "没有这名武将");
}

TEST_F(SandboxGenerals, AFollowingGeneralWalksBehindTheHero) {
    const ObjectId first = List()[0].Read<ObjectId>(0);
    hero->Send(OperationEventCode::武将_设置跟随, {{1, first}, {2, true}});
    EXPECT_TRUE(hero->Await(SubEventCode::武将_设置跟随).Read<bool>(2));
    // The fixture has already taken the control push of entering, so this is a new one, sent
    // because the followers changed. Key 2 lists them.
    const auto members = hero->Await(SubEventCode::Mmo_设置主控)[2].ListOf<MmoClientItem>();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].Id, first);
    EXPECT_EQ(members[0].MmoType, MmoTypeCode::Animal);

    hero->Send(OperationEventCode::武将_设置跟随, {{1, first}, {2, false}});
    // Control is pushed again when the general stops following, now with an empty list.
    EXPECT_THAT(hero->Await(SubEventCode::Mmo_设置主控)[2].ListOf<MmoClientItem>(), testing::IsEmpty());
}

TEST_F(SandboxGenerals, AStarTakesFragmentsAndANameIsTrimmedAndChecked) {
    const ObjectId guan = List()[2].Read<ObjectId>(0);
    hero->Send(OperationEventCode::武将_升星, {{1, guan}});
    EXPECT_EQ(hero->AwaitToast(), "关羽升至1星");
    const ParameterTable detail = hero->Await(SubEventCode::武将_详情);
    EXPECT_EQ(detail.Read<uint8_t>(10), 1);
    // After the first star 8 fragments are left and the next star takes 20, so the second request
    // must be refused.
    EXPECT_EQ(detail.Read<int32_t>(20), 8);
    EXPECT_EQ(detail.Read<int32_t>(21), 20);
    hero->Send(OperationEventCode::武将_升星, {{1, guan}});
    EXPECT_EQ(hero->AwaitToast(), "关羽碎片不足，需要20个");

    // Blanks alone are nothing once trimmed, so this is refused as an empty name.
    hero->Send(OperationEventCode::武将_改名, {{1, guan}, {2, std::string("  ")}});
    EXPECT_EQ(hero->AwaitToast(), "名字不能为空");
    hero->Send(OperationEventCode::武将_改名, {{1, guan}, {2, std::string(" 关云长 ")}});
    EXPECT_EQ(hero->AwaitToast(), "改名成功");
    EXPECT_EQ(hero->Await(SubEventCode::武将_详情).Read<std::string>(2), "关云长");
    // The list is pushed as well as the detail, so both show the trimmed name without being asked
    // for again.
    EXPECT_EQ(hero->Await(SubEventCode::武将_列表).Rows(1)[2].Read<std::string>(2), "关云长");
}

TEST_F(SandboxGenerals, FormationsAndSkinsAreKeptForTheGeneralLastAskedAbout) {
    const std::vector<ParameterTable> generals = List();
    const ObjectId zhao = generals[0].Read<ObjectId>(0);
    hero->Send(OperationEventCode::武将_阵容_更新, {{1, zhao}, {2, uint8_t{2}}, {3, true}});
    // The update is answered with the general's detail and then the formations. It also makes 赵云
    // the general that the skin requests below are about, as they name none.
    hero->Await(SubEventCode::武将_详情);
    const std::vector<ParameterTable> formations = hero->Await(SubEventCode::武将_阵容_列表).Rows(1);
    // Formations are numbered from 1 in requests, so number 2 is at index 1.
    EXPECT_TRUE(formations[1].Read<bool>(2));
    ASSERT_EQ(formations[1].Rows(3).size(), 1u);
    EXPECT_EQ(formations[1].Rows(3)[0].Read<ObjectId>(1), zhao);

    // 金甲赵云 is for 赵云 alone, and costs ingots.
    hero->Send(OperationEventCode::武将_皮肤购买, {{1, int16_t{1003}}});
    EXPECT_EQ(hero->AwaitToast(), "获得皮肤金甲龙魂");
    EXPECT_TRUE(hero->Await(SubEventCode::武将_皮肤详情).Read<bool>(6));
    // Asking about another general moves the skin requests to that one, so a skin already bought
    // is refused here.
    hero->Send(OperationEventCode::武将_详情, {{1, generals[1].Read<ObjectId>(0)}});
    hero->Send(OperationEventCode::武将_皮肤激活, {{1, int16_t{1003}}});
    EXPECT_EQ(hero->AwaitToast(), "金甲龙魂只有赵云可以穿戴");
    hero->Send(OperationEventCode::武将_详情, {{1, zhao}});
    hero->Send(OperationEventCode::武将_皮肤激活, {{1, int16_t{1003}}});
    EXPECT_EQ(hero->AwaitToast(), "赵云换上了金甲龙魂");
    // The two detail requests above were not awaited, so their answers are still queued ahead of
    // the one that shows the new skin. The loop passes over them until key 35 is 153.
    for (;;) {
        const ParameterTable detail = hero->Await(SubEventCode::武将_详情);
        if (detail.Read<int16_t>(35) == 153) break;
    }
    hero->Send(OperationEventCode::武将_皮肤购买, {{1, int16_t{1005}}});
    EXPECT_EQ(hero->AwaitToast(), "这款皮肤不出售");
}

TEST_F(SandboxGenerals, ADivineWeaponGoesOnItsPartAndTheOneItReplacesGoesBackToTheBag) {
    const ObjectId zhao = List()[0].Read<ObjectId>(0);
    // Fetches the bag afresh and returns the ids of the pieces of one type. The menu request takes
    // such an id, not the type.
    const auto owned = [&](int16_t type) {
        hero->Send(OperationEventCode::道具_列表, {{1, 0}});
        std::vector<ObjectId> ids;
        for (const ParameterTable& item : hero->Await(SubEventCode::道具_列表).Rows(1))
            if (item.Read<int16_t>(2) == type) ids.push_back(item.Read<ObjectId>(0));
        return ids;
    };
    // Waits for the next push of the general's weapons and reads the first part, where 0 means
    // that nothing is on it.
    const auto weapon_on_first_part = [&] { return hero->Await(SubEventCode{128}).Rows(1)[0].Read<int16_t>(3); };
    constexpr int16_t kFirst = 15011, kSecond = 15012;  // 青釭剑 at levels 1 and 2
    sandbox.Call("give", {{1, kFirst}, {2, 1}});
    sandbox.Call("give", {{1, kSecond}, {2, 1}});

    // Key 3 names the general who is to wear the piece. Once worn it is no longer in the bag.
    hero->Send(OperationEventCode::道具_菜单调用, {{1, owned(kFirst).at(0)}, {2, std::string("装备")}, {3, zhao}});
    EXPECT_EQ(weapon_on_first_part(), kFirst);
    EXPECT_THAT(owned(kFirst), testing::IsEmpty());
    hero->Send(OperationEventCode::道具_菜单调用, {{1, owned(kSecond).at(0)}, {2, std::string("装备")}, {3, zhao}});
    EXPECT_EQ(weapon_on_first_part(), kSecond);
    // The bag held none of this type a moment ago, so the one found is the piece that was
    // replaced.
    EXPECT_THAT(owned(kFirst), testing::SizeIs(1));

    // Describing and taking off need the general shown; a part with nothing on it is refused.
    hero->Send(OperationEventCode::武将_详情, {{1, zhao}});
    // A worn piece is described with "卸下" as its only action.
    hero->Send(OperationEventCode::武将_查看已装备详情, {{1, uint8_t{1}}, {2, uint8_t{1}}});
    EXPECT_THAT(hero->Await(SubEventCode::道具_实例_详情).ListOf<std::string>(2), testing::ElementsAre("卸下"));
    hero->Await(SubEventCode::神兵_实例增益);
    hero->Send(OperationEventCode::武将_神兵_卸下, {{1, uint8_t{1}}});
    EXPECT_EQ(weapon_on_first_part(), 0);
    EXPECT_THAT(owned(kSecond), testing::SizeIs(1));
    // Nothing was ever put on this part, so there is nothing to return to the bag and the request
    // is refused.
    hero->Send(OperationEventCode::武将_仙器_卸下, {{1, uint8_t{1}}});
    EXPECT_EQ(hero->AwaitToast(), "这个部位没有仙器");

    // Without a general the piece goes on the character, and comes off by the character's own request.
    hero->Send(OperationEventCode::道具_菜单调用, {{1, owned(kFirst).at(0)}, {2, std::string("装备")}});
    // The character's own weapons come under a push of their own, 111, where a general's come
    // under 128.
    EXPECT_EQ(hero->Await(SubEventCode{111}).Rows(1)[0].Read<int16_t>(3), kFirst);
    hero->Send(OperationEventCode::角色_查看已装备详情, {{1, uint8_t{1}}, {2, uint8_t{1}}});
    EXPECT_THAT(hero->Await(SubEventCode::道具_实例_详情).ListOf<std::string>(2), testing::ElementsAre("卸下"));
    hero->Send(OperationEventCode::角色_神兵_卸下, {{1, uint8_t{1}}});
    EXPECT_EQ(hero->Await(SubEventCode{111}).Rows(1)[0].Read<int16_t>(3), 0);
    EXPECT_THAT(owned(kFirst), testing::SizeIs(1));
}

}  // namespace
}  // namespace vesk::test
