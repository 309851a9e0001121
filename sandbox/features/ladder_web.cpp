// The makers' web service of the ladder mini-app: which advert slot to load next, and what a watched advert was worth.

#include "foundation/text/format.h"
#include "sandbox/core/server.h"
#include "sandbox/core/web.h"
#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

/// The slots in turn: a failed load asks for the one after the last.
constexpr const char* kSlots[] = {"zozur-slot-1", "zozur-slot-2", "zozur-slot-3"};

std::string NextSlot(const std::string& last) {
    const auto found = std::ranges::find(kSlots, last);
    if (found == std::end(kSlots) || found + 1 == std::end(kSlots)) return kSlots[0];
    return *(found + 1);
}

/// Each watched advert is worth a little more than the last, per device.
int64_t ValueOf(const WebRequest& request) {
    static std::map<std::string, int64_t> watched;
    const int64_t count = ++watched[request.Field("device_id")];
    return 100 + 20 * std::min<int64_t>(count - 1, 20);
}

const Feature ladder_web([] {
    AddClientSetting("LocalGameSettings", "LadderWebServer", addresses.web);
    AddClientSetting("LocalGameSettings", "LadderWaitSecond", "8");
    OnGet("/api/ask/adid", [](const WebRequest& request) {
        request.Field("app_id");
        return WebAnswer::Text(NextSlot(request.Field("last_slot_id")));
    });
    OnGet("/api/ask/advalue", [](const WebRequest& request) {
        request.Field("rid");
        return WebAnswer::Text(Format("{0}", ValueOf(request)));
    });
    OnGet("/app/[^/]+", [](const WebRequest&) { return WebAnswer::Text("zozur 手机天梯：最新版本的下载页。"); });
});

}  // namespace
}  // namespace vesk::sandbox
