#pragma once

#include <functional>
#include <string_view>

#include "client/services/service.h"

namespace vesk {

/// The game platform's store app.
class AppStore : public Service<AppStore> {
public:
    /// Updates the game in the store, or else opens the web page. Nobody waits for the outcome.
    virtual void UpdateGame(std::string_view /*app_id*/, std::string_view /*fallback_url*/) {}
    virtual void OpenReview(std::string_view /*app_id*/, std::function<void(bool opened)> done) { done(false); }
};

}  // namespace vesk
