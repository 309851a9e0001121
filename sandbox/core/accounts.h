#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vesk::sandbox {

struct Account {
    int32_t id = 0;
    std::string name;
    std::string password_hash;
    /// Other ways in, by provider ("mobile", "device", "taptap", "wechat"). Only digests are kept.
    std::map<std::string, std::string> identities;
    /// Of the tokens that are still good, oldest first.
    std::vector<std::string> token_digests;
    bool game_manager = false;
    bool banned = false;

    std::string IssueToken();
    void Bind(const std::string& provider, std::string_view identity);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, id, name, password_hash, identities, token_digests, game_manager, banned)

/// Accounts are never removed, so references to them stay good.
std::deque<Account>& Accounts();
Account& AddAccount(std::string name);

/// Each gives null if there is none.
Account* FindAccount(int32_t id);
Account* FindAccountByName(std::string_view name);
Account* FindAccountByToken(std::string_view token);
Account* FindAccountByIdentity(const std::string& provider, std::string_view identity);

}  // namespace vesk::sandbox
