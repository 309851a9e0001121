#include "client/screens/competitive/main_city.h"

#include <algorithm>

#include "client/screens/competitive/dungeons.h"
#include "client/ui/framework/navigation.h"
#include "foundation/text/format.h"

namespace vesk {

std::string 视图_主城::Written(int32_t seconds) {
    seconds = std::max(seconds, 0);
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void 视图_主城::UpdateTimeSpan() {
    if (offlineSecond >= maxOfflineSecond) offlineSecond = maxOfflineSecond;
    OfflineTime = Written(offlineSecond);
}

void 视图_主城::OnStart() {
    maxOfflineSecond = kDefaultCap;
    offlineSecond = 0;
    started_ = true;
    count_up_ = StartRoutine(CountUp());
}

void 视图_主城::OnEnabled() {
    BaseViewModel::OnEnabled();
    // Disabling stops the count-up; it goes on when the page is back.
    if (started_ && !count_up_.IsRunning()) count_up_ = StartRoutine(CountUp());
}

Routine 视图_主城::CountUp() {
    while (true) {
        co_await Seconds(1);
        ++offlineSecond;
        UpdateTimeSpan();
    }
}

void 视图_主城::On角色_离线时长(const push::角色_离线时长& push) {
    offlineSecond = push.Seconds;
    maxOfflineSecond = push.MaxSeconds;
    UpdateTimeSpan();
}

void 视图_主城::FollowStory() {
    // Without a dungeon chosen the detail would turn back to the list, so the list is where the story leads then.
    GraphNodeLoader::LoadNode(竖版_副本列表::SelectedVmId == 0 ? nodes::副本 : nodes::副本详情);
    NetworkFactory::Send(request::竖版_获取副本详情{.ActivityType = 1});
}

void 视图_主城::OnTaskBarAdd(const push::TaskBarAdd& push) {
    if (push.Id != 1) return;
    Title = push.Title;
    Content = push.Content;
}

}  // namespace vesk
