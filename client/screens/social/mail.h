#pragma once

#include "client/items/rows/prop_row.h"
#include "client/screens/social/friends_pages.h"
#include "client/ui/screen.h"
#include "engine/binding/entry_list.h"
#include "shared/protocol/messages/mail.h"

namespace vesk {

/// What a mail's row shows, and the open mail again, as members of `Holder`: the row's `Bindable` or the screen's
/// `ScreenBase`.
template <class Holder>
struct MailSummary : Holder {
    using Holder::Holder;

    Property<std::string> Title{this, "Title"};
    Property<std::string> Content{this, "Content"};
    Property<DateTime> CreatedAt{this, "CreatedAt"};
    Property<std::string> CreatedAtText{this, "CreatedAtText"};
    Property<bool> IsRead{this, "IsRead"};
    Property<bool> IsReceived{this, "IsReceived"};
};

/// The mailbox: the mails with their read and collected state, one mail's text and items, and the replay of the
/// battle that a mail reports. The server keeps the box; this is its mirror, rebuilt by each list.
class 视图_邮件 final : public BaseViewModel<视图_邮件, MailSummary<ScreenBase>> {
public:
    /// A mail of the box, as far as it is known.
    struct Entry {
        ObjectId id;
        std::string title, content;
        DateTime created_at;
        bool read = false, received = false;
    };

    struct ItemViewModel : MailSummary<Bindable> {
        explicit ItemViewModel(ObjectId id) : Id(id) {}

        ObjectId Id;
        /// 未读 or 已读.
        Property<std::string> Tag{this, "Tag"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };

    /// An attached item: the shops' item cell, and whether it was collected.
    struct PropItemViewModel : vesk::PropItemViewModel {
        PropItemViewModel(MetaRow<PropObject> meta, int32_t amount, bool received);

        Property<bool> IsReceived{this, "IsReceived"};
        Property<std::string> Corner{this, "Corner"};
    };

    /// More mails than a box holds.
    static constexpr size_t kMostMails = 500;
    static constexpr int32_t kQqGroupLevel = 70;

    FriendsPages Pages{*this, "邮件"};
    EntryList<Entry, ItemViewModel> ViewModelList{this, "ViewModelList",
                                                  [this](const Entry& mail) { return MakeRow(mail); },
                                                  [this](ItemViewModel& row, const Entry& mail) {
                                                      ShowMail(row, mail);
                                                      return true;
                                                  }};
    ObservableList<PropItemViewModel> PropList{this, "PropList"};

    Property<bool> HasProp{this, "HasProp"};
    Property<bool> HasBattle{this, "HasBattle"};
    Property<bool> ShowDetail{this, "ShowDetail"};
    /// Items to collect in the open mail.
    Property<bool> CanReceive{this, "CanReceive"};
    Property<std::string> ReceiveText{this, "ReceiveText", "领取附件"};

    Property<int32_t> TotalAmount{this, "TotalAmount"};
    Property<int32_t> UnreadAmount{this, "UnreadAmount"};
    Property<bool> ShowQqGroup{this, "ShowQqGroup"};

    Command ReceiveCommand{this, "ReceiveCommand"};
    Command DeleteCommand{this, "DeleteCommand"};
    Command ReceiveAllCommand{this, "ReceiveAllCommand"};
    Command DeleteUnreadCommand{this, "DeleteUnreadCommand"};
    Action 测试添加{this, "测试添加", [] { NetworkFactory::Send(request::邮件_测试添加{}); }};
    Action 观战战斗录像{this, "观战战斗录像", &视图_邮件::WatchReplay};
    Action 复制邮件内容{this, "复制邮件内容", &视图_邮件::CopyContent};

private:
    void OnStart() override;
    void OnShowStart() override;

    void 邮件_邮件列表(const push::邮件_邮件列表& push);
    void 邮件_读取邮件(const push::邮件_读取邮件& push);
    void 邮件_领取道具(const push::邮件_领取道具& push);
    void 邮件_删除邮件(const push::邮件_删除邮件& push);
    void 邮件_添加邮件(const push::邮件_添加邮件& push);

    std::shared_ptr<ItemViewModel> MakeRow(const Entry& mail);
    void ShowMail(ItemViewModel& row, const Entry& mail) const;
    std::optional<size_t> Find(const ObjectId& id) const;
    /// `change(Entry&)` changes a mail of the box, and its row if one is made.
    void Change(size_t index, const std::function<void(Entry&)>& change);
    void OnClickItem(const ObjectId& id);
    void OnClickReceiveCommand();
    void OnClickDeleteCommand();
    void OnClickReceiveAllCommand() { NetworkFactory::Send(request::邮件_一键领取{}); }
    void OnClickDeleteUnreadCommand() { NetworkFactory::Send(request::邮件_删除已读{}); }
    void WatchReplay();
    void CopyContent();
    void ShowReceived(bool received);

    /// The open mail.
    std::optional<ObjectId> selected_;
    ObjectId battle_id_;

    PushHandler list_{this, &视图_邮件::邮件_邮件列表};
    PushHandler read_{this, &视图_邮件::邮件_读取邮件};
    PushHandler received_{this, &视图_邮件::邮件_领取道具};
    PushHandler deleted_{this, &视图_邮件::邮件_删除邮件};
    PushHandler added_{this, &视图_邮件::邮件_添加邮件, Via::Both};
};

}  // namespace vesk
