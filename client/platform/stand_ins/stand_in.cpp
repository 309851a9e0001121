/*
 * Logs calls, decides whether they succeed, and passes remarks to the toast view and answers to
 * GameManager, whose Instance must exist by then.
 */
#include "client/platform/stand_ins/stand_in.h"

#include "client/net/game_manager.h"
#include "client/ui/notices/toast.h"

namespace vesk {

bool StandIn::Record(std::string call) {
    // Failed calls are logged too.
    Calls.push_back(std::move(call));
    return !Failing;
}

bool StandIn::Pretend(std::string call, const std::string& remark) {
    if (!Record(std::move(call))) return false;
    Remark(remark);
    return true;
}

void StandIn::Remark(const std::string& remark) {
    视图_冒泡消息::ShowMessage("本机演示：" + remark);
}

void StandIn::Later(std::function<void()> answer) {
    GameManager::Instance->After(0, std::move(answer));
}

}  // namespace vesk
