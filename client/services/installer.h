#pragma once

#include <filesystem>

#include "client/services/service.h"

namespace vesk {

/// The bridge to the app's activities that hand a package to the system's installer.
class Installer : public Service<Installer> {
public:
    static constexpr std::string_view kUpdateActivity = "com.brannox.game.pay.ApkActivity";
    static constexpr std::string_view kReleaseActivity = "com.brannox.game.apkinstall.ApkInstallActivity";

    /// The caller has checked the package. False if no installer took it.
    virtual bool Install(std::string_view /*activity*/, const std::filesystem::path& /*package*/) { return false; }
};

}  // namespace vesk
