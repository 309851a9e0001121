#pragma once

#include "engine/views/widgets.h"

// Buttons that lead to the platform's community: the game's rating activity and the feed.

namespace vesk {

/// Asks the server for the game's review page.
class TapReviewButton : Owner {
public:
    explicit TapReviewButton(Button& button);
};

/// Opens a page of the feed. With a scene it opens that one directly, and tells the server nothing; without one it
/// asks the server, which opens the feed.
class TapSceneLoader : Owner {
public:
    TapSceneLoader(Button& button, std::string SceneId);
};

}  // namespace vesk
