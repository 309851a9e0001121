#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/dungeons.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk {

/// The main city of the upright game: the offline time that counts up to its cap with its reward, and the story task
/// with the way to its dungeon.
class 视图_主城 final : public BaseViewModel<视图_主城> {
public:
    static constexpr int32_t kDefaultCap = 86400;

    Property<std::string> Title{this, "Title"};
    Property<std::string> Content{this, "Content"};
    Property<std::string> OfflineTime{this, "OfflineTime"};
    int32_t offlineSecond = 0;
    int32_t maxOfflineSecond = kDefaultCap;

    Action 领取离线奖励{this, "领取离线奖励", [] { NetworkFactory::Send(request::福利_领取离线时长奖励{}); }};
    /// Asks for the story dungeon's detail and shows it; the dungeon list's choice stays.
    Action 剧情任务调用{this, "剧情任务调用", &视图_主城::FollowStory};

    void UpdateTimeSpan();
    /// Hours, minutes and seconds, two digits each; a whole day or more shows all its hours.
    static std::string Written(int32_t seconds);

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnShowStart() override { NetworkFactory::Send(request::主城就绪{}); }
    void On角色_离线时长(const push::角色_离线时长& push);
    void OnTaskBarAdd(const push::TaskBarAdd& push);
    Routine CountUp();
    void FollowStory();

    bool started_ = false;
    RoutineHandle count_up_;
    PushHandler offline_{this, &视图_主城::On角色_离线时长};
    PushHandler task_{this, &视图_主城::OnTaskBarAdd};
};

}  // namespace vesk
