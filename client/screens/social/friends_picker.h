#pragma once

#include "client/screens/social/friends_pages.h"
#include "client/ui/screen.h"
#include "shared/meta/tables.h"
#include "shared/protocol/messages/friends.h"

namespace vesk {

/// What the lists of suggested, found and asking players share: their rows and the choice of one. A choice counts
/// only while it is shown: a new list forgets it, and nothing is sent without one.
class FriendPicker : public ScreenBase {
public:
    struct ItemViewModel : Bindable {
        explicit ItemViewModel(ObjectId id) : Id(id) {}

        const ObjectId Id;
        MetaRow<CharacterObject> Meta;
        Property<std::string> Name{this, "Name"};
        /// The name as rich text, for the list.
        Property<std::string> Title{this, "Title"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> ModelName{this, "ModelName"};
        Property<int32_t> Level{this, "Level"};
        Property<std::string> LevelText{this, "LevelText"};
        Property<int32_t> Stage{this, "Stage"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };

    /// As many rows as a pushed list of players holds; requests that come one by one stop there too.
    static constexpr size_t kMostRows = FriendPlayers::kMost;
    static_assert(FriendCandidates::kMost == kMostRows);

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    ObjectId selectedId;
    Property<std::string> SelectedName{this, "SelectedName"};
    Property<std::string> SelectedSprite{this, "SelectedSprite"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<bool> HasSelectedItem{this, "HasSelectedItem"};

protected:
    /// A row for a player of this class, or none when the list is full.
    std::shared_ptr<ItemViewModel> Append(ObjectId id, uint8_t character_id, const std::string& name, int32_t level);
    /// Forgets the choice, for a new list or a handled request.
    void Unselect();
    virtual void OnClickItem(ItemViewModel& row);
};

/// The twins that list players to ask: suggested by the server, or found for a typed text.
struct FriendsSuggested {
    static constexpr const char* kCountLog = "共推荐了 {0} 个玩家";
};
struct FriendsFound {
    static constexpr const char* kCountLog = "共搜索到了 {0} 个玩家";
};

template <class Kind>
class PlayersToAsk : public FriendPicker {
public:
    Action 申请添加好友{this, "申请添加好友", &PlayersToAsk::Apply};

protected:
    void Fill(const std::vector<FriendPlayerRow>& players);

private:
    void Apply();
};

/// The players that the server suggests.
class 视图_好友_推荐 final : public BaseViewModel<视图_好友_推荐, PlayersToAsk<FriendsSuggested>> {
public:
    FriendsPages Pages{*this, "推荐好友"};

private:
    void OnShowStart() override { NetworkFactory::Send(request::好友_推荐{}); }
    void 好友_推荐(const push::好友_推荐& push) { Fill(push.Players); }

    PushHandler list_{this, &视图_好友_推荐::好友_推荐};
};

/// The players that the server finds for a name or a number.
class 视图_好友_搜索玩家 final : public BaseViewModel<视图_好友_搜索玩家, PlayersToAsk<FriendsFound>> {
public:
    FriendsPages Pages{*this, "搜索玩家"};
    Property<std::string> searchString{this, "searchString"};
    /// The text goes as typed, also when empty: the server decides what it finds.
    Action 搜索{this, "搜索", [this] { NetworkFactory::Send(request::好友_搜索玩家{.Text = searchString}); }};

private:
    void 搜索玩家结果(const push::好友_搜索玩家& push) { Fill(push.Players); }

    PushHandler list_{this, &视图_好友_搜索玩家::搜索玩家结果};
};

/// The players who asked to be friends, to accept or refuse.
class 视图_好友_申请列表 final : public BaseViewModel<视图_好友_申请列表, FriendPicker> {
public:
    FriendsPages Pages{*this, "好友申请"};
    Property<int32_t> TotalCount{this, "TotalCount"};
    Action 同意{this, "同意", [this] { Decide(FriendRequestDecision::同意); }};
    Action 拒绝{this, "拒绝", [this] { Decide(FriendRequestDecision::拒绝); }};
    Action 全部添加{this, "全部添加", &视图_好友_申请列表::NotOffered};
    Action 全部忽略{this, "全部忽略", &视图_好友_申请列表::NotOffered};

private:
    void OnShowStart() override { NetworkFactory::Send(request::好友_申请列表{}); }
    void OnClickItem(ItemViewModel& row) override;

    void 好友_申请列表(const push::好友_申请列表& push);
    void 好友_新申请通知(const push::好友_新申请通知& push);
    void 好友_处理好友申请(const push::好友_处理好友申请& push);
    void AddRequest(const FriendCandidateEntity& entry);
    void Decide(FriendRequestDecision decision);
    /// The friends' dot for requests follows whether any is left.
    void TellFriends();
    void NotOffered();

    PushHandler list_{this, &视图_好友_申请列表::好友_申请列表};
    PushHandler new_{this, &视图_好友_申请列表::好友_新申请通知};
    PushHandler handled_{this, &视图_好友_申请列表::好友_处理好友申请};
};

/// Asks one player to be a friend. Nothing of ours opens it.
class 视图_好友_添加好友 final : public BaseViewModel<视图_好友_添加好友> {
public:
    Property<ObjectId> PlayerId{this, "PlayerId"};
    Property<std::string> PlayerName{this, "PlayerName"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<int32_t> Stage{this, "Stage"};
    Property<int32_t> Level{this, "Level"};
    Action Add{this, "Add", &视图_好友_添加好友::OnAdd};

    static void Show(ObjectId player_id, uint8_t character_id, const std::string& player_name, uint8_t stage,
                     uint8_t level);

private:
    std::string SourceName() const override { return "FriendAddViewModel"; }
    void OnAdd();
};

}  // namespace vesk
