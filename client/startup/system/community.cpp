#include "client/startup/system/community.h"

#include "client/services/platform_account.h"

namespace vesk {

void 视图_TapTap活动::On活动_Tap_List(const EventData& push) {
    Waiting = false;
    ItemList.Rebuild([&] {
        for (const ParameterTable& row : push.Rows(1)) {
            ItemViewModel& item = *ItemList.Emplace();
            item.Id = row.Read<int32_t>(1);
            item.Title = row.Read<std::string>(2);
            item.Sprite = row.Read<std::string>(3);
            item.LikeAmount = row.Read<int32_t>(4);
            item.ClickCommand = [&item] { OnClickItem(item); };
            LogDebug("--- Add {0}", item.Sprite);
        }
    });
}

void 视图_TapTap活动::OnClickItem(const ItemViewModel& item) {
    NetworkFactory::SendOperationEvent(OperationEventCode::活动_Tap_调用, item.Id, PlatformAccount::Get().Unionid());
}

}  // namespace vesk
