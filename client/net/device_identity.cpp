#include "client/net/device_identity.h"

#include <algorithm>
#include <memory>
#include <random>

#include <ifaddrs.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include "engine/platform/preferences.h"
#include "foundation/log/log.h"

namespace vesk {
namespace {

std::string Hexadecimal(std::span<const uint8_t> bytes) {
    std::string text;
    for (uint8_t byte : bytes) text += ToText(byte, "X2");
    return text;
}

}  // namespace

std::string GetDeviceUniqueId() {
    const std::string key = "DeviceUniqueId";
    if (Preferences::GetString(key).empty()) {
        std::array<uint8_t, 16> bytes;
        std::random_device entropy;
        std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(entropy()); });
        Preferences::SetString(key, Hexadecimal(bytes));
    }
    return Preferences::GetString(key);
}

std::string GetDeviceModel() {
    utsname system{};
    uname(&system);
    return Format("{0} {1}", system.sysname, system.machine);
}

std::string GetMacAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!interface->ifa_addr || interface->ifa_addr->sa_family != AF_PACKET) continue;
        LogDebug("{0}", interface->ifa_name);
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(interface->ifa_addr);
        const std::span address(link.sll_addr, std::min<size_t>(link.sll_halen, sizeof link.sll_addr));
        if (std::ranges::any_of(address, std::identity())) return Hexadecimal(address);
    }
    return {};
}

}  // namespace vesk
