/*
 * Asks the server for the community activities at each showing, fills the list from its push, and
 * reports a click back with the activity's id and the account's Unionid.
 */
#include "client/startup/system/community.h"

#include "client/services/platform_account.h"

namespace vesk {

void 视图_TapTap活动::On活动_Tap_List(const push::活动_Tap_List& push) {
    Waiting = false;
    ItemList.Rebuild([&] {
        for (const CommunityActivityRow& row : push.Activities) {
            ItemViewModel& item = *ItemList.Emplace();
            item.Id = row.Id;
            item.Title = row.Title;
            item.Sprite = row.Sprite;
            item.LikeAmount = row.LikeAmount;
            // The command holds a reference to its own item, so it must not outlive that item.
            item.ClickCommand = [&item] { OnClickItem(item); };
            LogDebug("--- Add {0}", item.Sprite);
        }
    });
}

void 视图_TapTap活动::OnClickItem(const ItemViewModel& item) {
    NetworkFactory::Send(request::活动_Tap_调用{.Id = item.Id, .Unionid = PlatformAccount::Get().Unionid()});
}

}  // namespace vesk
