// Unreached: no way in the game opens the older list of activities. It stays unopened, beside the live screens, and is
// no pattern for a new one (docs/architecture.md).
#include "client/screens/shops/older_activities.h"

#include "client/ui/notices/toast.h"
#include "engine/views/graph.h"
#include "shared/protocol/messages/activities.h"

namespace vesk {

void DailyActivityViewModel::OnFirstActivated() {
    BindingHelper::AddSource("DailyActivityViewModel", *this);
    // Without this view neither signal is watched, so the list is not requested.
    if (UiView* view = Views::Find("Component UI", "activity")) {
        shown_.Watch(view->ShowFinished);
        hidden_.Watch(view->HideFinished);
    }
}

void DailyActivityViewModel::OnDBList(const DBListEvent& event) {
    if (event.EntityType != TableTypeCode::Activity) return;
    ItemList.Rebuild([&] {
        for (const DBRecord& record : event.ItemList) {
            const auto* activity = std::get_if<std::shared_ptr<ActivityEntity>>(&record);
            // Skips a record of another kind, for which get_if gives null, and one whose pointer
            // is empty; the lines below dereference both.
            if (!activity || !*activity) continue;
            const auto row = ItemList.Emplace();
            // The row keeps its own copy of the entity, apart from the shared one.
            row->Model = **activity;
            row->Meta = MetaTable<ActivityObject>::ById((*activity)->ActivityType);
            row->Tag1 = (*activity)->Tag1;
            row->Tag2 = (*activity)->Tag2;
            row->Id = (*activity)->Id;
            // An activity without a table row is still listed, with its tags but no name or
            // picture.
            if (row->Meta) {
                row->Sprite = row->Meta->Icon;
                row->Name = row->Meta->Name;
            }
            // Copied out so that the commands hold the number alone and not the event's record,
            // which they may outlive.
            const uint8_t type = (*activity)->ActivityType;
            row->ClickCommand = [type] {
                NetworkFactory::Send(request::ActivityInvoke{.ActivityType = type});
                GameEvents::Send("hide component");
            };
            row->ShowDetailCommand = [type] {
                if (ActivityDetailViewModel::Instance) ActivityDetailViewModel::Instance->ShowActivityDetail(type);
            };
        }
    });
}

void ActivityDetailViewModel::ShowActivityDetail(uint8_t activity_id) {
    const auto activity = MetaTable<ActivityObject>::ById(activity_id);
    // Returns before anything is written, so the details of the activity shown before stay as they
    // were.
    if (!activity) return 视图_冒泡消息::ShowMessage("活动不存在 {0}", activity_id);
    LogDebug("activity info {0}", activity->Icon);
    ActivityName = activity->Name;
    ActivityDesc = activity->Desc;
    Sprite = activity->Icon;
    // Comes last, so the view opens with its texts in place; while View is unset, only the
    // properties change.
    if (View) View->Show(/*instant=*/true);
}

}  // namespace vesk
