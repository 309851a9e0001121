#pragma once

#include <string>

namespace vesk {

/// Tells this installation from all others. It is drawn at random on first use and says nothing about the machine.
/// A quick-game account signs in by it alone, so never log it.
std::string GetDeviceUniqueId();
/// Such as "Linux x86_64".
std::string GetDeviceModel();
/// The hardware address of the first network interface that has one, in hexadecimal; empty if none has.
std::string GetMacAddress();

}  // namespace vesk
