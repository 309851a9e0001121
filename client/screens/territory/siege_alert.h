#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/siege.h"
#include "shared/protocol/web_records.h"

namespace vesk {

/// Pops up anywhere in the game when a siege city is attacked, and leads to its detail. It hears the main connection,
/// so it comes whether or not the battle server's is up.
class 视图_攻城战_被攻击提醒 final : public BaseViewModel<视图_攻城战_被攻击提醒> {
public:
    Property<std::string> CityName{this, "CityName"};
    Command ClickCommand{this, "ClickCommand"};

private:
    void OnStart() override;
    void On攻城战_被攻击提醒(const push::攻城战_被攻击提醒& push);

    int16_t city_id_ = 0;

    PushHandler attacked_{this, &视图_攻城战_被攻击提醒::On攻城战_被攻击提醒};
};

/// A title and a text from an announcement; the server opens it by its name.
class 视图_攻城战_进攻据点 final : public BaseViewModel<视图_攻城战_进攻据点> {
public:
    static inline Static<std::optional<AnnouncementObject>> Announcement;

    Property<std::string> Title{this, "Title"}, Content{this, "Content"};

private:
    void OnShowStart() override {
        const std::optional<AnnouncementObject>& announcement = *Announcement;
        if (!announcement) return;
        Title = announcement->title;
        Content = announcement->content;
    }
};

}  // namespace vesk
