#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// The help centre: categories, the titles of one, and the text of one title.
class 视图_帮助中心 final : public BaseViewModel<视图_帮助中心> {
public:
    struct CategoryItem {
        int16_t Id = 0;
        std::string Category1;  ///< the category
        std::string Category2;  ///< the title
    };
    struct CategoryViewModel : Bindable {
        Property<std::string> Category{this, "Category"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    struct TitleViewModel : Bindable {
        CategoryItem Meta;
        Property<std::string> Title{this, "Title"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };

    ObservableList<CategoryViewModel> CategoryList{this, "CategoryList"};
    ObservableList<TitleViewModel> TitleList{this, "TitleList"};
    Property<std::string> Content{this, "Content"};
    /// The selected title, for the head of the text.
    Property<std::string> Title{this, "Title"};

    /// Opens at a row of the help table, if the server's list has its category and title.
    static void Show(int32_t id);

private:
    void OnStart() override;
    void On帮助中心_获取分类(const push::帮助中心_获取分类& push);
    void On帮助中心_获取内容(const push::帮助中心_获取内容& push) { Content = push.Content; }
    void OnClickCategory(const CategoryViewModel& category);
    void OnClickTitle(const TitleViewModel& title);
    std::shared_ptr<CategoryViewModel> FindCategory(const std::string& name) const;

    std::vector<CategoryItem> category_item_list_;
    PushHandler titles_{this, &视图_帮助中心::On帮助中心_获取分类};
    PushHandler text_{this, &视图_帮助中心::On帮助中心_获取内容};
};

}  // namespace vesk
