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

void ShowState(视图_邮件::ItemViewModel& row) {
    row.Tag = row.IsRead ? "已读" : "未读";
}

}  // namespace

视图_邮件::PropItemViewModel::PropItemViewModel(MetaRow<PropObject> meta, int32_t amount, bool received)
    : vesk::PropItemViewModel(std::move(meta), amount) {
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

std::shared_ptr<视图_邮件::ItemViewModel> 视图_邮件::Append(ObjectId id, const std::string& title, DateTime created_at,
                                                            bool read, bool received) {
    if (ViewModelList.size() >= kMostMails) {
        LogWarning("more than {0} mails: {1} is left out", kMostMails, id);
        return nullptr;
    }
    const auto row = ViewModelList.Emplace(id);
    row->Title = ShownText(title, kLongestShownName);
    row->CreatedAt = created_at;
    row->CreatedAtText = created_at.ToString(kTimeFormat);
    row->IsRead = read;
    row->IsReceived = received;
    ShowState(*row);
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
    return row;
}

std::shared_ptr<视图_邮件::ItemViewModel> 视图_邮件::Find(const ObjectId& id) const {
    return ViewModelList.Find([&](const ItemViewModel& row) { return row.Id == id; });
}

void 视图_邮件::邮件_邮件列表(const push::邮件_邮件列表& push) {
    ShowDetail = false;
    ViewModelList.Refill(push.Mails, [&](const MailEntity& mail) {
        Append(mail.Id, mail.Title, mail.CreatedAt, mail.IsRead, mail.IsReceived);
    });
    TotalAmount = StepCount(push.Total, 0);
    UnreadAmount = StepCount(push.Unread, 0);
}

void 视图_邮件::邮件_添加邮件(const push::邮件_添加邮件& push) {
    if (!Append(push.Id, push.Title, push.CreatedAt, false, false)) return;
    TotalAmount = StepCount(*TotalAmount, 1);
    UnreadAmount = StepCount(*UnreadAmount, 1);
}

void 视图_邮件::OnClickItem(ItemViewModel& row) {
    for (const auto& each : ViewModelList) each->Selected = false;
    row.Selected = true;
    selected_vm_ = Find(row.Id);
    Title = *row.Title;
    Content = *row.Content;
    IsRead = *row.IsRead;
    ShowReceived(row.IsReceived);
    CreatedAt = *row.CreatedAt;
    CreatedAtText = *row.CreatedAtText;
    ShowDetail = true;
    NetworkFactory::Send(request::邮件_读取邮件{.Id = row.Id});
}

void 视图_邮件::邮件_读取邮件(const push::邮件_读取邮件& push) {
    LogDebug("读取邮件 {0}", push.Id);
    battle_id_ = push.BattleId;
    HasBattle = !battle_id_.IsEmpty();
    if (const auto row = Find(push.Id)) {
        if (!row->IsRead) {
            row->IsRead = true;
            UnreadAmount = StepCount(*UnreadAmount, -1);
        }
        row->Content = ShownText(push.Content);
        Content = *row->Content;
    }
    HasProp = false;
    PropList.Rebuild([&] {
        PropList.Clear();
        ShowReceived(push.IsReceived);
        for (const IntIntItem& item : push.Props) {
            LogDebug("------ AddPropItem = {0}", item.Id);
            const auto meta = MetaTable<PropObject>::ById(item.Id);
            if (!meta) continue;
            PropList.Emplace(meta, item.V, push.IsReceived);
            LogDebug("------ meta.Icon = {0}", meta->Icon);
        }
    });
    HasProp = !PropList.empty();
    CanReceive = HasProp && !IsReceived;
    if (const auto row = Find(push.Id)) ShowState(*row);
}

void 视图_邮件::邮件_领取道具(const push::邮件_领取道具& push) {
    LogDebug("成功领取道具");
    const auto row = Find(push.Id);
    if (!row) return;
    row->IsReceived = true;
    ShowState(*row);
    // The open mail shows at once that its items are taken.
    if (row == selected_vm_) {
        ShowReceived(true);
        for (const auto& item : PropList) item->IsReceived = true;
    }
}

void 视图_邮件::邮件_删除邮件(const push::邮件_删除邮件& push) {
    LogDebug("成功邮件_删除邮件");
    const auto row = Find(push.Id);
    if (!row) return;
    ViewModelList.Remove(*row);
    ShowDetail = false;
    TotalAmount = StepCount(*TotalAmount, -1);
    // An unread mail leaves the unread count too.
    if (!row->IsRead) UnreadAmount = StepCount(*UnreadAmount, -1);
}

void 视图_邮件::OnClickReceiveCommand() {
    if (!selected_vm_) return;
    LogDebug("发送 邮件_领取道具 {0}", selected_vm_->Id);
    NetworkFactory::Send(request::邮件_领取道具{.Id = selected_vm_->Id});
}

void 视图_邮件::OnClickDeleteCommand() {
    if (!selected_vm_) return;
    LogDebug("发送 邮件_删除邮件 {0}", selected_vm_->Id);
    NetworkFactory::Send(request::邮件_删除邮件{.Id = selected_vm_->Id});
}

void 视图_邮件::WatchReplay() {
    if (battle_id_.IsEmpty()) return;
    NetworkFactory::Send(request::战斗_战斗录像{.Id = battle_id_});
    GraphNodeLoader::LoadNode(FriendsPages::kGraph, "default");
}

void 视图_邮件::CopyContent() {
    Platform::Get().device.SetClipboard(RichTextToPlain(*Content));
    视图_冒泡消息::ShowMessage("复制成功");
}

void 视图_邮件::ShowReceived(bool received) {
    IsReceived = received;
    CanReceive = HasProp && !received;
    ReceiveText = received ? "已领取" : "领取附件";
}

}  // namespace vesk
