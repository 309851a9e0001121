/*
 * Fills lists of players from server pushes, lets one row be chosen, and sends a request for the
 * chosen player. Append and OnClickItem serve the suggested, found and asking lists alike; a new
 * list is cleared, unselected and refilled inside one rebuild. HasSelectedItem guards what is
 * sent, so it has to change together with selectedId. The list of requests also tells the friends
 * screen whether any are left, and a separate dialog asks a single player.
 */
#include "client/screens/social/friends_picker.h"

#include "client/net/game_manager.h"
#include "client/screens/social/class_portrait.h"
#include "client/screens/social/friends.h"
#include "client/ui/notices/toast.h"
#include "foundation/text/rich_text.h"
#include "shared/protocol/messages/player_menu.h"

namespace vesk {

std::shared_ptr<FriendPicker::ItemViewModel> FriendPicker::Append(ObjectId id, uint8_t character_id,
                                                                  const std::string& name, int32_t level) {
    if (ViewModelList.size() >= kMostRows) {
        LogWarning("more than {0} players: {1} is left out", kMostRows, id);
        return nullptr;
    }
    const auto row = ViewModelList.Emplace(id);
    row->Meta = MetaTable<CharacterObject>::ById(character_id);
    // An unknown class is only logged and the row stays; null comes back for a full list alone.
    if (!row->Meta) LogWarning("no class {0} for player {1}", character_id, id);
    row->Name = ShownText(name, kLongestShownName);
    row->Title = Literal(*row->Name);
    row->Level = level;
    row->LevelText = Format("{0}级", level);
    row->Sprite = ClassPortrait(character_id).value_or("");
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
    return row;
}

void FriendPicker::Unselect() {
    HasSelectedItem = false;
    selectedId = ObjectId();
}

void FriendPicker::OnClickItem(ItemViewModel& row) {
    for (const auto& each : ViewModelList) each->Selected = false;
    row.Selected = true;
    selectedId = row.Id;
    SelectedName = *row.Name;
    SelectedSprite = *row.Sprite;
    ModelName = *row.ModelName;
    // Set last, so that whatever reacts to it finds the id, name and face of the new choice in
    // place.
    HasSelectedItem = true;
}

template <class Kind>
void PlayersToAsk<Kind>::Fill(const std::vector<FriendPlayerRow>& players) {
    ViewModelList.Rebuild([&] {
        ViewModelList.Clear();
        // The chosen row went with the clearing. Keeping its id would let Apply ask a player who
        // may no longer be listed.
        Unselect();
        for (const FriendPlayerRow& player : players) {
            const auto row = Append(player.Id, player.CharacterId, player.Name, player.Level);
            // Append leaves the model's name empty, so rows of the request list, which do not pass
            // here, have none.
            if (row && row->Meta && row->Meta->ModelMeta) row->ModelName = row->Meta->ModelMeta->Name;
        }
    });
    LogDebug(Kind::kCountLog, ViewModelList.size());
}

template <class Kind>
void PlayersToAsk<Kind>::Apply() {
    if (!HasSelectedItem) return;
    NetworkFactory::Send(request::好友_申请添加好友{.Id = selectedId});
}

// The template's bodies are in this source file, so each kind used elsewhere has to be
// instantiated here; a new kind needs its own line or it will not link.
template class PlayersToAsk<FriendsSuggested>;
template class PlayersToAsk<FriendsFound>;

void 视图_好友_申请列表::OnClickItem(ItemViewModel& row) {
    FriendPicker::OnClickItem(row);
    LogDebug("ModelName is {0}", *ModelName);
}

void 视图_好友_申请列表::好友_申请列表(const push::好友_申请列表& push) {
    ViewModelList.Rebuild([&] {
        ViewModelList.Clear();
        Unselect();
        TotalCount = static_cast<int32_t>(push.Requests.size());
        for (const FriendCandidateEntity& entry : push.Requests) AddRequest(entry);
    });
    // Taken from the rows at the end, since Append leaves out requests beyond the limit.
    TotalCount = static_cast<int32_t>(ViewModelList.size());
    LogDebug("收到了申请列表 {0}", *TotalCount);
    TellFriends();
}

void 视图_好友_申请列表::好友_新申请通知(const push::好友_新申请通知& push) {
    AddRequest(push);
    TellFriends();
}

void 视图_好友_申请列表::AddRequest(const FriendCandidateEntity& entry) {
    LogDebug("{0} 向您发出了好友申请", entry.Name);
    Append(entry.Id, entry.CharacterId, entry.Name, entry.Level);
}

void 视图_好友_申请列表::好友_处理好友申请(const push::好友_处理好友申请& push) {
    LogDebug("好友_处理好友申请 处理完毕");
    if (const auto row = ViewModelList.Find([&](const ItemViewModel& each) { return each.Id == push.RequestId; }))
        ViewModelList.Remove(*row);
    // From here Decide sends nothing until another row is clicked, so the handled request is not
    // answered twice.
    Unselect();
    TellFriends();
}

void 视图_好友_申请列表::Decide(FriendRequestDecision decision) {
    if (!HasSelectedItem) return;
    // The row stays until the server confirms; the push removes it.
    NetworkFactory::Send(request::好友_处理好友申请{.RequestId = selectedId, .Decision = decision});
}

void 视图_好友_申请列表::TellFriends() {
    if (视图_好友::Instance) 视图_好友::Instance->SetHasNewCandidate(!ViewModelList.empty());
}

void 视图_好友_申请列表::NotOffered() {
    视图_冒泡消息::ShowMessage("开发中");
}

void 视图_好友_添加好友::Show(ObjectId player_id, uint8_t character_id, const std::string& player_name, uint8_t stage,
                              uint8_t level) {
    // The lambda copies the arguments, the name included although it comes by reference, because
    // it may run after the caller's string is gone.
    GameManager::Run(WhenLoaded([=](视图_好友_添加好友& dialog) {
        dialog.PlayerName = ShownText(player_name, kLongestShownName);
        dialog.PlayerId = player_id;
        dialog.Stage = stage;
        dialog.Level = level;
        dialog.Sprite = ClassPortrait(character_id).value_or("");
        dialog.View->Show(/*instant=*/true);
    }));
}

void 视图_好友_添加好友::OnAdd() {
    NetworkFactory::Send(request::好友_申请添加好友{.Id = PlayerId});
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
