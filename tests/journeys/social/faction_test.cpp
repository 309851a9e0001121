/*
 * Takes a faction through its life: founding, an application, a donation, settings, a promotion,
 * an expulsion and a faction war. The real client plays the founder and, for one stretch, the new
 * member, while a bare client only files the application. State carries over between the accounts
 * because both speak to the same sandbox, so the order of the steps matters.
 */
#include "shared/codes/codes.h"
#include "shared/protocol/messages/factions.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using Factions = Journey;
VESK_IN_BOTH_ORIENTATIONS(Factions);

/// The other player asks to join the faction of that name, as its client would from the list.
void ApplyTo(BareClient& other, const std::string& name) {
    // An application goes by the faction's id, so the list is fetched first to look the id up by
    // name.
    other.Send(OperationEventCode::帮派_帮派列表);
    const auto list = MessageContract::Read<push::帮派_帮派列表>(other.Await(SubEventCode::帮派_帮派列表));
    const auto found = std::ranges::find(list.Factions, name, &FactionEntity::Name);
    // Stops this helper before the end iterator is dereferenced. As a fatal assertion it returns
    // from the helper alone, and the calling test goes on.
    ASSERT_NE(found, list.Factions.end()) << name;
    other.Send(OperationEventCode::帮派_申请入帮, {{1, found->Id}});
    EXPECT_EQ(other.AwaitToast(), "已向" + name + "提出申请");
}

TEST_P(Factions, BackFromANewFactionsPagesNeverLeadsToTheListOfFactionsToJoin) {
    EnterWorld();
    Tap("帮派");
    Tap("创建帮派");
    Type("faction name", "卧龙岗");
    Tap("创建");
    See("需要花费20000银币");
    Tap("确定");
    See("帮派大事记");
    Tap("帮派成员");
    See(Sandbox::kDemoCharacter);
    Press(Key::Escape);
    See("帮派大事记");
    // The button to found a faction belongs to the list that the player came from. Once they have
    // a faction, going back must close the pages and skip that list.
    EXPECT_FALSE(Sees("创建帮派"));
    Press(Key::Escape);
    SeeNo("帮派大事记");
    EXPECT_FALSE(Sees("创建帮派"));
}

TEST_P(Factions, AFoundedFactionTakesInAnotherPlayerWhoIsPromotedAndExpelled) {
    // The name carries markup on purpose: the pages of both players must show the tags as plain
    // text.
    const std::string name = "<b>卧龙岗</b>";
    EnterWorld();
    Tap("帮派");
    See("桃园结义");
    Tap("江东水师");
    See("长江天险，非我莫属。帮主审核后入帮。");
    Picture("faction_list");
    Tap("创建帮派");
    Type("faction name", name);
    Picture("faction_create");
    Tap("创建");
    // The price is asked for first.
    See("需要花费20000银币");
    Picture("faction_price");
    Tap("确定");
    See("帮派大事记");
    See(name);

    {
        // The applicant leaves as soon as the toast confirms the application, so the founder finds
        // it later without the applicant being connected.
        BareClient other(sandbox, "friend");
        ApplyTo(other, name);
    }
    Tap("捐献资金");
    Type("gold", "1000");
    Picture("faction_donation");
    Tap("捐献");
    See("捐献成功，帮派贡献+2");
    Picture("faction_affairs");

    Tap("帮派成员");
    See(Sandbox::kDemoCharacter);
    Tap("入帮申请");
    See(Sandbox::kFriendCharacter);
    Picture("faction_applications");
    Tap("同意");
    See("柳如烟加入了帮派");
    Tap("帮派设置");
    Type("announcement", "今晚八点<color=red>帮战</color>集合");
    Picture("faction_settings");
    Tap("保存");
    See("帮派设置已保存");
    Press(Key::Escape);

    Tap(Sandbox::kFriendCharacter);
    Tap("设为精英");
    EXPECT_EQ(AwaitRequest(OperationEventCode::帮派_设为精英),
              (ParameterTable{{1, sandbox.Find(Sandbox::kFriendCharacter).id}}));
    See("精英");
    Picture("faction_members");

    // The rank and the announcement were set by the founder, so seeing them here shows that they
    // reached the member's own client.
    PlayAs("friend");
    Tap("帮派");
    See(name);
    See("今晚八点<color=red>帮战</color>集合");
    See("精英");
    Picture("faction_affairs_member");

    // The founder's account returns, since the expulsion is done from its member menu.
    PlayAs("demo");
    Tap("帮派");
    Tap("帮派成员");
    Tap(Sandbox::kFriendCharacter);
    Picture("faction_member_menu");
    Tap("踢出帮派");
    SeeNo(Sandbox::kFriendCharacter);
    Press(Key::Escape);

    Tap("帮派帮战");
    See("虎豹骑");
    Tap("挑战");
    See("挑战成功，帮战积分+100");
    Tap("个人排名");
    See(Sandbox::kDemoCharacter);
    Picture("faction_war");
}

}  // namespace
}  // namespace vesk::test
