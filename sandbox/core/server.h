#pragma once

#include <cstdint>
#include <string>

namespace vesk::sandbox {

/// Where the sandbox listens, known before the features are set up.
struct Addresses {
    /// The web service's base address.
    std::string web;
    /// The battle server, as host:port.
    std::string siege;
};
inline Addresses addresses;

/// Adds a line to the settings file that points a client at this sandbox. For a feature's set-up.
void AddClientSetting(const std::string& section, const std::string& key, const std::string& value);

/// Serves until a signal, or the end of the parent or of the steering test. Throws if it can't start.
void RunServer();

}  // namespace vesk::sandbox
