/*
 * Lets the player browse help by category and title. The server sends one flat list of titles; it
 * is kept in category_item_list_, the categories are drawn from it, and a chosen category picks
 * out its titles. Choosing runs downward: a category selects its first title, and a title asks the
 * server for its content. Show takes the same steps for a help id from the game's own table.
 */
#include "client/startup/system/help.h"

#include "client/ui/controls/small_components.h"
#include "engine/core/messages.h"
#include "shared/meta/rows/texts.h"

namespace vesk {

void 视图_帮助中心::Show(int32_t id) {
    const MetaRow<HelpItemObject> item = MetaTable<HelpItemObject>::ById(id);
    const auto category = item && Instance ? Instance->FindCategory(item->Category) : nullptr;
    if (!category) return;
    // Fills TitleList for the category, so it must come before the title is looked up; on the way
    // it also requests the first title's content.
    Instance->OnClickCategory(*category);
    const auto title = Instance->TitleList.Find([&](const TitleViewModel& row) { return row.Title == item->Title; });
    if (!title) return;
    Instance->OnClickTitle(*title);
    Instance->View->Show();
}

void 视图_帮助中心::OnStart() {
    Messages::Listen<ShowHelpMessage>(this, [](const auto& message) { Show(message.id); });
    NetworkFactory::Send(request::帮助中心_获取分类{});
}

void 视图_帮助中心::On帮助中心_获取分类(const push::帮助中心_获取分类& push) {
    category_item_list_.clear();
    for (const HelpTitleRow& row : push.Titles) category_item_list_.push_back({row.Id, row.Category, row.Title});
    LogDebug("获取到了{0}条帮助", category_item_list_.size());

    CategoryList.Rebuild([this] {
        for (const CategoryItem& item : category_item_list_) {
            // Looks among the rows made so far, so titles in categories A, A, B give two rows, in
            // order of first appearance.
            if (FindCategory(item.Category1)) continue;
            CategoryViewModel& category = *CategoryList.Emplace();
            category.Category = item.Category1;
            category.ClickCommand = [this, &category] { OnClickCategory(category); };
        }
    });
    if (!CategoryList.empty()) return OnClickCategory(*CategoryList[0]);
    TitleList.Clear();
    Title = Content = "";
}

void 视图_帮助中心::OnClickCategory(const CategoryViewModel& category) {
    // Rows are compared by address, so the argument must be a row of CategoryList itself. That
    // list must not be rebuilt here, as the command that leads here belongs to one of its rows.
    for (const auto& row : CategoryList) row->Selected = row.get() == &category;
    TitleList.Rebuild([&] {
        for (const CategoryItem& item : category_item_list_) {
            if (category.Category != item.Category1) continue;
            TitleViewModel& title = *TitleList.Emplace();
            title.Meta = item;
            title.Title = item.Category2;
            title.ClickCommand = [this, &title] { OnClickTitle(title); };
        }
    });
    if (!TitleList.empty()) OnClickTitle(*TitleList[0]);
}

void 视图_帮助中心::OnClickTitle(const TitleViewModel& title) {
    for (const auto& row : TitleList) row->Selected = row.get() == &title;
    Title = title.Title;
    NetworkFactory::Send(request::帮助中心_获取内容{.Id = title.Meta.Id});
}

std::shared_ptr<视图_帮助中心::CategoryViewModel> 视图_帮助中心::FindCategory(const std::string& name) const {
    return CategoryList.Find([&](const CategoryViewModel& row) { return row.Category == name; });
}

}  // namespace vesk
