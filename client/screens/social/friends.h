#pragma once

#include "client/screens/social/friends_pages.h"
#include "client/ui/screen.h"
#include "shared/meta/tables.h"
#include "shared/protocol/messages/friends.h"

namespace vesk {

/// The friends: who they are and whether they are online, and a private chat with the one chosen. The server keeps
/// both; a line that the player sends shows when the server sends it back.
class 视图_好友 final : public BaseViewModel<视图_好友> {
public:
    struct ItemViewModel;

    /// One line of a private chat.
    struct ChatItemViewModel : Bindable {
        ChatItemViewModel(const ItemViewModel& friend_row, const FriendChatHistoryEntity& line);

        Property<FriendChatHistoryType> HistoryType{this, "HistoryType"};
        Property<std::string> Content{this, "Content"};
        Property<DateTime> CreatedAt{this, "CreatedAt"};
        Property<std::string> CreatedAtText{this, "CreatedAtText"};
        /// The friend's, or the player's own for a line that the player wrote.
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<bool> FromMe{this, "FromMe"};
    };

    struct ItemViewModel : Bindable {
        explicit ItemViewModel(ObjectId id) : Id(id) {}

        const ObjectId Id;
        MetaRow<CharacterObject> Meta;
        bool IsHistoryLoaded = false;
        ObservableList<ChatItemViewModel> ChatList{this, "ChatList"};
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<PlayerOnlineStatus> OnlineStatus{this, "OnlineStatus"};
        /// Whether `OnlineStatus` is `在线`.
        Property<bool> IsOnline{this, "IsOnline"};
        Property<int32_t> Level{this, "Level"};
        Property<std::string> LevelText{this, "LevelText"};
        Property<bool> HasUnread{this, "HasUnread"};
        Property<bool> Selected{this, "Selected"};
        /// The name as rich text, for the list; a row made for a message before its friend's entry came has none.
        Property<std::string> Title{this, "Title", "陌生人"};
        Command ClickCommand{this, "ClickCommand"};
        Command GetMenuCommand{this, "GetMenuCommand"};
    };

    /// The source name that the chat panel binds to: the chosen friend's row, or the placeholder.
    static constexpr const char* kActiveChat = "ActiveChatViewModel";
    /// More friends, or more lines with one friend, than any player keeps.
    static constexpr size_t kMostFriends = 500, kMostLines = 200;

    FriendsPages Pages{*this, "好友"};
    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<int32_t> TotalFriends{this, "TotalFriends"};
    Property<int32_t> OnlineFriends{this, "OnlineFriends"};
    Property<bool> HasNew{this, "HasNew"};
    Property<bool> HasNewCandidate{this, "HasNewCandidate"};
    Property<bool> MailAlert{this, "MailAlert"};
    Action ClickAlertCommand{this, "ClickAlertCommand", &视图_好友::OnClickAlert};
    /// Whether a friend is chosen, for the chat panel's empty state.
    Property<bool> HasChosen{this, "HasChosen"};
    Property<std::string> inputField{this, "inputField"};
    ScrollArea scrollRect{this, "scrollRect"};
    std::shared_ptr<ItemViewModel> SelectedViewModel;

    Action 发送消息{this, "发送消息", &视图_好友::Send};
    /// Return in the input: the kit's field passes it on only when the input method is not composing.
    Action PressReturn{this, "PressReturn", [this] {
                           if (!inputField->empty()) Send();
                       }};
    Action ClearMessage{this, "ClearMessage", &视图_好友::Clear};

    /// A friend request came in; the dot stays lit until the list of requests is empty.
    void SetHasNewCandidate(bool has);

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnEnabled() override { LogDebug("---000 start"); }
    void OnDisabled() override { LogDebug("---000 end"); }

    void 好友_好友列表(const push::好友_好友列表& push);
    void 好友_聊天记录(const push::好友_聊天记录& push);
    void 好友_清空聊天记录(const push::好友_清空聊天记录& push);
    void 好友_删除好友(const push::好友_删除好友& push);
    void 好友_新消息通知(const push::好友_新消息通知& push);
    void 好友_新好友通知(const push::好友_新好友通知& push) { Apply(push); }
    void On好友_上线(const push::好友_上线& push);
    void Alert_新邮件(const push::Alert_新邮件&);

    std::shared_ptr<ItemViewModel> Find(const ObjectId& id) const;
    std::shared_ptr<ItemViewModel> FindOrCreate(const ObjectId& id);
    /// A row for a friend who has none yet.
    std::shared_ptr<ItemViewModel> Create(const ObjectId& id);
    void Apply(const FriendRow& entry);
    /// Whether the tables know the friend's class.
    bool Show(ItemViewModel& row, const FriendRow& entry);
    void Count();
    void EvaluateHasNew();
    void AddLine(ItemViewModel& row, const FriendChatHistoryEntity& line);
    void Choose(const std::shared_ptr<ItemViewModel>& row);
    void OnClickItem(const ItemViewModel& row);
    void Send();
    void Clear();
    void OnClickAlert();
    Routine ScrollDown();

    /// Stands for no friend, in the chat panel, until one is chosen and after the chosen one is deleted.
    const std::shared_ptr<ItemViewModel> placeholder_ = std::make_shared<ItemViewModel>(ObjectId());
    PushHandler list_{this, &视图_好友::好友_好友列表};
    PushHandler history_{this, &视图_好友::好友_聊天记录};
    PushHandler cleared_{this, &视图_好友::好友_清空聊天记录};
    PushHandler deleted_{this, &视图_好友::好友_删除好友};
    PushHandler message_{this, &视图_好友::好友_新消息通知};
    PushHandler new_friend_{this, &视图_好友::好友_新好友通知};
    PushHandler online_{this, &视图_好友::On好友_上线};
    PushHandler mail_{this, &视图_好友::Alert_新邮件, Via::Both};
};

/// Beside the social pages: the official players' group, from a level on. The friends page draws it.
class 视图_玩家交流 final : public BaseViewModel<视图_玩家交流> {
public:
    static constexpr int32_t kLowestLevel = 31;

    Property<bool> ShowQQ{this, "ShowQQ"};

private:
    void OnShowStart() override;
};

}  // namespace vesk
