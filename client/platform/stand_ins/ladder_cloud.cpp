/*
 * Runs a small cloud out of one JSON document, which Data loads on first use and Save writes out
 * whole after a change. Requests are logged first, and while Failing is set they take their
 * failure path without touching the document. Answers are worked out at once but delivered through
 * Later, with their values copied into the lambda. Profile and achievement calls depend on the
 * user stored under "signed_in", so SignIn has to come before them; the board calls take their
 * user from the caller instead.
 */
#include "client/platform/stand_ins/ladder_cloud.h"

#include "engine/platform/platform.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/format.h"
#include "foundation/text/json.h"
#include "foundation/text/parse.h"

namespace vesk {
namespace {

using Json = nlohmann::json;

/// The accounts that the stand-in signs in with, in turn.
constexpr const char* kDemoAccounts[] = {"zozur_demo", "zozur_friend"};

/// The achievements as the platform's console would name them.
std::string NameOf(const std::string& achievement) {
    static const std::map<std::string, std::string> names = {{"ach001", "初露锋芒"},
                                                             {"ach002", "小有名气"},
                                                             {"ach003", "威震一方"},
                                                             {"ach004", "名动天下"},
                                                             {"ach005", "天梯之巅"}};
    const auto found = names.find(achievement);
    // An id that is not in the table is shown as it stands.
    return found == names.end() ? achievement : found->second;
}

// Keys and types must stay in step with Readable: Data does not check the sample when it falls
// back on it, but a later run checks it once it has been saved.
Json Sample() {
    Json data;
    data["users"] = Json::array();
    data["world"] = Json::object();
    const std::pair<const char*, const char*> users[] = {
        {"zozur_demo", "演示玩家"}, {"zozur_friend", "好友玩家"}, {"cloud_01", "赵子龙"}, {"cloud_02", "关云长"},
        {"cloud_03", "张翼德"},     {"cloud_04", "马孟起"},       {"cloud_05", "黄汉升"}, {"cloud_06", "诸葛孔明"},
        {"cloud_07", "周公瑾"},     {"cloud_08", "吕奉先"},       {"cloud_09", ""},       {"cloud_10", "曹孟德"},
        {"cloud_11", "孙伯符"},     {"cloud_12", "司马仲达"}};
    const int64_t points[] = {0, 0, 260000, 98000, 61000, 30500, 12800, 9100, 4200, 1900, 880, 420, 150, 60};
    // The two arrays run side by side, so points needs one number for each user. A zero leaves the
    // user off the board: both demo accounts start without a place, and 12 of the 14 users have
    // one.
    for (size_t i = 0; i < std::size(users); ++i) {
        // nlohmann turns a list of pairs that each begin with a string into an object, so this
        // appends one row with two keys.
        data["users"].push_back({{"username", users[i].first}, {"nickname", users[i].second}});
        if (points[i] > 0) data["world"][users[i].first] = points[i];
    }
    data["app_config"] = Json::array({
        {{"key", "version"}, {"value", "1"}},
        {{"key", "guide_content"},
         {"value",
          "看一段广告即可获得手机战力，战力计入天梯。每两段广告之间需稍等片刻。战力达到100、1000、1万、5万和20万时解锁"
          "成就。"}},
        {{"key", "comment_content"}, {"value", "玩得开心吗？去商店里为我们打个分吧！"}},
        {{"key", "update_content"}, {"value", "新版本已经发布：天梯界面焕然一新，快去更新吧。"}},
    });
    data["reached"] = Json::object();
    data["signed_in"] = nullptr;
    data["turn"] = 0;
    return data;
}

bool AllOf(const Json& list, const std::function<bool(const Json&)>& holds) {
    return std::ranges::all_of(list, holds);
}

bool HasTexts(const Json& row, std::initializer_list<const char*> keys) {
    return row.is_object() &&
           std::ranges::all_of(keys, [&](const char* key) { return row.contains(key) && row[key].is_string(); });
}

/// The file as this stand-in wrote it, every value of the type that it reads.
bool Readable(const Json& data) {
    if (!data.is_object()) return false;
    // A missing key yields null, which fails the type checks below, so a single absent or mistyped
    // value here rejects the whole file.
    const Json users = data.value("users", Json()), world = data.value("world", Json()),
               config = data.value("app_config", Json()), reached = data.value("reached", Json());
    // A null or absent "signed_in" is accepted and means that nobody is signed in. The bracket
    // access comes after the null check because nlohmann's const operator needs the key to exist.
    return users.is_array() &&
           AllOf(users, [](const Json& user) { return HasTexts(user, {"username", "nickname"}); }) &&
           world.is_object() && AllOf(world, [](const Json& points) { return points.is_number_integer(); }) &&
           config.is_array() && AllOf(config, [](const Json& row) { return HasTexts(row, {"key", "value"}); }) &&
           reached.is_object() && AllOf(reached, [](const Json& list) { return list.is_array(); }) &&
           data.value("turn", Json()).is_number_integer() &&
           (data.value("signed_in", Json()).is_null() || data["signed_in"].is_string());
}

std::filesystem::path File() {
    return Platform::Get().data_directory / LadderCloudStandIn::kFile;
}

}  // namespace

Json& LadderCloudStandIn::Data() const {
    // Null means not loaded yet. Once loaded, the document is an object, so the file is read only
    // once; the member is mutable because const methods may be the first to ask.
    if (!data_.is_null()) return data_;
    const std::optional<std::string> text = ReadFile(File());
    data_ = text ? ParseJson(*text) : Json();
    // The sample stays in memory only until the first Save.
    if (!Readable(data_)) data_ = Sample();
    return data_;
}

bool LadderCloudStandIn::Save() const {
    // Serialising can throw as well as writing, for instance on text that is not valid UTF-8, so
    // both are inside the try. Only UpdateStatistics acts on the result; the other callers carry
    // on with what is in memory.
    try {
        WriteFileAtomically(File(), Data().dump(2));
        return true;
    } catch (const std::exception& error) {
        LogWarning("the ladder's cloud could not be saved: {0}", error.what());
        return false;
    }
}

std::optional<CloudUser> LadderCloudStandIn::UserNamed(const std::string& username) const {
    // A linear search that returns a copy of the first match, so the result stays valid when the
    // document changes.
    for (const Json& user : Data()["users"]) {
        if (user.value("username", "") != username) continue;
        return CloudUser{.username = username,
                         .keys = {{"nickname", user.value("nickname", "")}, {"username", username}}};
    }
    return std::nullopt;
}

void LadderCloudStandIn::Start(const Config& config) {
    Record(Format("Start {0} {1} {2} {3}", config.client_id, config.channel, config.version, config.mainland));
}

std::optional<CloudUser> LadderCloudStandIn::CachedUser() const {
    const Json& signed_in = Data()["signed_in"];
    // A stored name that is no longer among the users also counts as nobody signed in.
    return signed_in.is_string() ? UserNamed(signed_in.get<std::string>()) : std::nullopt;
}

void LadderCloudStandIn::SignIn(std::function<void(const CloudUser&)> done, PlatformSignIn::Failure failed) {
    if (!Pretend("SignIn", "使用的是模拟的平台账号")) {
        return Later([failed] { failed({PlatformError::kCancelled, "cancelled"}); });
    }
    const int64_t turn = Data()["turn"].get<int64_t>();
    // Turn 0 gives the first account, turn 1 the second and turn 2 the first again. The turn is
    // saved, so the alternation continues in the next run.
    const std::string username = kDemoAccounts[static_cast<size_t>(turn) % std::size(kDemoAccounts)];
    Data()["turn"] = turn + 1;
    Data()["signed_in"] = username;
    Save();
    Later([done, user = *UserNamed(username)] { done(user); });
}

void LadderCloudStandIn::SignOut() {
    Record("SignOut");
    // Signing out takes effect even while failing, since the result of Record is not used.
    Data()["signed_in"] = nullptr;
    Save();
}

void LadderCloudStandIn::FetchProfile(std::function<void(const PlatformProfile&)> done,
                                      PlatformSignIn::Failure failed) {
    const std::optional<CloudUser> user = CachedUser();
    // Record is evaluated first, so the call is logged with or without a user. Both causes give
    // the same message.
    if (!Record("FetchProfile") || !user) return Later([failed] { failed({.message = "nobody is signed in"}); });
    Later([done, user = *user] {
        done({.name = user.Key("nickname"), .open_id = user.username + "-open", .union_id = user.username + "-union"});
    });
}

void LadderCloudStandIn::ReadAroundUser(const LeaderboardQuery& query, const CloudUser& user,
                                        std::function<void(const std::vector<LeaderboardEntry>&)> done,
                                        Failure failed) {
    if (!Record(Format("ReadAroundUser {0} {1} {2}", query.statistic, user.username, query.limit))) {
        return Later([failed] { failed("the cloud is failing"); });
    }
    std::vector<std::pair<int64_t, std::string>> board;
    // The statistic is the name of the board, such as "world" in the sample. A board that does not
    // exist is null and yields no entries, so the answer is an empty list.
    for (const auto& [username, points] : Data()[query.statistic].items()) {
        if (points.is_number_integer()) board.emplace_back(points.get<int64_t>(), username);
    }
    // Highest points first; equal points are ordered by username, descending, because the pairs
    // are compared whole.
    std::ranges::sort(board, std::greater{});
    const auto mine = std::ranges::find(board, user.username, &std::pair<int64_t, std::string>::second);
    const int64_t centre = mine == board.end() ? 0 : mine - board.begin();
    // Centres the window on the user and then shifts it to stay within the board. With 12 entries
    // and a limit of 5, place 4 gives 4 - 2 = 2, so places 2 to 6; place 11 gives 9, cut to 7, so
    // places 7 to 11. A user who is not on the board gets the top.
    const int64_t first = std::clamp<int64_t>(centre - query.limit / 2, 0,
                                              std::max<int64_t>(0, static_cast<int64_t>(board.size()) - query.limit));
    std::vector<LeaderboardEntry> entries;
    for (int64_t rank = first; rank < static_cast<int64_t>(board.size()) && rank < first + query.limit; ++rank) {
        const auto& [points, username] = board[static_cast<size_t>(rank)];
        // Ranks count from zero. A board entry without a row in "users" still appears, carrying
        // only its username.
        entries.push_back({.rank = rank,
                           .value = static_cast<double>(points),
                           .user = UserNamed(username).value_or(CloudUser{.username = username}),
                           .statistic = query.statistic});
    }
    Later([done, entries] { done(entries); });
}

void LadderCloudStandIn::UpdateStatistics(const CloudUser& user,
                                          const std::vector<std::pair<std::string, int64_t>>& statistics,
                                          std::function<void()> done, Failure failed) {
    std::string call = "UpdateStatistics " + user.username;
    for (const auto& [name, value] : statistics) call += Format(" {0}={1}", name, value);
    if (!Record(std::move(call))) return Later([failed] { failed("the cloud is failing"); });
    // A full copy, taken before the first change, so that several statistics are kept or dropped
    // together.
    const Json before = Data();
    for (const auto& [name, value] : statistics) {
        Json& board = Data()[name];
        if (!board.is_object()) board = Json::object();
        // A user new to the board reads as null and counts from zero; 420 points and a value of
        // 100 store 520. The stored number is read again for each pair, so a name listed twice
        // adds both values.
        const Json& stored = board[user.username];
        // The points are summed as the cloud would keep them, in an int64 that stops at its ends rather than wrap.
        board[user.username] = SaturatingAdd(stored.is_number_integer() ? stored.get<int64_t>() : int64_t{0}, value);
    }
    if (!Save()) {
        // Memory goes back to what it was, so a caller that tries again after the failure does not
        // add the points twice.
        data_ = before;
        return Later([failed] { failed("the cloud could not keep the points"); });
    }
    Later(std::move(done));
}

void LadderCloudStandIn::QueryFirst(const std::string& table, const std::string& column, const std::string& value,
                                    std::function<void(const std::optional<std::map<std::string, std::string>>&)> done,
                                    Failure failed) {
    if (!Record(Format("QueryFirst {0} {1}={2}", table, column, value))) {
        return Later([failed] { failed("the cloud is failing"); });
    }
    std::optional<std::map<std::string, std::string>> found;
    const Json& rows = Data()[table];
    // A table that is missing or is no array is treated as empty, which ends in done with no row
    // and not in failed.
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        if (!row.is_object() || row.value(column, "") != value) continue;
        found.emplace();
        for (const auto& [key, cell] : row.items()) {
            // Cells that are not text are left out of the result. Looking up "key" = "version" in
            // the sample's "app_config" gives that key and the value "1".
            if (cell.is_string()) (*found)[key] = cell.get<std::string>();
        }
        break;
    }
    Later([done, found] { done(found); });
}

void LadderCloudStandIn::RegisterAchievementCallback(std::function<void(const AchievementEvent&)> callback) {
    Record("RegisterAchievementCallback");
    achievements_ = std::move(callback);
}

void LadderCloudStandIn::InitAchievements() {
    const bool works = Record("InitAchievements");
    // Without a registered callback there is nobody to answer, so RegisterAchievementCallback has
    // to come first.
    if (!achievements_) return;
    Later([callback = achievements_, works] {
        callback(works ? AchievementEvent{}
                       : AchievementEvent{.kind = AchievementEvent::kStartFailed, .error = "failing"});
    });
}

void LadderCloudStandIn::Reach(const std::string& achievement) {
    const std::optional<CloudUser> user = CachedUser();
    if (!Record("Reach " + achievement) || !user) return;
    Json& reached = Data()["reached"][user->username];
    if (!reached.is_array()) reached = Json::array();
    // Reaching an achievement again stops here, so it is stored, announced and shown to the player
    // once for each user.
    if (std::ranges::find(reached, Json(achievement)) != reached.end()) return;
    reached.push_back(achievement);
    Save();
    if (achievements_) {
        Later([callback = achievements_, achievement] {
            callback({.kind = AchievementEvent::kStatusChanged, .achievement = achievement});
        });
    }
    // Adds a second entry to Calls, after the one for Reach.
    Pretend("Unlocked " + achievement, "成就已解锁：" + NameOf(achievement));
}

bool LadderCloudStandIn::ShowAchievementPage() {
    std::string reached;
    for (const std::string& achievement : Reached()) reached += " " + NameOf(achievement);
    return Pretend("ShowAchievementPage", reached.empty() ? "还没有解锁成就" : "已解锁的成就：" + reached);
}

std::vector<std::string> LadderCloudStandIn::Reached() const {
    const std::optional<CloudUser> user = CachedUser();
    std::vector<std::string> reached;
    if (!user) return reached;
    const Json& list = Data()["reached"].value(user->username, Json::array());
    for (const Json& achievement : list) {
        // Readable checks only that each user's entry is an array, so the elements are checked
        // here.
        if (achievement.is_string()) reached.push_back(achievement.get<std::string>());
    }
    return reached;
}

}  // namespace vesk
