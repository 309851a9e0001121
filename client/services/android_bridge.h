#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/services/service.h"

namespace vesk {

/// The bridge to the app's Android activities. A call makes an object of an activity class by its full name, calls
/// one method of it with text arguments and lets the object go. The activity answers later, if at all, through
/// `AndroidReceivers`.
class AndroidBridge : public Service<AndroidBridge> {
public:
    /// False if the class or the method is missing, as it is everywhere but on Android.
    virtual bool Call(std::string_view /*activity*/, std::string_view /*method*/,
                      const std::vector<std::string>& /*arguments*/) {
        return false;
    }
};

/// The client's objects that the Android side calls by name, each method with one text.
class AndroidReceivers {
public:
    using Method = std::function<void(const std::string& text)>;

    /// Until `Remove` of the same receiver.
    static void Add(const std::string& receiver, const std::string& method, Method call);
    static void Remove(const std::string& receiver);
    /// False, and logged, when no live receiver of that name has that method.
    static bool Deliver(const std::string& receiver, const std::string& method, const std::string& text);

    /// A result code as the activities write it: decimal, 0 for success. Nothing for any other text, nor for a
    /// number outside 0 to 255.
    static std::optional<uint8_t> ResultCode(std::string_view text);
};

/// The in-app browser, which opens a web page over the game with its default display options.
class InAppBrowser : public Service<InAppBrowser> {
public:
    /// False if it could not open it.
    virtual bool Open(std::string_view /*url*/) { return false; }
};

}  // namespace vesk
