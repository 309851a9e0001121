#include "shared/protocol/web_records.h"

#include <cstdlib>

#include "shared/protocol/json.h"

using namespace vesk;

namespace {

template <class R>
void Check(std::string_view body) {
    R record;
    try {
        record = FromJson<R>(body);
    } catch (const JsonError&) {
        return;
    }
    if (FromJson<R>(ToJson(record)) != record) std::abort();
}

constexpr void (*kChecks[])(std::string_view) = {
    Check<ListJsonData<ServerObject>>, Check<ListJsonData<GamePlayerObject>>,
    Check<SingleJsonData<DiscuzUser>>, Check<DiscuzLoginResponse>,
    Check<HttpErrorResponse>,          Check<Error422Response>,
    Check<AnnouncementObject>,         Check<WechatObject>};

}  // namespace

/// The first byte picks a record and the rest is its body. Whatever is read survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size != 0) kChecks[data[0] % std::size(kChecks)]({reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
