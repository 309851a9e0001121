#pragma once

#include <filesystem>
#include <functional>

#include "client/services/social_share.h"
#include "engine/binding/property.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/views/widgets.h"

// A picture of the screen to share. Every way to share takes it alike, into one file of the data directory, and then
// hands the file on.

namespace vesk {

/// The file that sharing a picture of the game writes, and that the next such picture replaces.
inline constexpr const char* kSharePicture = "velnshare.jpg";

/// Waits until the frame is drawn, saves what the screen shows as `file_name` in the data directory (a JPEG at quality
/// 75), and hands the path to `then`. `guard`, if given, is set meanwhile: a capture while it is set does nothing, and
/// it is cleared when the attempt ends, a failed one included. A failure is logged and calls `failed` in place of
/// `then`.
Routine TakeSharePicture(std::string file_name, Property<bool>* guard,
                         std::function<void(const std::filesystem::path&)> then, std::function<void()> failed = {});

/// Offers a picture to the chat apps through the share kit, with the kit's result logged.
void ShareToApps(const std::filesystem::path& picture);
void ShareResultHandler(const SocialShare::Result& result);

/// A share button: its click takes a picture and offers it to the chat apps, one attempt at a time.
class CaptureButton : Owner {
public:
    /// The owner is whatever the button's routines run on.
    CaptureButton(Component& host, Button& button);

    void OnClick();
    void 一键发布() { OnClick(); }

    Property<bool>& IsCapturing() { return capturing_.isCapturing; }

private:
    struct State : Bindable {
        Property<bool> isCapturing{this, "isCapturing"};
    };
    Component* host_;
    State capturing_;
};

}  // namespace vesk
