/*
 * Holds the realms in one static array, which the span lets callers change in place. The first row
 * is the home realm, so reordering the rows would move it.
 */
#include "sandbox/core/realms.h"

namespace vesk::sandbox {

std::span<Realm> Realms() {
    using enum ServerType;
    static Realm realms[] = {
        {5, "桃园结义", "群雄逐鹿", 1, 横版服务器, true, 3},
        {4, "三顾茅庐", "掌上江山", 2, 竖版服务器, true, 20},
        {3, "赤壁烽烟", "群雄逐鹿", 1, 横版服务器, false, 45},
        {2, "长坂雄风", "掌上江山", 2, 竖版服务器, false, 90},
        {1, "官渡风云", "群雄逐鹿", 1, 横版服务器, false, 180},
        {99, "演武校场", "管理员专用", 9, 横版服务器, false, 365},
    };
    return realms;
}

Realm& HomeRealm() {
    return Realms().front();
}

}  // namespace vesk::sandbox
