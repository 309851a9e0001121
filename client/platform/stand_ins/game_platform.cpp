/*
 * Answers the game's platform calls from the local machine. Requests are logged through Record or
 * Pretend, and the result of that call picks between the success and the failure path. Callbacks
 * run through Later, so a caller has returned before its answer arrives, and the lambdas copy what
 * they need instead of holding the object. Between runs only the signed-in flag in Preferences
 * survives; the options and the feed's callback come from each Init, which must run first.
 */
#include "client/platform/stand_ins/game_platform.h"

#include "client/net/device_identity.h"
#include "engine/platform/preferences.h"
#include "foundation/text/format.h"

namespace vesk {
namespace {

constexpr const char* kSignedInKey = "StandInPlatformUser";

}  // namespace

void SignInStandIn::SignIn(std::function<void(const PlatformToken&)> done, Failure failed) {
    if (!Pretend("SignIn", "使用的是模拟的平台账号")) {
        // A failure reaches the caller on a later frame too, so both outcomes arrive in the same
        // order relative to the call.
        return Later([failed] { failed({PlatformError::kCancelled, "cancelled"}); });
    }
    // The flag is set before the answer is queued, so HasUser is already true when done runs.
    Preferences::SetInt(kSignedInKey, 1);
    Later([done] { done({"stand-in", GetDeviceUniqueId(), "mac", "stand-in", "hmac-sha-1"}); });
}

bool SignInStandIn::HasUser() const {
    return Preferences::GetInt(kSignedInKey) == 1;
}

void SignInStandIn::FetchProfile(std::function<void(const PlatformProfile&)> done, Failure failed) {
    // Record stands first so that the request is logged even when nobody is signed in.
    if (!Record("FetchProfile") || !HasUser()) return Later([failed] { failed({.message = "nobody is signed in"}); });
    Later([done] { done({.name = "演示玩家", .open_id = "stand-in-open", .union_id = "stand-in-union"}); });
}

void SignInStandIn::SignOut() {
    Record("SignOut");
    // The flag goes even while Failing is set, because the result of Record is not used here.
    Preferences::DeleteKey(kSignedInKey);
}

void AntiAddictionStandIn::Init(Options options) {
    Record(Format("Init {0} {1} {2} {3}", options.game_id, options.time_limit, options.payment_limit,
                  options.switch_account));
    options_ = std::move(options);
}

void AntiAddictionStandIn::StartCheck(bool platform_account, const std::string& user) {
    const bool works = Pretend(Format("StartCheck {0} {1}", platform_account, user), "没有进行真实的实名认证");
    // The options and the verdict are copied now, so a change to Verdict after this call affects
    // only the next check.
    Later([works, options = options_, verdict = Verdict] {
        works ? options.on_verdict(verdict) : options.on_error("failing");
    });
}

void AnalyticsStandIn::Start(const Options& options) {
    Record(Format("Start {0} {1} {2} {3}", options.client_id, options.channel, options.version, options.mainland));
}

void AnalyticsStandIn::CollectAdvertiserId(bool collect) {
    Record(Format("CollectAdvertiserId {0}", collect));
}

void AnalyticsStandIn::SetLevel(int32_t level) {
    Record(Format("SetLevel {0}", level));
}

void CommunityFeedStandIn::Init(const std::string& client_id, Callback callback) {
    Record("Init " + client_id);
    callback_ = std::move(callback);
}

void CommunityFeedStandIn::FetchNotificationCount() {
    // While failing, no event is raised at all, so the caller simply hears nothing.
    if (Record("FetchNotificationCount")) Raise(kNotificationCount, ToText(Unread));
}

void CommunityFeedStandIn::CloseAfterAsking(const std::string& title, const std::string& content) {
    Record(Format("CloseAfterAsking {0} {1}", title, content));
}

bool CommunityFeedStandIn::Publish(Orientation orientation, const std::vector<std::filesystem::path>& images,
                                   const std::string& text) {
    std::string call = Format("Publish {0}", static_cast<int32_t>(orientation));
    for (const std::filesystem::path& image : images) call += " " + image.filename().string();
    return Pretend(call + " " + text, "动态没有真的发布出去");
}

void CommunityFeedStandIn::Show(std::string call) {
    if (Pretend(std::move(call), "这里没有平台社区可以打开")) Raise(kOpened, "");
}

void CommunityFeedStandIn::Raise(Event event, std::string message) {
    // The callback is copied, so an answer already queued still goes to the old one if Init is
    // called again.
    Later([callback = callback_, event, message] { callback(event, message); });
}

void AppStoreStandIn::UpdateGame(std::string_view app_id, std::string_view fallback_url) {
    Pretend(Format("UpdateGame {0} {1}", app_id, fallback_url), "这里没有应用商店可以打开");
}

void AppStoreStandIn::OpenReview(std::string_view app_id, std::function<void(bool opened)> done) {
    // Pretend runs while the lambda is being built, so the log entry and the toast come at once
    // and only done waits.
    Later([done, opened = Pretend(Format("OpenReview {0}", app_id), "这里没有评价页面可以打开")] { done(opened); });
}

}  // namespace vesk
