find_package(PkgConfig REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
# Linked into the programs, so that they don't load and bind the whole shared library at their start.
set(OPENSSL_USE_STATIC_LIBS TRUE)
if(OPENSSL_CRYPTO_LIBRARY AND NOT OPENSSL_CRYPTO_LIBRARY MATCHES "\\.a$")  # found shared by an older build folder
  unset(OPENSSL_CRYPTO_LIBRARY CACHE)
  unset(OPENSSL_SSL_LIBRARY CACHE)
endif()
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2 Svg Multimedia Test)
find_package(Qt6Keychain REQUIRED)

pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(qr REQUIRED IMPORTED_TARGET libqrencode libpng)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
find_library(RE2_LIBRARY re2 REQUIRED)
