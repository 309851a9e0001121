/*
 * Holds the accounts in one list for the whole process and finds them by linear search. Tokens and
 * outside identities are stored as digests, so a lookup hashes what it is given and compares the
 * results.
 */
#include "sandbox/core/accounts.h"

#include "sandbox/core/secrets.h"

namespace vesk::sandbox {
namespace {

constexpr int32_t kFirstAccountId = 1001;
constexpr size_t kTokensKept = 16;

Account* Find(const std::function<bool(const Account&)>& matches) {
    const auto found = std::ranges::find_if(Accounts(), matches);
    return found == Accounts().end() ? nullptr : &*found;
}

}  // namespace

std::string Account::IssueToken() {
    // Makes room before adding: the 17th token pushes out the first, which then no longer finds
    // the account.
    if (token_digests.size() >= kTokensKept) token_digests.erase(token_digests.begin());
    std::string token = RandomToken();
    token_digests.push_back(Sha256(token));
    return token;
}

void Account::Bind(const std::string& provider, std::string_view identity) {
    // An identity leads to one account at a time, so it is first taken from its present holder.
    // That may be this account, which gets it back on the next line.
    if (Account* previous = FindAccountByIdentity(provider, identity)) previous->identities.erase(provider);
    identities[provider] = Sha256(identity);
}

// A deque keeps references to its elements valid when it grows at the end; a vector would move
// them.
std::deque<Account>& Accounts() {
    static std::deque<Account> accounts;
    return accounts;
}

Account& AddAccount(std::string name) {
    // Ids count up from the last account, 1001 and then 1002, so they stay unique only while the
    // list remains in ascending order.
    const int32_t id = Accounts().empty() ? kFirstAccountId : Accounts().back().id + 1;
    return Accounts().emplace_back(Account{.id = id, .name = std::move(name)});
}

Account* FindAccount(int32_t id) {
    return Find([&](const Account& account) { return account.id == id; });
}

Account* FindAccountByName(std::string_view name) {
    return Find([&](const Account& account) { return account.name == name; });
}

Account* FindAccountByToken(std::string_view token) {
    const std::string digest = Sha256(token);
    return Find([&](const Account& account) { return std::ranges::count(account.token_digests, digest) > 0; });
}

Account* FindAccountByIdentity(const std::string& provider, std::string_view identity) {
    const std::string digest = Sha256(identity);
    return Find([&](const Account& account) {
        const auto bound = account.identities.find(provider);
        return bound != account.identities.end() && bound->second == digest;
    });
}

}  // namespace vesk::sandbox
