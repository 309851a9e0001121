// Unreached: no way in the game opens the older list of activities. It stays unopened, beside the live screens, and is
// no pattern for a new one (docs/architecture.md).
#pragma once

#include "client/data/db_messages.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/activities.h"
#include "shared/protocol/messages/activities.h"

// An earlier list of activities, filled from the local tables. Nothing fills them at present, so it stays empty.

namespace vesk {

/// The activities of the local table, on the view "Component UI"/"activity".
class DailyActivityViewModel final : public Singleton<DailyActivityViewModel> {
public:
    struct ItemViewModel : Bindable {
        ActivityEntity Model;
        MetaRow<ActivityObject> Meta;
        Property<std::string> Tag1{this, "Tag1"};
        Property<std::string> Tag2{this, "Tag2"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> Name{this, "Name"};
        Property<ObjectId> Id{this, "Id"};
        Command ClickCommand{this, "ClickCommand"};
        Command ShowDetailCommand{this, "ShowDetailCommand"};
    };

    ObservableList<ItemViewModel> ItemList{this, "ItemList"};

private:
    void OnFirstActivated() override;
    void OnDBList(const DBListEvent& event);

    MessageHandler<DBListEvent> list_{this, &DailyActivityViewModel::OnDBList};
    SignalHandler<> shown_{this, [] { NetworkFactory::Send(request::ActivityList{}); }};
    SignalHandler<> hidden_{this, [] {}};
};

/// What one activity of the earlier list is.
class ActivityDetailViewModel final : public Singleton<ActivityDetailViewModel> {
public:
    Property<std::string> ActivityName{this, "ActivityName"};
    Property<std::string> ActivityDesc{this, "ActivityDesc"};
    Property<std::string> Sprite{this, "Sprite"};
    /// The view that it shows, set by the scene that holds it.
    Handle<UiView> View;

    void ShowActivityDetail(uint8_t activity_id);

private:
    void OnFirstActivated() override { BindingHelper::AddSource("ActivityDetailViewModel", *this); }
};

}  // namespace vesk
