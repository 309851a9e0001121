// The mailbox. Nothing a player does sends mail, so the sandbox writes some: a welcome, a reward, a friend's gift
// and the report of a battle, whose replay can be watched.

#include "shared/protocol/messages/mail.h"

#include "foundation/text/rich_text.h"
#include "sandbox/feature.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/battle/recordings.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/friends.h"

namespace vesk::sandbox {
namespace {

constexpr size_t kMostMails = 100;

struct Mail {
    std::string id;
    std::string title;
    std::string content;                             ///< rich text
    std::vector<std::pair<int32_t, int32_t>> items;  ///< item id and amount
    std::string at;                                  ///< ISO 8601
    bool read = false;
    bool received = false;
    /// The battle that it reports, fought again when the sandbox starts anew, since replays are not kept.
    std::string battle;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Mail, id, title, content, items, at, read, received, battle)
};

// The flag is saved with the mails, so a mailbox that the player has emptied is not filled with
// the first letters again.
struct Mailbox {
    static constexpr auto kSavedAs = "mail";
    bool seeded = false;
    std::vector<Mail> mails;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Mailbox, seeded, mails)
};

/// By mail, the replay of the battle that it reports, for this run of the sandbox.
std::map<std::string, ObjectId> replays;

// Gives 0 for a name that the table lacks; Write drops such items, so the mail still goes out
// without them.
int32_t ItemId(const char* name) {
    const auto item = MetaTable<PropObject>::ByName(name);
    return item ? item->Id : 0;
}

// Appends a mail and returns it in place. The reference holds only until the mailbox changes
// again, since another Write or a deletion can move the mails.
Mail& Write(Player& player, std::string title, std::string content, std::vector<std::pair<int32_t, int32_t>> items = {},
            std::string battle = {}) {
    std::vector<Mail>& mails = player.State<Mailbox>().mails;
    // A full mailbox loses its oldest mail, the one at the front, to make room.
    if (mails.size() == kMostMails) mails.erase(mails.begin());
    std::erase_if(items, [](const auto& item) { return item.first == 0; });
    // Worked out after unknown items are dropped and before the list is moved away. A mail with
    // nothing attached counts as received from the start, so it can be deleted without a claim.
    const bool received = items.empty();
    return mails.emplace_back(Mail{NewId().ToString(), std::move(title), std::move(content), std::move(items),
                                   DateTime::Now().ToIso8601(), false, received, std::move(battle)});
}

// The other functions reach the mails through here, so the first letters exist whichever request
// comes first. The flag is set before the letters are written, and Write goes to the state
// directly, so filling the box does not start over.
Mailbox& BoxOf(Player& player) {
    Mailbox& box = player.State<Mailbox>();
    if (!std::exchange(box.seeded, true)) {
        Write(player, "欢迎来到乱世",
              Format("<color=#c9a24b>{0}</color>，欢迎来到洛阳。\n天下未定，愿君早日扬名。", Literal(player.name)));
        Write(player, "新手奖励", "这是为初入江湖的你准备的一点心意，请查收。",
              {{ItemId("黄芪"), 5}, {ItemId("人物经验丹"), 2}});
        const std::vector<Player*> residents = Residents();
        const std::string giver = residents.empty() ? "无名氏" : residents.front()->name;
        Write(player, "好友的礼物", Format("{0}托驿站给你捎来了礼物：\n“路上用得着，保重。”", Literal(giver)),
              {{ItemId("党参"), 3}});
        Write(player, "战报：教训山贼", "你在城外击退了拦路的山贼。点击下方按钮观看战斗录像。", {}, "拦路山贼");
    }
    return box;
}

// Finds a mail by its id in text form, in the player's own mailbox only. The reference is good
// until a mail is added or removed.
Mail& MailOf(Player& player, const ObjectId& id) {
    std::vector<Mail>& mails = BoxOf(player).mails;
    const auto found = std::ranges::find(mails, id.ToString(), &Mail::id);
    Require(found != mails.end(), "邮件不存在");
    return *found;
}

// Fights the battle when its mail is first opened and keeps the replay under the mail's id, so
// opening it again shows the same fight. A mail without a battle gives an empty id.
ObjectId ReplayOf(Player& player, const Mail& mail) {
    if (mail.battle.empty()) return {};
    if (const auto kept = replays.find(mail.id); kept != replays.end()) return kept->second;
    // The player's hero stands alone against the named line-up, which takes the blue side.
    Field field{{HeroFighter(player, BattleUnitId::R_B_3)}};
    for (Fighter& fighter : LineUpFighters(LineUpNamed(mail.battle), BattleCamp::蓝方))
        field.fighters.push_back(std::move(fighter));
    return replays[mail.id] = KeepReplay(FightOut(mail.title, std::move(field)));
}

// The badge follows unread mails, not unclaimed items, so it needs a refresh only where a mail is
// read, added or deleted unread.
void Remind(Player& player) {
    const auto& mails = BoxOf(player).mails;
    SetBadge(player, RedTypeCode::邮件, std::ranges::any_of(mails, [](const Mail& mail) { return !mail.read; }));
}

// The list carries no text or items; those come with Read. An id or time that does not parse goes
// out as an empty value, so one bad mail does not stop the list.
void SendList(Player& player) {
    push::邮件_邮件列表 push;
    for (const Mail& mail : BoxOf(player).mails) {
        MailEntity entity;
        entity.Id = ObjectId::Parse(mail.id).value_or(ObjectId());
        entity.Title = mail.title;
        entity.CreatedAt = DateTime::Parse(mail.at).value_or(DateTime());
        entity.IsRead = mail.read;
        entity.IsReceived = mail.received;
        push.Mails.push_back(entity);
        push.Unread += mail.read ? 0 : 1;
    }
    push.Total = static_cast<int32_t>(push.Mails.size());
    player.Push(push);
}

// Reading shows the items without handing them over. The mail is marked before Remind runs, so the
// badge goes out with the last unread mail.
void Read(Player& player, const request::邮件_读取邮件& request) {
    Mail& mail = MailOf(player, request.Id);
    mail.read = true;
    push::邮件_读取邮件 push{
        .Id = request.Id, .Content = mail.content, .IsReceived = mail.received, .BattleId = ReplayOf(player, mail)};
    for (const auto& [item, amount] : mail.items) push.Props.push_back({item, amount});
    player.Push(push);
    Remind(player);
}

// Returns false, with nothing given, for a mail already received. The flag set after the items are
// given is what stops a second claim, and both callers build their message on the result.
bool Receive(Player& player, Mail& mail) {
    if (mail.received) return false;
    for (const auto& [item, amount] : mail.items) GiveItem(player, static_cast<int16_t>(item), amount);
    mail.received = true;
    player.Push(push::邮件_领取道具{.Id = ObjectId::Parse(mail.id).value_or(ObjectId())});
    return true;
}

void ReceiveOne(Player& player, const request::邮件_领取道具& request) {
    Require(Receive(player, MailOf(player, request.Id)), "附件已经领取过了");
    Toast(player, "领取成功");
}

void ReceiveAll(Player& player) {
    int received = 0;
    // Each mail claimed sends its own push from Receive. The mails are not marked as read, so the
    // badge stays as it is.
    for (Mail& mail : BoxOf(player).mails) received += Receive(player, mail) ? 1 : 0;
    Toast(player, received ? Format("领取了{0}封邮件的附件", received) : std::string("没有可领取的附件"));
}

void Delete(Player& player, const request::邮件_删除邮件& request) {
    const Mail& mail = MailOf(player, request.Id);
    Require(mail.received, "请先领取附件");
    // Compares with the id from the request, since the mail found above sits in the very vector
    // that is being changed.
    std::erase_if(BoxOf(player).mails, [&](const Mail& each) { return each.id == request.Id.ToString(); });
    player.Push(push::邮件_删除邮件{.Id = request.Id});
    Remind(player);
}

void DeleteRead(Player& player) {
    std::vector<Mail>& mails = BoxOf(player).mails;
    // Unread mails and those with unclaimed items stay. As no unread mail goes, the badge needs no
    // refresh; the list is sent again instead of a push for each mail.
    const auto gone = std::erase_if(mails, [](const Mail& mail) { return mail.read && mail.received; });
    SendList(player);
    Toast(player, gone ? Format("删除了{0}封已读邮件", gone) : std::string("没有可删除的已读邮件"));
}

/// A mail that arrives now, on both of the player's connections.
void Deliver(Player& player, const Mail& mail) {
    const push::邮件_添加邮件 added{.Id = ObjectId::Parse(mail.id).value_or(ObjectId()),
                                    .Title = mail.title,
                                    .CreatedAt = DateTime::Parse(mail.at).value_or(DateTime())};
    player.Push(added);
    player.PushSiege(added);
    player.Push(push::Alert_新邮件{});
    player.PushSiege(push::Alert_新邮件{});
    Remind(player);
}

void TestMail(Player& player) {
    // Fills a new mailbox first. Otherwise the test mail would land ahead of the welcome letters,
    // which Remind would then write after it.
    BoxOf(player);
    Deliver(player, Write(player, "驿站来信", "这是一封试寄的信。", {{ItemId("黄芪"), 1}}));
}

const Feature mail([] {
    OnRequest<request::邮件_邮件列表>(SendList);
    OnRequest(Read);
    OnRequest(ReceiveOne);
    OnRequest<request::邮件_一键领取>(ReceiveAll);
    OnRequest(Delete);
    OnRequest<request::邮件_删除已读>(DeleteRead);
    OnRequest<request::邮件_测试添加>(TestMail);
    // Sets the badge as soon as the client is ready, which also writes the first letters of a new
    // character.
    OnClientReady(Remind);
    OnCommand("send-mail", TestMail);
});

}  // namespace
}  // namespace vesk::sandbox
