/*
 * Keeps the friend rows and their private chats in step with what the server pushes, and sends the
 * player's choices and messages out as requests. Most pushes look a row up by its id, some create
 * it, and then write into its bindable properties. The chat panel follows whichever row Choose was
 * given last; OnStart gives it the placeholder, so that later code can use SelectedViewModel
 * without a null check. A change to an unread flag must be followed by EvaluateHasNew, which works
 * the dot out from the rows and the pending requests.
 */
#include "client/screens/social/friends.h"

#include "client/net/game_manager.h"
#include "client/screens/social/class_portrait.h"
#include "client/ui/notices/toast.h"
#include "client/world/hud/hud.h"
#include "foundation/text/rich_text.h"

namespace vesk {
namespace {

using enum FriendChatHistoryType;

std::string OwnPortrait() {
    const auto& own = *GameManager::CharacterMeta;
    return own && own->ModelMeta ? own->ModelMeta->IconPrefab : "";
}

}  // namespace

// The name and the face are copied when the line is made. If the friend's entry changes later,
// Show has to rewrite them in the friend's lines.
视图_好友::ChatItemViewModel::ChatItemViewModel(const ItemViewModel& friend_row, const FriendChatHistoryEntity& line) {
    HistoryType = line.FriendChatHistoryType;
    Content = ShownText(line.Message);
    CreatedAt = line.CreatedAt;
    CreatedAtText = line.CreatedAt.ToString("MM-dd HH:mm");
    FromMe = line.FriendChatHistoryType == 发送方;
    Name = FromMe ? ShownText(*HeroIdentity::HeroName, kLongestShownName) : *friend_row.Name;
    Sprite = FromMe ? OwnPortrait() : *friend_row.Sprite;
}

void 视图_好友::OnStart() {
    Choose(placeholder_);
}

void 视图_好友::OnShowStart() {
    NetworkFactory::Send(request::好友_好友列表{});
    // The chosen chat is in view again, so what came while the screen was hidden counts as read.
    // Before a choice this touches only the placeholder, which is not in the list.
    SelectedViewModel->HasUnread = false;
    EvaluateHasNew();
    StartRoutine(ScrollDown());
}

void 视图_好友::SetHasNewCandidate(bool has) {
    HasNewCandidate = has;
    EvaluateHasNew();
}

std::shared_ptr<视图_好友::ItemViewModel> 视图_好友::Find(const ObjectId& id) const {
    return ViewModelList.Find([&](const ItemViewModel& row) { return row.Id == id; });
}

std::shared_ptr<视图_好友::ItemViewModel> 视图_好友::FindOrCreate(const ObjectId& id) {
    if (auto found = Find(id)) return found;
    // The limit stops new ids only: with 500 rows a listed friend is still found above, while an
    // unknown one gets null, which callers must check.
    if (ViewModelList.size() >= kMostFriends) {
        LogWarning("more than {0} friends: {1} is left out", kMostFriends, id);
        return nullptr;
    }
    return Create(id);
}

std::shared_ptr<视图_好友::ItemViewModel> 视图_好友::Create(const ObjectId& id) {
    auto row = ViewModelList.Emplace(id);
    // The capture refers to the row itself, not to the local pointer, which ends with this
    // function. A shared pointer held in the row's own command would keep the row alive for good.
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
    row->GetMenuCommand = [&row = *row] { NetworkFactory::Send(request::好友_菜单{.FriendId = row.Id}); };
    return row;
}

void 视图_好友::Apply(const FriendRow& entry) {
    const auto row = FindOrCreate(entry.FriendId);
    if (row && !Show(*row, entry)) LogWarning("no class {0} for friend {1}", entry.CharacterId, entry.FriendId);
}

// The row is filled even when its class is unknown; the result only lets the caller log that.
bool 视图_好友::Show(ItemViewModel& row, const FriendRow& entry) {
    row.Meta = MetaTable<CharacterObject>::ById(entry.CharacterId);
    row.Level = entry.Level;
    row.LevelText = Format("{0}级", entry.Level);
    row.Sprite = ClassPortrait(entry.CharacterId).value_or("");
    row.Name = ShownText(entry.Name, kLongestShownName);
    row.Title = Literal(*row.Name);
    row.OnlineStatus = entry.IsOnline;
    row.IsOnline = entry.IsOnline == PlayerOnlineStatus::在线;
    // Lines that came before the entry, from a friend yet unnamed, take the name and the face now.
    for (const auto& line : row.ChatList) {
        if (line->FromMe) continue;
        line->Name = *row.Name;
        line->Sprite = *row.Sprite;
    }
    return static_cast<bool>(row.Meta);
}

void 视图_好友::Count() {
    // Counted from the rows, not from the push: friends left out by the limit do not count, and a
    // row made for a message does.
    TotalFriends = static_cast<int32_t>(ViewModelList.size());
    OnlineFriends = static_cast<int32_t>(std::ranges::count_if(
        ViewModelList, [](const auto& row) { return *row->OnlineStatus == PlayerOnlineStatus::在线; }));
}

void 视图_好友::EvaluateHasNew() {
    // Worked out afresh instead of stepped up and down: reading one chat leaves the dot lit while
    // another row is unread or a request waits.
    HasNew = HasNewCandidate || std::ranges::any_of(ViewModelList, [](const auto& row) { return *row->HasUnread; });
}

void 视图_好友::AddLine(ItemViewModel& row, const FriendChatHistoryEntity& line) {
    LogDebug("收到了和{0}相关的消息", *row.Name);
    // The oldest line goes before the new one is added, so a chat stays within 200 lines.
    if (row.ChatList.size() >= kMostLines) row.ChatList.RemoveAt(0);
    row.ChatList.Emplace(row, line);
    StartRoutine(ScrollDown());
}

void 视图_好友::好友_好友列表(const push::好友_好友列表& push) {
    // The rows by friend, found in one walk rather than one a friend.
    std::unordered_map<ObjectId, std::shared_ptr<ItemViewModel>> rows;
    for (const auto& row : ViewModelList) rows.emplace(row->Id, row);
    size_t left_out = 0, unknown = 0;
    for (const FriendRow& entry : push.Friends) {
        // An unknown friend gets an empty slot here, and the reference lets the row created below
        // fill it. A friend named twice in one push thus still gets one row.
        std::shared_ptr<ItemViewModel>& row = rows[entry.FriendId];
        if (!row) {
            // A full list is told of once, not once a friend.
            if (ViewModelList.size() >= kMostFriends) {
                ++left_out;
                continue;
            }
            row = Create(entry.FriendId);
        }
        unknown += !Show(*row, entry);
    }
    if (left_out > 0) LogWarning("more than {0} friends: {1} of the list are left out", kMostFriends, left_out);
    if (unknown > 0) LogWarning("no class for {0} friends of the list", unknown);
    Count();
}

void 视图_好友::好友_聊天记录(const push::好友_聊天记录& push) {
    const auto row = Find(push.FriendId);
    if (!row) return;
    row->IsHistoryLoaded = true;
    row->ChatList.Rebuild([&] {
        // The history replaces lines that live messages added before it; a line held by both would
        // show twice otherwise.
        row->ChatList.Clear();
        // Keeps the last lines: of 230 the first 30 are skipped, of 150 none. Comparing first
        // keeps the unsigned subtraction from wrapping.
        const size_t skipped = push.Lines.size() > kMostLines ? push.Lines.size() - kMostLines : 0;
        for (size_t i = skipped; i < push.Lines.size(); ++i) row->ChatList.Emplace(*row, push.Lines[i]);
    });
    StartRoutine(ScrollDown());
}

void 视图_好友::好友_清空聊天记录(const push::好友_清空聊天记录& push) {
    if (const auto row = Find(push.FriendId)) row->ChatList.Clear();
    视图_冒泡消息::ShowMessage("清除成功");
}

void 视图_好友::好友_删除好友(const push::好友_删除好友& push) {
    const auto row = Find(push.FriendId);
    if (!row) return;
    // The local pointer keeps the row alive past its removal, for the comparison and the clearing
    // below.
    ViewModelList.Remove(*row);
    // No more lines go to a friend who is gone: the chat falls back to the placeholder.
    if (row == SelectedViewModel) {
        row->ChatList.Clear();
        Choose(placeholder_);
    }
    EvaluateHasNew();
}

void 视图_好友::好友_新消息通知(const push::好友_新消息通知& push) {
    const bool hidden = !IsVisible();
    LogDebug("收到了新消息 {0}", hidden);
    const auto row = FindOrCreate(push.FriendId);
    if (!row) return;
    EvaluateHasNew();
    AddLine(*row, push.Line);
    // A line counts as read only if its chat is chosen and the screen is visible. One for the
    // chosen friend that comes while hidden stays unread until OnShowStart.
    if (row != SelectedViewModel || hidden) {
        row->HasUnread = true;
        EvaluateHasNew();
    }
}

// Unlike a message, a status creates no row: an unknown id is only logged.
void 视图_好友::On好友_上线(const push::好友_上线& push) {
    LogDebug("收到了好友上线的消息 {0},{1}", push.FriendId, push.Status);
    if (const auto row = Find(push.FriendId)) {
        LogDebug("收到了好友上线的消息A {0},{1}", push.FriendId, push.Status);
        row->OnlineStatus = push.Status;
        row->IsOnline = push.Status == PlayerOnlineStatus::在线;
    } else {
        LogDebug("收到了好友上线的消息B {0},{1}", push.FriendId, push.Status);
    }
}

void 视图_好友::Alert_新邮件(const push::Alert_新邮件&) {
    LogDebug("收到了新邮件");
    MailAlert = true;
}

// Moves the pointer, HasChosen and the panel's source together. The row must not be null; an empty
// id, as the placeholder has, stands for no choice.
void 视图_好友::Choose(const std::shared_ptr<ItemViewModel>& row) {
    SelectedViewModel = row;
    HasChosen = !row->Id.IsEmpty();
    BindingHelper::AddSource(kActiveChat, *row);
}

void 视图_好友::OnClickItem(const ItemViewModel& clicked) {
    const auto row = Find(clicked.Id);
    if (!row) return;
    for (const auto& each : ViewModelList) each->Selected = false;
    row->Selected = true;
    row->HasUnread = false;
    EvaluateHasNew();
    Choose(row);
    // The flag is set when the history arrives, so a later click does not ask again, while a click
    // before the answer does.
    if (!row->IsHistoryLoaded) NetworkFactory::Send(request::好友_聊天记录{.FriendId = row->Id});
    StartRoutine(ScrollDown());
}

void 视图_好友::Send() {
    if (inputField->empty()) return 视图_冒泡消息::ShowMessage("不能发送空消息");
    if (SelectedViewModel->Id.IsEmpty()) return 视图_冒泡消息::ShowMessage("请选择聊天对象");
    NetworkFactory::Send(request::好友_发送消息{.FriendId = SelectedViewModel->Id, .Text = inputField});
    inputField = "";
}

void 视图_好友::Clear() {
    NetworkFactory::Send(request::好友_清空聊天记录{.FriendId = SelectedViewModel->Id});
}

void 视图_好友::OnClickAlert() {
    LogDebug("OnClickAlert mail");
    MailAlert = false;
}

Routine 视图_好友::ScrollDown() {
    // Waits for the end of the frame, so that lines added during it are part of what is scrolled.
    co_await EndOfFrame();
    scrollRect.ScrollTo(0);
}

void 视图_玩家交流::OnShowStart() {
    // Checked at each showing, so a level gained meanwhile counts from the next one. Level 31
    // shows the group, level 30 or a HUD that is not there hides it.
    ShowQQ = 视图_HUD::Instance && *视图_HUD::Instance->PlayerLevel >= kLowestLevel;
}

}  // namespace vesk
