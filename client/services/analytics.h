/*
 * Gives the game one interface for reporting to analytics; each method's default body is empty, so
 * a call does nothing unless an implementation overrides it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "client/services/service.h"

namespace vesk {

/// The game platform's analytics.
class Analytics : public Service<Analytics> {
public:
    struct Options {
        std::string client_id, channel, version;
        bool mainland;
    };

    virtual void Start(const Options&) {}
    virtual void CollectAdvertiserId(bool /*collect*/) {}
    virtual void SetUser(const std::string& /*user_id*/) {}
    virtual void SetLevel(int32_t /*level*/) {}
};

}  // namespace vesk
