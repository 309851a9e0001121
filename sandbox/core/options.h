#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vesk::sandbox {

struct Options {
    std::filesystem::path data_dir;
    std::filesystem::path assets;
    std::filesystem::path settings_file;
    uint16_t game_port = 0;
    uint16_t battle_port = 0;
    uint16_t http_port = 0;
    std::string demo_password = "demo123";
    std::string sms_code = "123456";
    std::string archive_password = "220280";
    std::string workbook_password = "184208";
    int control_socket = -1;
    bool exit_with_parent = false;
    bool verbose = false;

    /// Whether a test holds the other end of the control socket.
    bool Steered() const { return control_socket >= 0; }
};

/// What the command line said.
inline Options options;

}  // namespace vesk::sandbox
