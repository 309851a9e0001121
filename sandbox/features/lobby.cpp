// What the sign-in scene shows: the servers, the account's characters and the announcement.

#include "foundation/text/parse.h"
#include "sandbox/core/realms.h"
#include "sandbox/core/server.h"
#include "sandbox/core/web.h"
#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

// The adjacent literals join into one string, so the line breaks are just those written as \n.
// Every color tag needs its closing tag within the text.
constexpr std::string_view kAnnouncement =
    "各位主公：\n"
    "烽烟再起，群雄并立。新服<color=#9C2A22>「桃园结义」</color>现已开启，诚邀天下英雄共赴乱世。\n\n"
    "<color=#9C2A22>【初入洛阳】</color>\n"
    "点击地面即可行走，跟随任务栏拜访城中百姓；出西门是桃源村，出东门是虎牢关。\n\n"
    "<color=#9C2A22>【每日必做】</color>\n"
    "记得签到领赏，得来的道具都在背包里。\n\n"
    "<color=#9C2A22>【关于本服】</color>\n"
    "这是运行在本机上的演示服务器，账号与角色只保存在这台电脑上，不涉及任何真实的付款或认证。";

/// Game servers that the list names by another port: a test's link of its own in front of them.
std::map<uint16_t, uint16_t> ports_shown;

// Gives the port that the server list names for a realm. The lookup uses find, since indexing the
// map would add an entry of 0 for a port that was never remapped.
uint16_t PortShown(uint16_t port) {
    const auto found = ports_shown.find(port);
    return found == ports_shown.end() ? port : found->second;
}

// Builds the server list afresh on each request, so a remapped port shows up the next time the
// list is fetched. The opening date is counted back from today: a realm with days_open of 3 reads
// as opened three days ago on whatever day it is asked for.
Json Servers(const WebRequest& request) {
    Json servers = Json::array();
    for (const Realm& realm : Realms()) {
        const DateTime opened = DateTime::Today() - std::chrono::days(realm.days_open);
        // The type is the last number of the requested path, so /serversV3/12/3 gives 3. The route
        // admits one to three digits there, which std::stoi can always convert. The loopback
        // address means that the client must run on the same machine.
        servers.push_back(Resource("servers", realm.id,
                                   {{"id", realm.id},
                                    {"name", realm.name},
                                    {"status", 1},
                                    {"recommend", realm.recommended},
                                    {"category", realm.category},
                                    {"order", realm.order},
                                    {"server_ip", "127.0.0.1"},
                                    {"server_port", PortShown(realm.port)},
                                    {"fight_url", addresses.siege},
                                    {"open_at", opened.ToIso8601()},
                                    {"type", std::stoi(request.groups.back())},
                                    {"server_type", realm.type},
                                    {"is_open", true},
                                    {"can_pay", true},
                                    {"can_trade", true}}));
    }
    return {{"data", servers}};
}

// Lists the characters of the account that the request is signed in with. A character's number
// serves as its id, and its class goes out as character_id; server_id matches the id of a realm in
// the server list.
Json Characters(const WebRequest& request) {
    Json characters = Json::array();
    for (const Player* player : PlayersOf(request.SignedIn())) {
        characters.push_back(Resource("players", player->number,
                                      {{"id", player->number},
                                       {"name", player->name},
                                       {"user_id", player->account_id},
                                       {"server_id", player->realm_id},
                                       {"level", player->level},
                                       {"character_id", player->class_id},
                                       {"created_at", player->created.ToIso8601()},
                                       {"updated_at", player->last_played.ToIso8601()}}));
    }
    return {{"data", characters}};
}

const Feature lobby([] {
    AddClientSetting("GameSettings", "ApiServer", addresses.web);
    AddClientSetting("LocalGameSettings", "UseStandIns", "true");

    OnGet(R"(/serversV3/(\d{1,3})/(\d{1,3}))", Servers);
    OnGet("/playersV2", Characters);
    // Maps a realm's real port to the one to be shown. A second command for the same port replaces
    // the first, and the map lives only as long as the process.
    OnCommand("show-game-port", [](Command&, int32_t port, int32_t shown) {
        ports_shown[SaturateTo<uint16_t>(port)] = SaturateTo<uint16_t>(shown);
    });
    // One answer serves the paths ending in V2, V3 and V7.
    OnGet("/announcementV[237]",
          [](const WebRequest&) { return Json{{"title", "新服开启公告"}, {"content", kAnnouncement}}; });
    // Hands the caller's own device_id back and stores nothing; the first-login answer below does
    // the same with the user_id as well.
    OnGet("/toutiao/firstopen",
          [](const WebRequest& request) { return Json{{"device_id", request.Field("device_id")}}; });
    OnGet("/toutiao/firstlogin", [](const WebRequest& request) {
        return Json{{"user_id", request.Field("user_id")}, {"device_id", request.Field("device_id")}};
    });
});

}  // namespace
}  // namespace vesk::sandbox
