/*
 * Fetches the game servers and then the account's characters from the web service, groups them by
 * category, and turns a click into the server the game will use. LoadServers runs the two requests
 * in turn, because a character is matched to its server by id in ServersList. ServersOf works out
 * a category's servers from ServersList and players, and OnClickCategory rebuilds the rows from
 * them. Both the automatic choice and a click end in Select, which updates
 * GameManager::SelectedServer and the name on the home screen.
 */
#include "client/startup/home/server_list.h"

#include "client/startup/home/home.h"
#include "client/startup/web_service.h"
#include "engine/platform/web_call.h"

namespace vesk {
namespace {

using Server = std::shared_ptr<const ServerObject>;

constexpr const char* kWithCharacters = "已有角色";
constexpr const char* kRecommended = "推荐登录";
constexpr const char* kAdminOnly = "管理员专用";
// A server with this status stays in ServersList, but AddServer makes no row for it.
constexpr int32_t kHidden = -1;

bool IsStaff() {
    return GameManager::IsGameManager() || GameManager::IsGameTester();
}

template <class T>
using Records = std::vector<std::shared_ptr<const T>>;

template <class T>
Records<T> ListOf(std::string_view body) {
    // Each record gets its own shared pointer, so a row or SelectedServer can keep it after the
    // list is replaced.
    Records<T> records;
    for (T& record : WebModelConverter::ConvertToList<T>(body))
        records.push_back(std::make_shared<T>(std::move(record)));
    return records;
}

/// A list of the web service, read off the main thread.
template <class T>
HttpRequest ListRequest(HttpRequest request) {
    return Reading(std::move(request), &ListOf<T>);
}

/// False, with `records` unchanged, if the answer can't be read.
template <class T>
bool ReadList(const HttpResponse& answer, Records<T>& records) {
    // Bad JSON throws and a missing result gives null. The assignment comes after both, so a
    // failed read keeps the earlier list.
    try {
        const auto read = Decoded<Records<T>>(answer);
        if (read) records = *read;
        return read != nullptr;
    } catch (const JsonError& error) {
        LogWarning("a list from the web service can't be read: {0}", error.what());
        return false;
    }
}

// The server must not be null, since its name is read as soon as a home screen exists.
void Select(const Server& server) {
    GameManager::SelectedServer = server;
    if (视图_主页默认界面::Instance) 视图_主页默认界面::Instance->ServerName = server->name;
}

}  // namespace

void 视图_服务器列表::OnStart() {
    // Order is unsigned, so no category from the web service can sort ahead of 0.
    AddCategory(kWithCharacters, 0);
}

void 视图_服务器列表::OnShowStart() {
    GameManager::SelectedPlayerId = 0;
    // Goes before the choice below: it may clear selected_category_, and the loop then finds
    // another.
    HideAdminServers();
    // A newcomer has opened none, and sees the first that has servers.
    for (const auto& category : CategoryModelList) {
        if (!selected_category_ && !ServersOf(category->CategoryName).empty())
            selected_category_ = category->CategoryName;
    }
    // Opening the category again refills the rows, which TakeServers has just cleared when it
    // calls this.
    if (selected_category_) OnClickCategory(*selected_category_);
}

// TakeServers adds the staff category for everyone, and this removes it again when the list is
// shown. The remembered name must go too, or OnShowStart would reopen the category.
void 视图_服务器列表::HideAdminServers() {
    if (IsStaff()) return;
    CategoryModelList.RemoveIf([](const CategoryViewModel& category) { return category.CategoryName == kAdminOnly; });
    ViewModelList.RemoveIf([](const ItemViewModel& item) { return item.ServerObject->category == kAdminOnly; });
    if (selected_category_ == kAdminOnly) selected_category_.reset();
}

Routine 视图_服务器列表::LoadServers() {
    // Lives in the coroutine's frame. One load makes the use count 2, two overlapping loads make
    // it 3, and IsLoading is false again at 1.
    const auto loading = loads_;
    const LocalGameSettings& build = GameManager::Instance->LocalSettings;
    const std::string url = Format("{0}/serversV3/{1}/{2}", GameManager::Settings->ApiServer, int(build.ChannelType),
                                   int(build.PublishType));
    LogDebug("load servers : {0}", LoggableUrl(url));
    const HttpResponse answer = co_await WebCall(ListRequest<ServerObject>({url}));
    // A failed request keeps the old servers and still asks for the characters; an unreadable
    // answer ends the load here.
    if (answer.Ok()) {
        if (!ReadList(answer, *ServersList)) co_return;
        TakeServers();
    }
    // Comes last so that the server played on last can replace the newest one chosen by
    // TakeServers.
    co_await LoadMyPlayers();
}

void 视图_服务器列表::TakeServers() {
    ViewModelList.Clear();
    Server newest;
    for (const Server& server : *ServersList) {
        // In portrait, a category is added only for a server of a type other than 横版服务器, so no tab
        // rests on that type alone.
        if (!IsPortrait() || server->server_type != ServerType::横版服务器)
            AddCategory(server->category, server->order);
        // The highest id counts as newest: of 3, 9 and 5 it takes 9, unless that one is for staff.
        if (server->category != kAdminOnly && (!newest || server->id > newest->id)) newest = server;
    }
    CategoryModelList.Sort([](const CategoryViewModel& a, const CategoryViewModel& b) { return a.Order < b.Order; });
    // Must precede the rebuild of the rows, because AddServer marks the row whose id matches
    // SelectedServer.
    if (newest) Select(newest);
    if (IsVisible()) OnShowStart();
}

Routine 视图_服务器列表::LoadMyPlayers() {
    const HttpResponse answer =
        co_await WebCall(ListRequest<GamePlayerObject>(AuthorizedRequest("/playersV2", GameManager::Token())));
    if (!answer.Ok()) co_return LogDebug("status={0},code={1}", answer.error, answer.status);
    if (!ReadList(answer, players)) co_return;
    LogDebug("players count is {0}", players.size());
    if (players.empty()) co_return;

    // Fills ViewModelList with the servers that have characters; the search below looks through
    // those rows.
    OnClickCategory(kWithCharacters);
    const auto latest = std::ranges::max(players, {}, &GamePlayerObject::updated_at);
    const auto item = ViewModelList.Find([&](const ItemViewModel& item) { return item.PlayerObject == latest; });
    // Without a matching row, for instance because the server is hidden, the earlier choice
    // stands.
    if (item) OnClickServer(*item);
}

void 视图_服务器列表::AddCategory(const std::string& name, uint8_t order) {
    // The first order given for a name stays: if its servers say 3 and then 5, the category keeps
    // 3, even over later loads.
    if (CategoryModelList.Find([&](const CategoryViewModel& category) { return category.CategoryName == name; }))
        return;
    LogDebug("-------添加分类:{0}", name);
    const auto category = CategoryModelList.Emplace();
    category->CategoryName = name;
    category->Order = order;
    category->ClickCommand = [this, name] { OnClickCategory(name); };
}

std::vector<Server> 视图_服务器列表::ServersOf(const std::string& category) const {
    std::vector<Server> servers;
    if (category == kWithCharacters) {
        for (const auto& player : players) {
            // A character whose server is no longer in the list is left out.
            const auto found = std::ranges::find(*ServersList, player->server_id, &ServerObject::id);
            if (found != ServersList->end() && (IsStaff() || (*found)->category != kAdminOnly))
                servers.push_back(*found);
        }
    } else {
        std::ranges::copy_if(*ServersList, std::back_inserter(servers), [&](const Server& server) {
            // This category goes by the server's flag, not by its category name, so it mixes
            // servers of several categories.
            if (category == kRecommended) return server->recommend && server->category != kAdminOnly;
            // In portrait only 竖版服务器 suits, except in the staff category, which lists its servers
            // whatever their type.
            const bool suits = category == kAdminOnly || !IsPortrait() || server->server_type == ServerType::竖版服务器;
            return server->category == category && suits;
        });
    }
    // The latest opened come first; servers opened at the same time keep their earlier order.
    std::ranges::stable_sort(servers, std::greater(), &ServerObject::open_at);
    return servers;
}

void 视图_服务器列表::OnClickCategory(std::string name) {
    LogDebug("你点击了{0}", name);
    selected_category_ = name;
    for (const auto& category : CategoryModelList) category->Selected = category->CategoryName == name;
    ViewModelList.Rebuild([&] {
        for (const Server& server : ServersOf(name)) AddServer(server);
    });
}

void 视图_服务器列表::AddServer(const Server& server) {
    if (server->status == kHidden) return;
    const auto item = ViewModelList.Emplace();
    item->ServerObject = server;
    item->ServerId = server->id;
    item->ServerName = server->name;
    item->ServerUrl = server->url();
    item->Recommended = server->recommend;
    // Ids are compared, not pointers, because a reload makes new objects for the same servers.
    item->Selected = *GameManager::SelectedServer && GameManager::SelectedServer->id == server->id;
    // The row owns this command, so a plain pointer is enough; a shared one would keep the row
    // alive through itself.
    item->ClickCommand = [this, row = item.get()] { OnClickServer(*row); };

    const auto player = std::ranges::find(players, server->id, &GamePlayerObject::server_id);
    if (player == players.end()) return;
    item->PlayerObject = *player;
    item->HasPlayer = true;
    item->PlayerName = (*player)->name;
    item->Level = (*player)->level;
}

void 视图_服务器列表::OnClickServer(const ItemViewModel& item) {
    // LoadMyPlayers also comes this way, possibly while the list isn't shown.
    if (IsVisible()) View->Close.Execute();
    Select(item.ServerObject);
    GameManager::ServerType = item.ServerObject->type;
}

}  // namespace vesk
