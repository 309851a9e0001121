#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/web_records.h"

namespace vesk {

/// The server list: the game servers by category, with the account's characters. The choice goes to
/// `GameManager::SelectedServer`.
class 视图_服务器列表 final : public BaseViewModel<视图_服务器列表> {
public:
    struct CategoryViewModel : Bindable {
        uint8_t Order = 0;
        Property<std::string> CategoryName{this, "CategoryName"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };

    struct ItemViewModel : Bindable {
        std::shared_ptr<const vesk::ServerObject> ServerObject;
        /// The account's first character there.
        std::shared_ptr<const GamePlayerObject> PlayerObject;
        Property<int32_t> ServerId{this, "ServerId"};
        Property<std::string> ServerName{this, "ServerName"};
        Property<std::string> ServerUrl{this, "ServerUrl"};
        Property<bool> Recommended{this, "Recommended"};
        Property<bool> Selected{this, "Selected"};
        Property<bool> HasPlayer{this, "HasPlayer"};
        Property<std::string> PlayerName{this, "PlayerName"};
        Property<int32_t> Level{this, "Level"};
        Command ClickCommand{this, "ClickCommand"};
    };

    /// As the web service last gave them.
    static inline Static<std::vector<std::shared_ptr<const ServerObject>>> ServersList;

    ObservableList<CategoryViewModel> CategoryModelList{this, "CategoryModelList"};
    /// The servers of the open category.
    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Action Refresh{this, "Refresh", [this] { StartRoutine(LoadServers()); }};

    /// Fetches the servers and chooses the newest; then the account's characters, and the server played on last.
    Routine LoadServers();
    bool IsLoading() const { return loads_.use_count() > 1; }

private:
    void OnStart() override;
    void OnShowStart() override;

    void TakeServers();
    Routine LoadMyPlayers();
    void AddCategory(const std::string& name, uint8_t order);
    void AddServer(const std::shared_ptr<const ServerObject>& server);
    void HideAdminServers();
    std::vector<std::shared_ptr<const ServerObject>> ServersOf(const std::string& category) const;
    void OnClickCategory(std::string name);
    void OnClickServer(const ItemViewModel& item);

    std::vector<std::shared_ptr<const GamePlayerObject>> players;
    /// The name of the category that was opened last.
    std::optional<std::string> selected_category_;
    /// Each load under way holds a copy, however it ends.
    std::shared_ptr<int> loads_ = std::make_shared<int>();
};

}  // namespace vesk
