#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/titles.h"

namespace vesk {

/// The titles that the player owns: the chosen one's description, and wearing or taking it off.
class 视图_称谓 final : public BaseViewModel<视图_称谓> {
public:
    struct TitleItemViewModel : Bindable {
        Property<ObjectId> Id{this, "Id"};
        Property<std::string> Title{this, "Title"};
        /// Empty until its description has come once.
        Property<std::string> Content{this, "Content"};
        Property<bool> Active{this, "Active"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    using Row = std::shared_ptr<TitleItemViewModel>;

    ObservableList<TitleItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<std::string> Content{this, "Content"};
    /// Whether the chosen title is worn, as the last answer to wearing or taking off said.
    Property<bool> IsTitleActive{this, "IsTitleActive"};
    /// A title is chosen, so the buttons have something to act on.
    Property<bool> HasSelected{this, "HasSelected"};
    Command UpCommand{this, "UpCommand"};
    Command DownCommand{this, "DownCommand"};

private:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(request::角色_称谓列表{}); }
    void OnClickItem(TitleItemViewModel& row);
    void OnClickUp();
    void OnClickDown();
    Row RowOf(const ObjectId& id) const;

    void 角色_称谓列表(const push::角色_称谓列表& push);
    void 角色_称谓详情(const push::角色_称谓详情& push);
    void 角色_装备称谓(const push::角色_装备称谓& push);
    void 角色_卸下称谓(const push::角色_卸下称谓& push);

    Row selected_vm_;
    PushHandler list_{this, &视图_称谓::角色_称谓列表};
    PushHandler detail_{this, &视图_称谓::角色_称谓详情};
    PushHandler worn_{this, &视图_称谓::角色_装备称谓};
    PushHandler taken_off_{this, &视图_称谓::角色_卸下称谓};
};

}  // namespace vesk
