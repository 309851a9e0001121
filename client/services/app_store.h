#pragma once

#include <memory>
#include <string_view>

#include "engine/core/statics.h"

namespace vesk {

/// The game platform's store app.
class AppStore {
public:
    /// Empty where there is none.
    static inline Static<std::shared_ptr<AppStore>> Current;

    virtual ~AppStore() = default;
    /// Updates the game in the store, or else opens the web page. Nobody waits for the outcome.
    virtual void UpdateGame(std::string_view app_id, std::string_view fallback_url) = 0;
};

}  // namespace vesk
