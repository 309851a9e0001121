#include "sandbox/core/population.h"

#include "sandbox/core/accounts.h"
#include "sandbox/core/options.h"
#include "sandbox/core/player.h"
#include "sandbox/core/realms.h"
#include "sandbox/core/secrets.h"

namespace vesk::sandbox {
namespace {

struct Character {
    std::string name;
    uint8_t class_id;
    int32_t level;
};

/// The first of an account's characters is the one that it played last, which entering with none named takes: each
/// after it was played a moment before the one before it, whether or not the clock moved while they were made.
void AddCharacters(int32_t account_id, std::initializer_list<Character> characters) {
    const DateTime now = DateTime::Now();
    DateTime::Duration before{0};
    for (const auto& [name, class_id, level] : characters) {
        AddPlayer(account_id, HomeRealm().id, name, class_id, level).last_played = now - before;
        before += DateTime::Duration{1};
    }
}

}  // namespace

void Populate() {
    const std::string password_hash = HashPassword(options.demo_password);
    const auto add = [&](const std::string& name, std::initializer_list<Character> characters) -> Account& {
        Account& account = AddAccount(name);
        account.password_hash = password_hash;
        AddCharacters(account.id, characters);
        return account;
    };
    add("demo", {{"云中客", 1, 36}});
    add("friend", {{"柳如烟", 4, 32}});
    add("heroes", {{"燕归来", 2, 48}, {"听松子", 3, 21}, {"江上月", 4, 7}});
    add("admin", {{"太史令", 3, 80}}).game_manager = true;
    add("newbie", {});

    AddCharacters(0, {{"一剑霜寒", 1, 78},
                      {"青梅煮酒", 3, 74},
                      {"洛水惊鸿", 4, 69},
                      {"塞上飞燕", 2, 65},
                      {"东篱先生", 3, 58},
                      {"白马少年", 1, 52},
                      {"红袖添香", 2, 47},
                      {"江东小乔木", 4, 41},
                      {"醉卧沙场", 1, 35},
                      {"南山采药人", 3, 28},
                      {"月下吹笙", 4, 19},
                      {"陌上小桑", 2, 9}});
}

}  // namespace vesk::sandbox
