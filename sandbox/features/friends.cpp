// Friends, their requests and their private chat. Both sides of a friendship and of a chat are kept, and what one
// player does reaches the other at once when they are online.

#include "sandbox/features/friends.h"

#include "foundation/text/rich_text.h"
#include "sandbox/feature.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/chat.h"
#include "sandbox/features/player_menu.h"
#include "shared/protocol/messages/friends.h"
#include "shared/protocol/messages/player_menu.h"

namespace vesk::sandbox {
namespace {

using enum FriendChatHistoryType;

// A chat keeps its newest 100 lines for each side; a search or recommendation shows at most 10
// players.
constexpr size_t kLinesKept = 100, kMostShown = 10;

// One chat line as one side holds it. The two sides store their own copies, which differ in type:
// what is 发送方 for the speaker is 接收方 for the listener.
struct Line {
    std::string text;
    uint8_t type = 0;  ///< as FriendChatHistoryType, seen by the keeper
    std::string at;    ///< ISO 8601

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Line, text, type, at)
};

// Holds the asker's number and not their name or level, so CandidateOf reads those afresh each
// time the request is shown.
struct Request {
    std::string id;
    int32_t from = 0;  ///< the asking player's number

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Request, id, from)
};

// One player's side of every friendship and chat. Others are held by number, so each use has to
// look the player up and cope with finding nobody.
struct Circle {
    static constexpr auto kSavedAs = "friends";
    // Set on the first CircleOf call, so the starting friends are handed out at most once, even if
    // the player later removes them.
    bool seeded = false;
    std::vector<int32_t> friends;  ///< players' numbers, oldest first
    std::vector<Request> requests;
    // Keyed by the other player's number.
    std::map<int32_t, std::vector<Line>> chats;

    bool Has(int32_t number) const { return std::ranges::count(friends, number) > 0; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Circle, seeded, friends, requests, chats)
};

Player& Find(const ObjectId& id) {
    return Need(FindPlayer(id), "找不到这位玩家");
}

Circle& CircleOf(Player& player);

// Writes both sides, so neither can list the other alone. The Has check makes a repeated call
// harmless: a number already listed is not added again.
void Befriend(Player& one, Player& other) {
    for (auto [a, b] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        Circle& circle = a->State<Circle>();
        if (!circle.Has(b->number)) circle.friends.push_back(b->number);
    }
}

/// A made-up character answers as a player would, so that a chat with one has two sides.
void Keep(Player& keeper, const Player& with, const std::string& text, FriendChatHistoryType type, DateTime at) {
    std::vector<Line>& lines = keeper.State<Circle>().chats[with.number];
    // Lines enter a chat only here, one at a time, so the size never passes the limit and an
    // equality test is enough. With 100 lines kept, the oldest goes before the new one is added.
    if (lines.size() == kLinesKept) lines.erase(lines.begin());
    lines.push_back({text, ToNumber(type), at.ToIso8601()});
}

// The way to reach a circle when its starting content matters; State<Circle>() alone does not
// seed. Residents, whose account_id is 0, are marked as seeded but given nothing.
Circle& CircleOf(Player& player) {
    Circle& circle = player.State<Circle>();
    if (!std::exchange(circle.seeded, true) && player.account_id != 0) {
        // Two of the residents are friends already, one with a chat begun; another asks to be one.
        const std::vector<Player*> residents = Residents();
        // With fewer than three residents nothing is handed out, and as the flag is already set it
        // is not tried again.
        if (residents.size() >= 3) {
            Befriend(player, *residents[0]);
            Befriend(player, *residents[1]);
            const DateTime yesterday = DateTime::Now() - 24h;
            // These two lines go into the player's copy only; the resident's own chat stays as it
            // was.
            Keep(player, *residents[0], "明日一同去虎牢关？", 接收方, yesterday);
            Keep(player, *residents[0], "好，辰时城门见。", 发送方, yesterday + 1min);
            circle.requests.push_back({NewId().ToString(), residents[2]->number});
        }
    }
    return circle;
}

// A resident who is not online shows a fixed state by number: 4 gives 暂离, 5 gives 离线. A real
// player who is away is always 离线.
PlayerOnlineStatus StatusOf(const Player& player) {
    if (player.IsOnline()) return PlayerOnlineStatus::在线;
    return player.account_id == 0 && player.number % 2 == 0 ? PlayerOnlineStatus::暂离 : PlayerOnlineStatus::离线;
}

FriendRow RowOf(const Player& other) {
    FriendRow row;
    row.FriendId = other.Id();
    row.CharacterId = other.class_id;
    row.Name = other.name;
    row.Level = other.level;
    row.IsOnline = StatusOf(other);
    return row;
}

FriendChatHistoryEntity LineOf(const Line& line) {
    FriendChatHistoryEntity entity;
    entity.Message = line.text;
    entity.FriendChatHistoryType = static_cast<FriendChatHistoryType>(line.type);
    // A time that does not parse becomes a default DateTime, and the line is still shown.
    entity.CreatedAt = DateTime::Parse(line.at).value_or(DateTime());
    return entity;
}

// The common gate for reading a chat, speaking, unfriending and opening the menu: the id must
// belong to a known player who is in the asker's own list.
Player& FriendOf(Player& player, const ObjectId& id) {
    Player& other = Find(id);
    Require(CircleOf(player).Has(other.number), "对方不是你的好友");
    return other;
}

void SendList(Player& player) {
    push::好友_好友列表 push;
    for (const int32_t number : CircleOf(player).friends) {
        // Numbers that no longer lead to a player are left out of the list but stay in the circle.
        if (const Player* other = FindPlayer(number)) push.Friends.push_back(RowOf(*other));
    }
    player.Push(push);
    // Opening the list, not a single chat, is what puts out the message badge.
    SetBadge(player, RedTypeCode::好友消息, false);
}

void SendHistory(Player& player, const request::好友_聊天记录& request) {
    const Player& other = FriendOf(player, request.FriendId);
    push::好友_聊天记录 push{.FriendId = other.Id()};
    for (const Line& line : CircleOf(player).chats[other.number]) push.Lines.push_back(LineOf(line));
    player.Push(push);
}

// Stores the line first, because the push is built from the last line kept. Only a received line
// lights the badge, so speaking never marks the speaker's own list.
void Tell(Player& player, const Player& with, FriendChatHistoryType type, const std::string& text, DateTime at) {
    Keep(player, with, text, type, at);
    player.Push(
        push::好友_新消息通知{.FriendId = with.Id(), .Line = LineOf(player.State<Circle>().chats[with.number].back())});
    if (type == 接收方) SetBadge(player, RedTypeCode::好友消息, true);
}

void Speak(Player& player, const request::好友_发送消息& request) {
    Player& other = FriendOf(player, request.FriendId);
    RequireChatLine(request.Text);
    const DateTime now = DateTime::Now();
    Tell(player, other, 发送方, request.Text, now);
    // Tell goes to the state directly, so this call gives the listener their starting content
    // before the new line arrives.
    CircleOf(other);
    Tell(other, player, 接收方, request.Text, now);
    // A resident answers one second later. The reply is told to both sides with the types swapped,
    // since the resident is now the speaker.
    if (other.account_id == 0) {
        player.After(1s, [&player, &other] {
            const std::string reply = Format("收到，{0}。", Literal(player.name));
            Tell(player, other, 接收方, reply, DateTime::Now());
            Tell(other, player, 发送方, reply, DateTime::Now());
        });
    }
}

// Clears the asker's copy only; the other side keeps theirs. The answer is sent in either case.
void ClearHistory(Player& player, const request::好友_清空聊天记录& request) {
    // A client may ask before it has chosen anyone; there is then nothing to clear.
    if (const Player* other = FindPlayer(request.FriendId)) CircleOf(player).chats.erase(other->number);
    player.Push(push::好友_清空聊天记录{.FriendId = request.FriendId});
}

// Unlike clearing a chat, this removes the friendship and the history from both sides, and each is
// told the id of the other.
void Unfriend(Player& player, const request::好友_删除好友& request) {
    Player& other = FriendOf(player, request.FriendId);
    for (auto [a, b] : {std::pair{&player, &other}, std::pair{&other, &player}}) {
        Circle& circle = CircleOf(*a);
        std::erase(circle.friends, b->number);
        circle.chats.erase(b->number);
        a->Push(push::好友_删除好友{.FriendId = b->Id()});
    }
    Toast(player, Format("已将{0}移出好友", Literal(other.name)));
}

void SendMenu(Player& player, const request::好友_菜单& request) {
    Player& other = FriendOf(player, request.FriendId);
    using enum OperationMenuCode;
    player.Push(push::好友_菜单{CardOf(player, other, {删除好友, 组队, 切磋})});
}

FriendCandidateEntity CandidateOf(const Request& request) {
    FriendCandidateEntity entity;
    entity.Id = ObjectId::Parse(request.id).value_or(ObjectId());
    // If the asker can't be found, the entry carries just the request id, which is still enough to
    // decide on it.
    if (const Player* from = FindPlayer(request.from)) {
        entity.CandidateId = from->Id();
        entity.CharacterId = from->class_id;
        entity.Name = from->name;
        entity.Level = from->level;
    }
    return entity;
}

void Apply(Player& player, const request::好友_申请添加好友& request) {
    Player& other = Find(request.Id);
    // Compares addresses, so it relies on Find giving the same object for the same player.
    Require(&other != &player, "不能添加自己为好友");
    Require(!CircleOf(player).Has(other.number), "对方已经是你的好友");
    Circle& theirs = CircleOf(other);
    // One open request per asker. Once it has been decided it is gone from the list, and the same
    // player may ask again.
    Require(std::ranges::none_of(theirs.requests, [&](const Request& each) { return each.from == player.number; }),
            "已经发出过申请，请等待对方处理");
    const Request& asked = theirs.requests.emplace_back(Request{NewId().ToString(), player.number});
    Toast(player, Format("已向{0}发出好友申请", Literal(other.name)));
    push::好友_新申请通知 notice;
    // The notice derives from the entity, so the cast fills its base part in one assignment.
    static_cast<FriendCandidateEntity&>(notice) = CandidateOf(asked);
    other.Push(notice);
    SetBadge(other, RedTypeCode::好友申请, true);
}

void SendRequests(Player& player) {
    push::好友_申请列表 push;
    for (const Request& request : CircleOf(player).requests) push.Requests.push_back(CandidateOf(request));
    player.Push(push);
}

// The request is removed whatever the decision, so a second answer to it stops at the Require
// below.
void Decide(Player& player, const request::好友_处理好友申请& request) {
    Circle& circle = CircleOf(player);
    const auto found = std::ranges::find(circle.requests, request.RequestId.ToString(), &Request::id);
    Require(found != circle.requests.end(), "这条申请已经处理过了");
    // Copied out before the erase, which invalidates found.
    const int32_t from = found->from;
    circle.requests.erase(found);
    player.Push(push::好友_处理好友申请{.RequestId = request.RequestId});
    // Stays lit while other requests wait.
    SetBadge(player, RedTypeCode::好友申请, !circle.requests.empty());
    Player* other = FindPlayer(from);
    // Anything but 同意 ends here, and the asker is not notified.
    if (!other || request.Decision != FriendRequestDecision::同意) return;
    Befriend(player, *other);
    for (auto [a, b] : {std::pair{&player, other}, std::pair{other, &player}}) {
        push::好友_新好友通知 notice;
        static_cast<FriendRow&>(notice) = RowOf(*b);
        a->Push(notice);
    }
    Toast(player, Format("你和{0}成为了好友", Literal(other->name)));
    Toast(*other, Format("{0}同意了你的好友申请", Literal(player.name)));
}

template <class Push>
void SendPlayers(Player& player, const std::vector<Player*>& players) {
    Push push;
    for (const Player* other : players) {
        if (push.Players.size() == kMostShown) break;
        if (other == &player || CircleOf(player).Has(other->number)) continue;
        push.Players.push_back(
            {.Id = other->Id(), .CharacterId = other->class_id, .Name = other->name, .Level = other->level});
    }
    player.Push(push);
}

// Online players come first and residents fill what is left: with 12 online strangers no resident
// is shown, with 3 up to seven are.
void Recommend(Player& player) {
    std::vector<Player*> players = OnlinePlayers();
    for (Player* resident : Residents()) players.push_back(resident);
    SendPlayers<push::好友_推荐>(player, players);
}

void Search(Player& player, const request::好友_搜索玩家& request) {
    std::vector<Player*> found;
    // An empty text would be found in every name, so it gives an empty result instead.
    if (!request.Text.empty()) {
        for (Player& each : Players()) {
            // A name matches on any part, a number only as a whole: "12" finds player 12 but not
            // player 120 by number.
            if (each.name.find(request.Text) != std::string::npos || std::to_string(each.number) == request.Text)
                found.push_back(&each);
        }
    }
    SendPlayers<push::好友_搜索玩家>(player, found);
}

/// The friends who are online hear that the player came or went.
void Announce(Player& player, PlayerOnlineStatus status) {
    for (const int32_t number : CircleOf(player).friends) {
        if (Player* other = FindPlayer(number); other && other->IsOnline())
            other->Push(push::好友_上线{.FriendId = player.Id(), .Status = status});
    }
}

// Handlers that take just the player must have their message type named here; the others show it
// in their second parameter.
const Feature friends([] {
    OnRequest<request::好友_好友列表>(SendList);
    OnRequest(SendHistory);
    OnRequest(Speak);
    OnRequest(ClearHistory);
    OnRequest(Unfriend);
    OnRequest(SendMenu);
    OnRequest(Apply);
    OnRequest<request::好友_申请列表>(SendRequests);
    OnRequest(Decide);
    OnRequest<request::好友_推荐>(Recommend);
    OnRequest(Search);
    OnClientReady([](Player& player) {
        Announce(player, PlayerOnlineStatus::在线);
        // Shows requests that came in while the player was away.
        SetBadge(player, RedTypeCode::好友申请, !CircleOf(player).requests.empty());
    });
    OnLeave([](Player& player) { Announce(player, PlayerOnlineStatus::离线); });
});

}  // namespace

// Takes the first player as non-const because asking may seed their circle. Only that player's
// side is read, which suffices while both sides are changed together.
bool AreFriends(Player& one, const Player& other) {
    return CircleOf(one).Has(other.number);
}

}  // namespace vesk::sandbox
