#pragma once

#include <memory>
#include <string_view>

#include "engine/core/statics.h"

namespace vesk {

/// The bridge to the app's activity "com.brannox.game.qqgroup.QQGroupActivity", which hands over to other apps.
/// Each call is false if that app is missing or too old.
class QQGroupBridge {
public:
    /// Empty where there is no such activity.
    static inline Static<std::shared_ptr<QQGroupBridge>> Current;

    virtual ~QQGroupBridge() = default;
    virtual bool gotoShop(std::string_view url) = 0;
    virtual bool joinQQGroup(std::string_view key) = 0;
};

}  // namespace vesk
