/*
 * Builds the addresses of the two ladder requests, which share one set of query parameters, and
 * performs the GET, handing a short body back through a callback.
 */
#include "client/platform/ladder_app/web_service.h"

#include "client/net/device_identity.h"
#include "client/net/game_manager.h"
#include "client/platform/adverts.h"
#include "client/platform/ladder_app/tt_tap_manager.h"
#include "engine/platform/web_call.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

constexpr int32_t kStatusOk = 200;
/// A slot id or a number is short; anything longer is not an answer of the service.
constexpr size_t kLongestAnswer = 256;

// Each value is percent-encoded so that it cannot start a parameter of its own: "a&b" is sent as
// "a%26b".
std::string Address(std::string_view path, const std::string& last_slot) {
    return Format("{0}{1}?app_id={2}&last_slot_id={3}&device_id={4}&union_id={5}",
                  GameManager::Instance->LocalSettings.LadderWebServer, path, PercentEncode(TTTapManager::AppId()),
                  PercentEncode(last_slot), PercentEncode(GetDeviceUniqueId()),
                  PercentEncode(*PangleManager::PlayerId));
}

}  // namespace

// The callback runs before the routine ends, so a caller that awaits it may capture its own locals
// by reference.
Routine SendGet(std::string url, LadderAnswer answered) {
    const HttpResponse response = co_await WebCall(
        {.url = url, .headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}}});
    // A body of 256 bytes passes and one of 257 fails, even on status 200. A failure hands over at
    // most the first 64 bytes, which may be none.
    const bool ok = response.Ok() && response.status == kStatusOk && response.body.size() <= kLongestAnswer;
    answered(ok, ok ? response.body : response.body.substr(0, 64));
}

std::string SlotAddress(const std::string& last_slot) {
    return Address("/api/ask/adid", last_slot);
}

std::string ValueAddress(const std::string& rid) {
    // Address has already opened the query with "?", so the further parameter is joined with "&".
    return Address("/api/ask/advalue", *PangleManager::UnitId) + "&rid=" + PercentEncode(rid);
}

}  // namespace vesk
