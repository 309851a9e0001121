/*
 * Plays the part of the advert network and of social sharing. Load remembers slot and user and
 * answers later; Show opens a page with a countdown, whose listener hears of shown, completed and
 * closed. Completing an advert also reports the watch to the game server, if the settings give an
 * address for it. Record and Pretend return whether a call is to succeed, which lets failures be
 * played through as well.
 */
#include "client/platform/stand_ins/adverts.h"

#include <random>

#include "client/net/game_manager.h"
#include "engine/platform/web_call.h"
#include "foundation/log/log.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

/// A network's transaction id: unique, also across the runs of the game, as a count from 1 each run would not be.
std::string NewWatchId(const std::string& user) {
    std::random_device entropy;
    std::string id = user + "-";
    // Each round adds eight hexadecimal digits, so user "42" gets "42-" followed by 32 digits.
    for (int i = 0; i < 4; ++i) id += ToText(entropy(), "X8");
    return id;
}

// Both strings are taken by value, because the routine goes on after its caller has returned. The
// warning names the address without the query, which holds the user's id.
Routine Call(std::string address, std::string query) {
    const HttpResponse answer = co_await WebCall({.url = address + query});
    if (!answer.Ok()) LogWarning("the game server did not take a watched advert: {0} {1}", address, answer.status);
}

}  // namespace

void 视图_广告演示::Open(std::string slot, RewardedAdverts::ShowListener listener) {
    listener_ = std::move(listener);
    Slot = std::move(slot);
    Second = kSeconds;
    CanFinish = false;
    SecondText = Format("{0} 秒后可领取奖励", kSeconds);
    View->Show(/*instant=*/true);
    if (listener_.shown) listener_.shown("stand-in", 0, Slot);
    // A countdown left from an earlier opening must end first, or two routines would both take
    // seconds off and the reward would come too soon.
    countdown_.Stop();
    countdown_ = StartRoutine(Countdown());
}

Routine 视图_广告演示::Countdown() {
    // With 2 seconds left, the text changes to 1 after one second and to the finished message
    // after the next. Only then is CanFinish set, so Finish does nothing before that.
    while (Second > 0) {
        co_await Seconds(1);
        Second = Second - 1;
        SecondText = Second > 0 ? Format("{0} 秒后可领取奖励", *Second) : std::string("广告已播放完毕");
    }
    CanFinish = true;
}

void 视图_广告演示::Finish() {
    if (!CanFinish) return;
    // The listener is taken out before any callback runs, so a second press finds an empty one and
    // the reward is given once. It also lets a callback open the page again without its new
    // listener being lost. The reward is told before the closing.
    auto listener = std::exchange(listener_, {});
    View->Hide(/*instant=*/true);
    if (listener.completed) listener.completed(Slot);
    if (listener.closed) listener.closed();
}

// Leaves without telling `completed`, so there is no reward even if the countdown has run out.
// Stopping the countdown keeps the hidden page from changing further.
void 视图_广告演示::Close() {
    countdown_.Stop();
    auto listener = std::exchange(listener_, {});
    View->Hide(/*instant=*/true);
    if (listener.closed) listener.closed();
}

bool AdvertStandIn::Load(const Request& request, LoadListener listener) {
    slot_ = request.slot_id;
    user_ = request.user_id;
    const bool works = Record(Format("Load {0} {1}", request.slot_id, request.user_id));
    // The result goes through Later, not out of this call, so the return value says only that the
    // request was taken, even when the load is to fail.
    Later([listener, works] { works ? listener.cached() : listener.failed(40001, "演示广告加载失败"); });
    return true;
}

bool AdvertStandIn::Show(int32_t scene, ShowListener listener) {
    if (!Record(Format("Show {0} {1}", slot_, scene))) {
        Later([listener] { listener.failed(40002, "演示广告无法播放"); });
        return true;
    }
    // A copy in which only `completed` is replaced: the server is told first, then the caller's
    // own handler. Slot and user are captured by value, so a Load made while the page is open does
    // not change who is rewarded.
    ShowListener told = listener;
    told.completed = [this, listener, slot = slot_, user = user_](const std::string& rid) {
        TellGameServer(slot, user);
        if (listener.completed) listener.completed(rid);
    };
    GameManager::Run(视图_广告演示::WhenLoaded(
        [slot = slot_, told](视图_广告演示& page) mutable { page.Open(slot, std::move(told)); }));
    return true;
}

void AdvertStandIn::TellGameServer(const std::string& slot, const std::string& user) {
    // The id of this watch, which the server takes once.
    const std::string watch = NewWatchId(user);
    const std::string& address = GameManager::Instance->LocalSettings.AdvertRewardCallback;
    // Record stands first in the test so that the watch is noted even when no address is set. If
    // it returns false, the server hears nothing, as with a lost callback.
    if (!Record(Format("Reward {0} {1}", slot, user)) || address.empty()) return;
    GameManager::Run(Call(address, Format("?user_id={0}&slot_id={1}&trans_id={2}", PercentEncode(user),
                                          PercentEncode(slot), PercentEncode(watch))));
}

void SocialShareStandIn::SubmitPolicyGrant(bool granted) {
    Record(Format("SubmitPolicyGrant {0}", granted));
}

bool SocialShareStandIn::ShareImage(const std::filesystem::path& image, const std::vector<SharePlatform>& platforms,
                                    float x, float y, Handler handler) {
    std::string names;
    for (const SharePlatform platform : platforms) names += Format(" {0}", ToNumber(platform));
    if (!Pretend(Format("ShareImage {0} at {1},{2}:{3}", image.filename().string(), x, y, names),
                 "没有可分享的应用，已取消")) {
        return false;
    }
    // The first platform is picked now, while the caller's list is sure to exist; an empty list
    // gives WeChat. The state is Cancel because nothing was shared.
    Later([handler, first = platforms.empty() ? SharePlatform::WeChat : platforms.front()] {
        handler({.request_id = 1, .state = ShareState::Cancel, .platform = first});
    });
    return true;
}

}  // namespace vesk
