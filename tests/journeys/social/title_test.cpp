#include "shared/codes/codes.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Titles = Journey;
VESK_IN_BOTH_ORIENTATIONS(Titles);

TEST_P(Titles, ATitleIsWornAndTakenOffFromTheCharacterScreen) {
    EnterWorld();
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
    Picture("titles");
    Tap("卸下");
    AwaitRequest(OperationEventCode::角色_卸下称谓);
    SeeNo("已佩戴");
    Press(Key::Escape);
    See("未装备称谓");
}

}  // namespace
}  // namespace vesk::test
