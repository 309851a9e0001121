/*
 * Shows the mailbox as the server describes it: a list of mails, the open one with its text and
 * items, and the counts. Each mail lives as an Entry in ViewModelList, and a row is only its
 * display and may not exist, so changes go to the entry first and then to the row, through Change.
 * A click shows what the entry holds and asks for the rest, which the read push fills in. Taking
 * and deleting change nothing here until the server's push confirms them.
 */
#include "client/screens/social/mail.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/notices/toast.h"
#include "client/world/hud/hud.h"
#include "engine/platform/platform.h"
#include "foundation/text/parse.h"
#include "foundation/text/rich_text.h"
#include "shared/protocol/messages/battle.h"

namespace vesk {
namespace {

constexpr auto kTimeFormat = "yyyy-MM-dd HH:mm";

/// What a row shows of its mail.
void Show(const 视图_邮件::Entry& mail, 视图_邮件::ItemViewModel& row) {
    // The id and Selected are left to ShowMail, so that Change can redraw a row without touching
    // the choice.
    row.Title = mail.title;
    row.Content = mail.content;
    row.CreatedAt = mail.created_at;
    row.CreatedAtText = mail.created_at.ToString(kTimeFormat);
    row.IsRead = mail.read;
    row.IsReceived = mail.received;
    row.Tag = mail.read ? "已读" : "未读";
}

}  // namespace

视图_邮件::PropItemViewModel::PropItemViewModel(MetaRow<PropObject> meta, int32_t amount, bool received)
    : vesk::PropItemViewModel(std::move(meta), amount) {
    // Bound before the first value is set, so the corner follows that value as well as the later
    // change when the items are taken.
    IsReceived.Bind(this, [this](bool now) { Corner = now ? "已领" : ""; });
    IsReceived = received;
}

void 视图_邮件::OnStart() {
    ReceiveCommand = [this] { OnClickReceiveCommand(); };
    DeleteCommand = [this] { OnClickDeleteCommand(); };
    ReceiveAllCommand = [this] { OnClickReceiveAllCommand(); };
    DeleteUnreadCommand = [this] { OnClickDeleteUnreadCommand(); };
}

void 视图_邮件::OnShowStart() {
    NetworkFactory::Send(request::邮件_邮件列表{});
    ShowQqGroup = 视图_HUD::Instance && *视图_HUD::Instance->PlayerLevel >= kQqGroupLevel;
}

std::shared_ptr<视图_邮件::ItemViewModel> 视图_邮件::MakeRow(const Entry& mail) {
    auto row = std::make_shared<ItemViewModel>(mail.id);
    ShowMail(*row, mail);
    // The id is read from the row at the click, not stored when the row is made, since ShowMail
    // can give the row another mail's id.
    row->ClickCommand = [this, &row = *row] { OnClickItem(row.Id); };
    return row;
}

void 视图_邮件::ShowMail(ItemViewModel& row, const Entry& mail) const {
    row.Id = mail.id;
    Show(mail, row);
    // With nothing chosen, selected_ is empty and equals no id, so the row shows as not selected.
    row.Selected = selected_ == mail.id;
}

std::optional<size_t> 视图_邮件::Find(const ObjectId& id) const {
    return ViewModelList.FindEntry([&](const Entry& mail) { return mail.id == id; });
}

void 视图_邮件::Change(size_t index, const std::function<void(Entry&)>& change) {
    ViewModelList.Update(index, [&](Entry& mail, ItemViewModel* row) {
        change(mail);
        // A mail without a row changes in its entry alone; a row made later is filled from that
        // entry.
        if (row) Show(mail, *row);
    });
}

void 视图_邮件::邮件_邮件列表(const push::邮件_邮件列表& push) {
    ShowDetail = false;
    std::vector<Entry> mails;
    mails.reserve(push.Mails.size());
    for (const MailEntity& mail : push.Mails) {
        // The list brings no text, so the content starts empty until the mail is read.
        mails.push_back(
            {mail.Id, ShownText(mail.Title, kLongestShownName), "", mail.CreatedAt, mail.IsRead, mail.IsReceived});
    }
    ViewModelList.Assign(std::move(mails));
    // Both totals are the server's own numbers, not counts of the entries.
    TotalAmount = StepCount(push.Total, 0);
    UnreadAmount = StepCount(push.Unread, 0);
}

void 视图_邮件::邮件_添加邮件(const push::邮件_添加邮件& push) {
    if (ViewModelList.size() >= kMostMails) {
        LogWarning("more than {0} mails: {1} is left out", kMostMails, push.Id);
        // Returns before the counts are stepped, so a mail left out raises neither.
        return;
    }
    ViewModelList.Append({push.Id, ShownText(push.Title, kLongestShownName), "", push.CreatedAt, false, false});
    TotalAmount = StepCount(*TotalAmount, 1);
    UnreadAmount = StepCount(*UnreadAmount, 1);
}

void 视图_邮件::OnClickItem(const ObjectId& id) {
    const std::optional<size_t> index = Find(id);
    if (!index) return;
    selected_ = id;
    // Reaches only rows that exist. Others take their mark from selected_ in ShowMail, which is
    // why it is set first.
    ViewModelList.ForEachMade([&](size_t, ItemViewModel& row) { row.Selected = row.Id == id; });
    const Entry& mail = ViewModelList.Entries()[*index];
    Title = mail.title;
    // Empty at the first opening, until the answer to the request below brings the text; the entry
    // then keeps it for the next click.
    Content = mail.content;
    IsRead = mail.read;
    ShowReceived(mail.received);
    CreatedAt = mail.created_at;
    CreatedAtText = mail.created_at.ToString(kTimeFormat);
    ShowDetail = true;
    NetworkFactory::Send(request::邮件_读取邮件{.Id = id});
}

void 视图_邮件::邮件_读取邮件(const push::邮件_读取邮件& push) {
    LogDebug("读取邮件 {0}", push.Id);
    battle_id_ = push.BattleId;
    HasBattle = !battle_id_.IsEmpty();
    if (const auto index = Find(push.Id)) {
        Change(*index, [&](Entry& mail) {
            // Each click asks again, so this push can come repeatedly for one mail. Only the first
            // turns it to read and lowers the unread count.
            if (!mail.read) {
                mail.read = true;
                UnreadAmount = StepCount(*UnreadAmount, -1);
            }
            mail.content = ShownText(push.Content);
            Content = mail.content;
        });
    }
    HasProp = false;
    PropList.Rebuild([&] {
        PropList.Clear();
        ShowReceived(push.IsReceived);
        for (const IntIntItem& item : push.Props) {
            LogDebug("------ AddPropItem = {0}", item.Id);
            const auto meta = MetaTable<PropObject>::ById(item.Id);
            // Items that the tables do not know are skipped; if none is known, HasProp stays false
            // and nothing can be taken.
            if (!meta) continue;
            PropList.Emplace(meta, item.V, push.IsReceived);
            LogDebug("------ meta.Icon = {0}", meta->Icon);
        }
    });
    HasProp = !PropList.empty();
    // ShowReceived ran above while HasProp was still false, so this has to be worked out again now
    // that the items are known.
    CanReceive = HasProp && !IsReceived;
}

void 视图_邮件::邮件_领取道具(const push::邮件_领取道具& push) {
    LogDebug("成功领取道具");
    const auto index = Find(push.Id);
    if (!index) return;
    Change(*index, [](Entry& mail) { mail.received = true; });
    // The open mail shows at once that its items are taken.
    if (selected_ == push.Id) {
        ShowReceived(true);
        for (const auto& item : PropList) item->IsReceived = true;
    }
}

void 视图_邮件::邮件_删除邮件(const push::邮件_删除邮件& push) {
    LogDebug("成功邮件_删除邮件");
    const auto index = Find(push.Id);
    if (!index) return;
    // Read before the removal, after which the index no longer stands for this mail.
    const bool read = ViewModelList.Entries()[*index].read;
    ViewModelList.RemoveAt(*index);
    if (selected_ == push.Id) selected_.reset();
    ShowDetail = false;
    TotalAmount = StepCount(*TotalAmount, -1);
    // An unread mail leaves the unread count too.
    if (!read) UnreadAmount = StepCount(*UnreadAmount, -1);
}

void 视图_邮件::OnClickReceiveCommand() {
    if (!selected_) return;
    LogDebug("发送 邮件_领取道具 {0}", *selected_);
    NetworkFactory::Send(request::邮件_领取道具{.Id = *selected_});
}

void 视图_邮件::OnClickDeleteCommand() {
    if (!selected_) return;
    LogDebug("发送 邮件_删除邮件 {0}", *selected_);
    NetworkFactory::Send(request::邮件_删除邮件{.Id = *selected_});
}

void 视图_邮件::WatchReplay() {
    // The id comes with the last mail read and is empty for one without a battle.
    if (battle_id_.IsEmpty()) return;
    NetworkFactory::Send(request::战斗_战斗录像{.Id = battle_id_});
    GraphNodeLoader::LoadNode(FriendsPages::kGraph, "default");
}

void 视图_邮件::CopyContent() {
    // The content is rich text, so its markup is taken out before it reaches the clipboard.
    Platform::Get().device.SetClipboard(RichTextToPlain(*Content));
    视图_冒泡消息::ShowMessage("复制成功");
}

void 视图_邮件::ShowReceived(bool received) {
    IsReceived = received;
    // Depends on HasProp as it is now; whoever changes HasProp later must set CanReceive again.
    CanReceive = HasProp && !received;
    ReceiveText = received ? "已领取" : "领取附件";
}

}  // namespace vesk
