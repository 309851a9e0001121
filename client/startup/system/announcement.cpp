/*
 * Fetches the announcement and puts it on the sign-in screen, with the last one received standing
 * in until the new one comes. Fetch writes only the shared Announcement; ShowLatest copies it into
 * the bound properties, so it runs once at the showing and again after the fetch. A second class
 * offers a title and content as a binding source under its class name.
 */
#include "client/startup/system/announcement.h"

#include "client/net/game_manager.h"
#include "engine/platform/web_call.h"
#include "foundation/text/rich_text.h"
#include "shared/protocol/json.h"

namespace vesk {

Routine 视图_公告::Fetch(std::string route) {
    // The service's address comes from the settings, so without them there is nothing to call.
    if (!*GameManager::Settings) co_return;
    const HttpRequest request{Format("{0}/{1}", GameManager::Settings->ApiServer, route)};
    const HttpResponse answer = co_await WebCall(Decoding<AnnouncementObject>(
        request, [](const HttpResponse& answer) { return FromJson<AnnouncementObject>(answer.body); }));
    if (!answer.Ok()) co_return;
    try {
        if (const auto announcement = Decoded<AnnouncementObject>(answer)) Announcement = *announcement;
    } catch (const JsonError& error) {
        LogWarning("the announcement can't be read: {0}", error.what());
    }
}

void 视图_公告::OnShowStart() {
    StartRoutine(LoadAnnouncement());
    ShowLatest();
}

Routine 视图_公告::LoadAnnouncement() {
    Loading = true;
    co_await Fetch(IsPortrait() ? "announcementV7" : "announcementV3");
    Loading = false;
    ShowLatest();
}

void 视图_公告::ShowLatest() {
    if (!*Announcement) return;
    Title = ShownText(Announcement->title, kLongestShownName);
    Content = Announcement->content;
}

void AnnouncementViewModel::OnCreated() {
    Singleton::OnCreated();
    BindingHelper::AddSource(ClassName(), *this);
}

void AnnouncementViewModel::Load(std::string title, std::string content) {
    Title = std::move(title);
    Content = std::move(content);
}

}  // namespace vesk
