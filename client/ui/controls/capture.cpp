/*
 * Takes a picture of the screen and passes it to the share kit. A click starts a routine on the
 * host component, which waits for the end of the frame, saves the file and calls back with its
 * path. The kit reports later through ShareResultHandler, which only logs.
 */
#include "client/ui/controls/capture.h"

#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "foundation/log/log.h"

namespace vesk {

// The name and callbacks are taken by value, as the routine outlives the call that starts it. The
// guard is a bare pointer and has to live until the routine ends.
Routine TakeSharePicture(std::string file_name, Property<bool>* guard,
                         std::function<void(const std::filesystem::path&)> then, std::function<void()> failed) {
    if (guard) {
        // Nothing suspends between this test and the set below, so a second click cannot slip in
        // between them.
        if (*guard) co_return;
        *guard = true;
    }
    co_await EndOfFrame();
    const std::filesystem::path file = Platform::Get().data_directory / file_name;
    LogDebug("filePath is {0}", file.string());
    const bool saved = Platform::Get().device.SaveScreenshot(file);
    // Cleared before either callback runs, so that a callback may start the next capture.
    if (guard) *guard = false;
    if (!saved) {
        LogWarning("the picture to share could not be written to {0}", file.string());
        if (failed) failed();
        co_return;
    }
    // Called without a test, unlike `failed`, so `then` has to hold a function.
    then(file);
}

void ShareToApps(const std::filesystem::path& picture) {
    using enum SharePlatform;
    SocialShare& kit = SocialShare::Get();
    kit.SubmitPolicyGrant(true);
    if (!kit.ShareImage(picture, {WeChat, WeChatMoments, QQ, WeChatFavorites}, 100, 100, ShareResultHandler)) {
        LogWarning("there is no share kit");
    }
}

namespace {

// Puts a backslash before quotes and backslashes, so that a value such as a"b does not end its
// string early.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

/// The kit's table as JSON.
std::string JsonOf(const std::map<std::string, std::string>& details) {
    std::string json = "{";
    for (const auto& [key, value] : details) {
        // The opening brace alone has size 1, so a greater size means that an entry stands before
        // this one.
        if (json.size() > 1) json += ",";
        json += Quoted(key) + ":" + Quoted(value);
    }
    return json + "}";
}

}  // namespace

void ShareResultHandler(const SocialShare::Result& result) {
    const std::string json = JsonOf(result.details);
    LogDebug("ShareResultHandler {0},{1},{2},{3}", result.request_id, result.state, result.platform, json);
    // Yields an empty text for an absent key, so a failure without a stack or message can still be
    // logged.
    const auto detail = [&](const char* key) {
        const auto found = result.details.find(key);
        return found == result.details.end() ? std::string() : found->second;
    };
    switch (result.state) {
        case ShareState::Success:
            LogDebug("share result :{0}", json);
            break;
        case ShareState::Fail:
            LogDebug("fail! throwable stack = {0}; error msg = {1}", detail("stack"), detail("msg"));
            break;
        case ShareState::Cancel:
            LogDebug("cancel !");
            break;
        default:
            break;
    }
}

// The host is kept by address and has to outlive this button.
CaptureButton::CaptureButton(Component& host, Button& button) : host_(&host) {
    button.Clicked.Listen(this, [this] { OnClick(); });
}

void CaptureButton::OnClick() {
    host_->StartRoutine(TakeSharePicture(kSharePicture, &capturing_.isCapturing, ShareToApps));
}

}  // namespace vesk
