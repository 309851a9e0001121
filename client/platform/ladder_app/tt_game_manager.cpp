/*
 * Drives the ladder screen: it passes the buttons on to the sign-in and advert managers, reads the
 * rows around the player, and turns a watched advert into points. A sign-in reaches OnUserReady,
 * which starts the rank list and the texts of the cloud. A completed advert runs through
 * OnVideoComplete, Test and 更新积分测试 to the sign-in manager, which writes the points and then has
 * this screen read the list again. MyScore and MyRank belong to the class, not to one screen, so
 * OnStart can show them before a new list is in.
 */
#include "client/platform/ladder_app/tt_game_manager.h"

#include "client/net/game_manager.h"
#include "client/platform/adverts.h"
#include "client/platform/ladder_app/tt_ad_manager.h"
#include "client/platform/ladder_app/tt_tap_manager.h"
#include "client/platform/ladder_app/web_service.h"
#include "client/services/app_store.h"
#include "client/services/ladder_cloud.h"
#include "client/ui/dialogs/gift_notice.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

/// The rows asked for around the player; a longer answer is cut there.
constexpr int32_t kRows = 10;
/// No row lies further below the player.
constexpr int64_t kRowsBelow = 5;
constexpr size_t kLongestName = 24;
constexpr size_t kLongestText = 2000;

/// The points that each achievement needs, in order: one is reached only if those before it are.
constexpr std::pair<const char*, int64_t> kAchievements[] = {
    {"ach001", 100}, {"ach002", 1000}, {"ach003", 10000}, {"ach004", 50000}, {"ach005", 200000}};

// Counts code points, not bytes, so a cut never splits a UTF-8 sequence: a name of 24 Chinese
// characters takes 72 bytes and still passes whole under a length of 24.
std::string Bounded(const std::string& text, size_t length) {
    const std::u32string letters = ToUtf32(text);
    return letters.size() <= length ? text : ToUtf8(std::u32string_view(letters).substr(0, length));
}

// Stops at the first threshold that is not met, so the table must stay in ascending order. With
// 12000 points it reports ach001 to ach003 and returns at ach004. It runs for each world list that
// holds the player, so ids already reached are reported again.
void ReachAchievements(int64_t points) {
    for (const auto& [id, needs] : kAchievements) {
        if (points < needs) return;
        LadderCloud::Get().Reach(id);
    }
}

}  // namespace

void TTGameManager::SignIn() {
    TTTapManager::开始登录();
}

void TTGameManager::SignOut() {
    TTTapManager::退出登录();
}

void TTGameManager::RequestAdvert() {
    if (TTAdManager::Instance) TTAdManager::Instance->加载广告();
}

void TTGameManager::StopAdvert() {
    if (TTAdManager::Instance) TTAdManager::Instance->停止加载();
}

void TTGameManager::GoToUpdate() {
    TTTapManager::跳转到更新();
}

void TTGameManager::OpenAchievements() {
    TTTapManager::打开成就();
}

void TTGameManager::OpenFeed() {
    TTTapManager::打开动态();
}

void TTGameManager::Publish() {
    if (TTTapManager::Instance) TTTapManager::Instance->一键发布();
}

void TTGameManager::Leave() {
    // The mode is opened from the home screen alone, and it is the sign-in scene that shows it.
    StopAdvert();
    GameManager::LoadSignInScene();
}

void TTGameManager::GoToReview() {
    ShowComment = false;
    TTTapManager::打开评论();
}

void TTGameManager::OnStart() {
    StartRoutine(Countdown());
    ShowMine();
    // OnUserLogin skips the screen if it ran before the screen existed; running it again here sets
    // IsLogin and starts OnUserReady.
    if (*TTTapManager::LoggedIn) TTTapManager::OnUserLogin();
}

Routine TTGameManager::Countdown() {
    while (true) {
        co_await Seconds(1);
        // The value is an unsigned byte, so without the test against 0 it would wrap round to 255.
        if (*AdLoadingSecond > 0) AdLoadingSecond = static_cast<uint8_t>(*AdLoadingSecond - 1);
    }
}

void TTGameManager::OnUserReady() {
    StartRoutine(获取排行榜数据());
    获取玩法介绍();
    获取评论提示();
    ShowGuide = true;
}

void TTGameManager::ShowMine() {
    MyScoreText = ToText(*MyScore);
    // Ranks are stored counting from 1, which leaves 0 to mean that no rank is known yet.
    MyRankText = *MyRank > 0 ? Format("第 {0} 名", *MyRank) : std::string("未上榜");
}

Routine TTGameManager::获取排行榜数据() {
    if (!*TTTapManager::User) co_return;
    // A copy, because a sign-out during the wait below empties User, while the rows must still be
    // compared with the player they were asked for.
    const CloudUser me = **TTTapManager::User;
    // The callbacks and this routine share these two values on the heap, so an answer that comes
    // after the routine has ended still writes to live memory. On failure the list on the screen
    // stays as it was.
    auto entries = std::make_shared<std::optional<std::vector<LeaderboardEntry>>>();
    auto failed = std::make_shared<bool>(false);
    LadderCloud::Get().ReadAroundUser(
        {.statistic = "world",
         .member_class = "_User",
         .skip = 0,
         .limit = kRows,
         .user_keys = {"nickname", "username"}},
        me, [entries](const std::vector<LeaderboardEntry>& read) { *entries = read; },
        [failed](const std::string& message) {
            LogDebug("------- error = {0}", message);
            *failed = true;
        });
    co_await Until([=] { return entries->has_value() || *failed; });
    if (*failed) co_return;

    std::vector<LeaderboardEntry> rows = std::move(**entries);
    if (rows.size() > static_cast<size_t>(kRows)) rows.resize(kRows);
    // The highest rank number comes first, so the best placed row ends up last; rows of equal rank
    // keep the order of the answer.
    std::ranges::stable_sort(rows, std::greater{}, &LeaderboardEntry::rank);
    std::vector<std::shared_ptr<RankItemViewModel>> list;
    for (const LeaderboardEntry& entry : rows) {
        auto row = std::make_shared<RankItemViewModel>();
        row->Score = SaturateTo<int64_t>(entry.value);
        const std::string name = Bounded(entry.user.Key("nickname"), kLongestName);
        row->Username = name.empty() ? std::string("匿名玩家") : name;
        // One is added to turn a rank counted from 0 into the one shown: 0 becomes 1. The sum is
        // made as a double so that it cannot overflow before it is brought into the range of
        // int32_t.
        row->Rank = SaturateTo<int32_t>(static_cast<double>(entry.rank) + 1);
        if (entry.user.username == me.username) {
            row->IsMe = true;
            MyScore = *row->Score;
            MyRank = *row->Rank;
            if (entry.statistic == "world") ReachAchievements(*MyScore);
        }
        list.push_back(std::move(row));
    }
    // This waits until the loop is over, since MyRank may change at any row. With MyRank at 12, a
    // row of rank 17 stays and one of rank 18 goes.
    std::erase_if(list, [](const auto& row) { return *row->Rank - *MyRank > kRowsBelow; });
    ItemList.Assign(std::move(list));
    ShowMine();
}

// The target is a reference into this screen, and the answer may come after the screen is gone, so
// life is checked before target is touched. A missing row or value leaves the old text and does
// not run `then`.
void TTGameManager::ReadText(const std::string& key, Property<std::string>& target, std::function<void()> then) {
    LadderCloud::Get().QueryFirst(
        "app_config", "key", key,
        [&target, then, life = GetLife()](const std::optional<std::map<std::string, std::string>>& row) {
            if (!life->owner || !row) return;
            const auto value = row->find("value");
            if (value == row->end()) return;
            target = Bounded(value->second, kLongestText);
            if (then) then();
        },
        [key](const std::string& message) { LogDebug("the cloud has no {0}: {1}", key, message); });
}

void TTGameManager::获取玩法介绍() {
    ReadText("guide_content", GuideContent);
}

void TTGameManager::获取评论提示() {
    ReadText("comment_content", CommentConfirmContent);
}

void TTGameManager::获取更新提示(std::function<void()> then) {
    ReadText("update_content", UpdateConfirmContent, std::move(then));
}

// The two flags are opposites: opening the page also withdraws an earlier stop, so that the next
// cached advert may be shown.
void TTGameManager::打开广告加载页面(bool ok) {
    LoadingAd = ok;
    TTAdManager::UserStop = !ok;
}

void TTGameManager::OnAdError(int32_t /*code*/) {
    LogDebug("OnAdError : {0}", *PangleManager::UnitId);
    StartRoutine(RetryAfterError());
}

// Names the failed slot to the web service and takes the body of the answer as the next slot to
// load. If the request fails or there is no advert manager, the attempt is given up: LastShowAt
// starts the gap anew and the loading page closes.
Routine TTGameManager::RetryAfterError() {
    const std::string address = SlotAddress(*PangleManager::UnitId);
    LogDebug("-----error url={0}", LoggableUrl(address));
    bool ok = false;
    std::string answer;
    co_await SendGet(address, [&](bool succeeded, const std::string& text) {
        ok = succeeded;
        answer = text;
    });
    if (ok && TTAdManager::Instance) {
        LogDebug("继续尝试加载:{0}", answer);
        TTAdManager::Instance->LoadAd(5, answer);
        co_return;
    }
    LogDebug("终止加载:{0}", answer);
    TTAdManager::LastShowAt = DateTime::Now();
    LoadingAd = false;
}

void TTGameManager::OnVideoComplete(const std::string& rid) {
    // Set before the value request, so the gap runs from the end of the advert however long that
    // request takes or whether it fails.
    TTAdManager::LastShowAt = DateTime::Now();
    StartRoutine(Test(rid));
}

Routine TTGameManager::Test(std::string rid) {
    LadderCloud::Get().UseProductionCloudFunctions();
    LogDebug("**********------ test?{0}", rid);
    const std::string address = ValueAddress(rid);
    LogDebug("-----ask for ad value url={0}", LoggableUrl(address));
    bool ok = false;
    std::string answer;
    co_await SendGet(address, [&](bool succeeded, const std::string& text) {
        ok = succeeded;
        answer = text;
    });
    if (!ok) {
        LogDebug("获取分数出错:{0}", answer);
        co_return;
    }
    // The body must be a bare number: "300" is worth 300 points, while text that does not parse
    // ends the routine with nothing written.
    const std::optional<int64_t> v = Parse<int64_t>(answer);
    if (!v) co_return;
    LogDebug("**********------ test result?{0}", *v);
    更新积分测试(*v);
}

void TTGameManager::更新积分测试(int64_t v) {
    // The routine is started on the manager, which persists across scenes, rather than on this
    // screen, which the player may leave during the write.
    if (TTTapManager::Instance)
        TTTapManager::Instance->StartRoutine(TTTapManager::Instance->StartUpdateStatisticsAsync(v));
}

void TTGameManager::测试提示() {
    if (视图_礼物提示框::Instance) 视图_礼物提示框::Instance->Show("价值不错", "积分+1000");
}

}  // namespace vesk
