#pragma once

#include "client/net/game_manager.h"
#include "foundation/http/http.h"
#include "shared/protocol/json.h"
#include "shared/protocol/web_records.h"

namespace vesk {

/// Takes the web service's records out of their envelopes. Both throw JsonError for an answer that can't be read.
struct WebModelConverter {
    template <class T>
    static std::vector<T> ConvertToList(std::string_view json) {
        json_mapping::Expect(json_mapping::ParseObject(json)["data"].is_array(), "data", "an array");
        std::vector<T> records;
        for (JsonItem<T>& item : FromJson<ListJsonData<T>>(json).data) records.push_back(std::move(item.attributes));
        return records;
    }

    /// A record of default values if the answer holds none.
    template <class T>
    static T ConvertToSingle(std::string_view json) {
        return IsBlank(json) || Trim(json) == "null" ? T() : FromJson<SingleJsonData<T>>(json).data.attributes;
    }
};

/// The request, with its answer read off the main thread by `read`, a T from the answer's body; `Decoded<T>` gives it.
template <class T>
HttpRequest Reading(HttpRequest request, T (*read)(std::string_view body)) {
    return Decoding<T>(std::move(request), [read](const HttpResponse& answer) { return read(answer.body); });
}

/// A GET of a path of the web service, such as "/playersV2", in the name of the token's holder.
inline HttpRequest AuthorizedRequest(std::string_view path, const std::string& token) {
    return {.url = Format("{0}{1}", GameManager::Settings->ApiServer, path),
            .headers = {{"Authorization", "Bearer " + token}, {"Accept", "application/json"}}};
}

}  // namespace vesk
