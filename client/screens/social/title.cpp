/*
 * Lists the player's titles, shows the chosen one's description, and asks the server to wear it or
 * take it off. A click selects a row and requests its description; the worn marks change only when
 * a push arrives, not on the button press.
 */
#include "client/screens/social/title.h"

#include "foundation/text/rich_text.h"

namespace vesk {

void 视图_称谓::OnStart() {
    ViewModelList.Clear();
    UpCommand = [this] { OnClickUp(); };
    DownCommand = [this] { OnClickDown(); };
}

void 视图_称谓::角色_称谓列表(const push::角色_称谓列表& push) {
    ViewModelList.Rebuild([&] {
        for (const TitleRow& title : push.Titles) {
            const Row row = ViewModelList.Emplace();
            row->Id = title.Id;
            row->Title = ShownText(title.Name, kLongestShownName);
            row->Active = title.Worn;
            row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
        }
    });
}

void 视图_称谓::OnClickItem(TitleItemViewModel& row) {
    for (const Row& each : ViewModelList) each->Selected = false;
    // Finds the shared pointer that owns this row, by address. Holding it keeps the row's id
    // readable for the buttons even after the list is rebuilt.
    selected_vm_ = ViewModelList.Find([&](const TitleItemViewModel& each) { return &each == &row; });
    row.Selected = true;
    HasSelected = true;
    // Shows the description kept from an earlier answer, or nothing on the first click until
    // 角色_称谓详情 fills it.
    Content = *row.Content;
    IsTitleActive = *row.Active;
    NetworkFactory::Send(request::角色_称谓详情{.Id = row.Id});
}

void 视图_称谓::OnClickUp() {
    if (selected_vm_) NetworkFactory::Send(request::角色_装备称谓{.Id = selected_vm_->Id});
}

void 视图_称谓::OnClickDown() {
    if (selected_vm_) NetworkFactory::Send(request::角色_卸下称谓{.Id = selected_vm_->Id});
}

视图_称谓::Row 视图_称谓::RowOf(const ObjectId& id) const {
    return ViewModelList.Find([&](const TitleItemViewModel& row) { return row.Id == id; });
}

void 视图_称谓::角色_称谓详情(const push::角色_称谓详情& push) {
    const Row row = RowOf(push.Id);
    if (!row) return;
    row->Content = ShownText(push.Description);
    Content = *row->Content;
}

void 视图_称谓::角色_装备称谓(const push::角色_装备称谓& push) {
    // Every mark is cleared first, so one title at most is worn, and none if the id is not in the
    // list.
    for (const Row& each : ViewModelList) each->Active = false;
    IsTitleActive = false;
    const Row row = RowOf(push.Id);
    if (!row) return;
    row->Active = true;
    IsTitleActive = true;
}

void 视图_称谓::角色_卸下称谓(const push::角色_卸下称谓& push) {
    const Row row = RowOf(push.Id);
    if (!row) return;
    row->Active = false;
    IsTitleActive = false;
}

}  // namespace vesk
