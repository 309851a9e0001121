/*
 * Sends the new name and passwords under the current token and treats the reply as a sign-in
 * answer, so the id and token it carries replace the stored ones. A refused reply leaves the
 * screen open with its fields intact.
 */
#include "client/startup/account/set_password.h"

#include "client/startup/home/home.h"
#include "client/startup/web_service.h"
#include "client/ui/notices/top_message.h"
#include "engine/platform/preferences.h"

namespace vesk {

void 视图_设定密码::OnShowStart() {
    Username = Preferences::GetString("Nickname");
}

// Builds the request before returning and is no coroutine itself, so the token reference need not
// outlive the call.
Routine 视图_设定密码::UpdateAccount(const std::string& access_token) {
    static constexpr const char* kFailure = "更新用户信息失败";
    HttpRequest request = AuthorizedRequest("/account/update", access_token);
    request.method = HttpMethod::Post;
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = NetworkFactory::RequestBody(
        {{"username", *Username}, {"password", *Password}, {"password1", *Password1}, {"password2", *Password2}});
    return NetworkFactory::SendHttp(std::move(request), kFailure, [this](const std::string& body) {
        if (!视图_主页默认界面::TakeLoginAnswer(body, kFailure)) return;
        View->Hide(/*instant=*/true);
        TopMessageViewModel::Show("恭喜更新成功");
    });
}

}  // namespace vesk
