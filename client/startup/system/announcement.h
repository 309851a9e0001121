#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/web_records.h"

namespace vesk {

/// The announcement of the sign-in scene, fetched anew at every showing.
class 视图_公告 final : public BaseViewModel<视图_公告> {
public:
    /// The last one received, so that a showing has text at once.
    static inline Static<std::optional<AnnouncementObject>> Announcement;

    /// Fetches a route of the web service into `Announcement`, which stays as it is on any failure.
    static Routine Fetch(std::string route);

    Property<std::string> Title{this, "Title"};
    Property<std::string> Content{this, "Content"};
    Property<bool> Loading{this, "Loading"};

private:
    void OnShowStart() override;
    Routine LoadAnnouncement();
    void ShowLatest();
};

/// An announcement as a named binding source, for a layout that shows one by itself.
class AnnouncementViewModel final : public Singleton<AnnouncementViewModel> {
public:
    Property<std::string> Title{this, "Title"};
    Property<std::string> Content{this, "Content"};

    void Load(std::string title, std::string content);

private:
    void OnCreated() override;
};

}  // namespace vesk
