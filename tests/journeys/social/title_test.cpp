/*
 * Wears and removes a title on the character screen and checks each change on that screen and in
 * what another player on the map is sent. The bare client must finish loading the map before it
 * can watch the hero.
 */
#include "shared/codes/codes.h"
#include "shared/model/avatars.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using Titles = Journey;
VESK_IN_BOTH_ORIENTATIONS(Titles);

/// The title over the avatar of this name, as another player on the map next sees it.
std::string TitleSeenBy(BareClient& client, const std::string& name) {
    // Skips the avatars of others until the named one is added. Pushes read here are used up, so
    // the next call sees a later state.
    for (;;) {
        const auto avatar = client.Await(SubEventCode::Mmo_实例_添加).Read<MmoClientItem>(1);
        if (avatar.Name == name) return avatar.Title;
    }
}

TEST_P(Titles, ATitleIsWornAndTakenOffFromTheCharacterScreen) {
    EnterWorld();
    BareClient other(sandbox, "friend");
    other.Await(SubEventCode::加载地图);
    // A bare client has no map to load, so the test reports the loading as done on its behalf.
    other.Send(OperationEventCode::地图加载完成);
    EXPECT_EQ(TitleSeenBy(other, Sandbox::kDemoCharacter), "");
    Tap("角色");
    Tap("称谓");
    AwaitRequest(OperationEventCode::角色_称谓列表);
    See("初出茅庐");
    Tap("洛阳游侠");
    See("行走洛阳街巷，仗剑扶危，市井皆知其名。");
    Tap("佩戴");
    AwaitRequest(OperationEventCode::角色_装备称谓);
    See("已佩戴");
    See("已佩戴称谓：洛阳游侠");
    EXPECT_EQ(TitleSeenBy(other, Sandbox::kDemoCharacter), "洛阳游侠");
    Picture("titles");
    Tap("卸下");
    AwaitRequest(OperationEventCode::角色_卸下称谓);
    SeeNo("已佩戴");
    EXPECT_EQ(TitleSeenBy(other, Sandbox::kDemoCharacter), "");
    Press(Key::Escape);
    See("未装备称谓");
}

}  // namespace
}  // namespace vesk::test
