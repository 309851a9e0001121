#pragma once

#include <string_view>

#include "client/services/service.h"

namespace vesk {

/// The bridge to the app's activity "com.brannox.game.qqgroup.QQGroupActivity", which hands over to other apps.
/// Each call is false if that app is missing or too old.
class QQGroupBridge : public Service<QQGroupBridge> {
public:
    virtual bool gotoShop(std::string_view /*url*/) { return false; }
    virtual bool joinQQGroup(std::string_view /*key*/) { return false; }
};

}  // namespace vesk
