#pragma once

#include <string>
#include <string_view>

namespace vesk::sandbox {

/// 256 random bits in hexadecimal.
std::string RandomToken();
/// In hexadecimal.
std::string Sha256(std::string_view bytes);

/// A fresh salt and the slow hash of the password, as one text.
std::string HashPassword(std::string_view password);
/// False for an empty `hash`, which stands for an account without a password.
bool PasswordMatches(std::string_view password, std::string_view hash);

}  // namespace vesk::sandbox
