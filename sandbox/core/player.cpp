/*
 * Keeps the characters in one deque, to which the code here only appends, and finds them by
 * scanning it from the front. Pushes and responses go through the player's session pointers and
 * are dropped while the pointer is null. Feature data starts as JSON in `saved_states_`; `Keep`
 * hands a part to its feature and registers a saver, and `Save` lays the savers' results over the
 * JSON as loaded.
 */
#include "sandbox/core/player.h"

#include "sandbox/core/secrets.h"
#include "sandbox/core/session.h"

namespace vesk::sandbox {
namespace {

constexpr int32_t kFirstPlayerNumber = 10001;
/// Keeps clear of the small numbers that features give their own things.
constexpr uint64_t kPlayerIds = uint64_t{1} << 56;
constexpr size_t kIdDigits = 24;

std::vector<Player*> Select(const std::function<bool(const Player&)>& matches) {
    std::vector<Player*> selected;
    for (Player& player : Players()) {
        if (matches(player)) selected.push_back(&player);
    }
    return selected;
}

// Scans the whole deque even after a match; if several players match, the one added first wins.
Player* Find(const std::function<bool(const Player&)>& matches) {
    const std::vector<Player*> found = Select(matches);
    return found.empty() ? nullptr : found.front();
}

// Text that doesn't parse as a date becomes the current time, so it doesn't stop a character from
// loading. A value that isn't a string still throws.
DateTime ReadDate(const nlohmann::json& text) {
    return DateTime::Parse(text.get<std::string>()).value_or(DateTime::Now());
}

}  // namespace

ObjectId Player::Id() const {
    return ObjectId::FromNumber(kPlayerIds + number);
}

bool Player::IsPortrait() const {
    return game_ && game_->portrait;
}

bool Player::IsGameManager() const {
    const Account* account = FindAccount(account_id);
    return account && account->game_manager;
}

void Player::Push(PushCode code, ParameterTable parameters) {
    if (game_) game_->Push(code, std::move(parameters));
}

void Player::PushSiege(PushCode code, ParameterTable parameters) {
    if (siege_) siege_->Push(code, std::move(parameters));
}

void Player::Respond(OperationCode operation, ParameterTable parameters) {
    if (game_) game_->Respond(operation, std::move(parameters));
}

void Player::Kick() {
    if (siege_) siege_->Close();
    if (game_) game_->Close();
}

void Player::After(Duration delay, std::function<void()> action) {
    // `visit` is the count when the delay starts. If it is 3 then and `visit_` is 4 at the end,
    // the player has left, and the action is dropped even if they are back by now. Holding `this`
    // relies on players never being removed.
    sandbox::After(delay, [this, visit = visit_, action = std::move(action)] {
        if (visit == visit_) action();
    });
}

bool Player::Keep(const std::string& key, const std::function<void(const nlohmann::json&)>& restore,
                  std::function<nlohmann::json()> save) {
    try {
        if (saved_states_.contains(key)) restore(saved_states_[key]);
    } catch (const std::exception& error) {
        // Returning before the saver is registered is what preserves the part: `Save` then finds
        // no saver for the key and writes the loaded JSON again. `restore` may have filled its
        // object halfway, so `State` replaces that object.
        damaged_.push_back({key, error.what()});
        return false;
    }
    savers_[key] = std::move(save);
    return true;
}

nlohmann::json Player::Save() const {
    nlohmann::json states = saved_states_;
    // Only parts that a feature has asked for are overwritten; the rest pass through from the last
    // load.
    for (const auto& [key, save] : savers_) states[key] = save();
    return {{"number", number},
            {"account", account_id},
            {"realm", realm_id},
            {"name", name},
            {"class", class_id},
            {"level", level},
            {"created", created.ToIso8601()},
            {"last_played", last_played.ToIso8601()},
            {"features", states}};
}

// Has to run before any feature calls `State` for this player. A state made earlier would have
// found nothing to restore, and its saver would then overwrite the loaded part. A missing key
// throws, with the fields before it already set.
void Player::Restore(const nlohmann::json& saved) {
    saved.at("number").get_to(number);
    saved.at("account").get_to(account_id);
    saved.at("realm").get_to(realm_id);
    saved.at("name").get_to(name);
    saved.at("class").get_to(class_id);
    saved.at("level").get_to(level);
    created = ReadDate(saved.at("created"));
    last_played = ReadDate(saved.at("last_played"));
    saved_states_ = saved.at("features").get<nlohmann::json::object_t>();
}

// A deque, since appending to it leaves references to its elements valid; a vector would move the
// players as it grew.
std::deque<Player>& Players() {
    static std::deque<Player> players;
    return players;
}

Player& AddPlayer(int32_t account_id, int32_t realm_id, std::string name, uint8_t class_id, int32_t level) {
    // Takes the last player to have the highest number: the first gets 10001, the next 10002.
    // Players must therefore stay in ascending order for numbers to be unique.
    const int32_t number = Players().empty() ? kFirstPlayerNumber : Players().back().number + 1;
    Player& player = Players().emplace_back();
    player.number = number;
    player.account_id = account_id;
    player.realm_id = realm_id;
    player.name = std::move(name);
    player.class_id = class_id;
    player.level = level;
    player.created = player.last_played = DateTime::Now();
    return player;
}

std::vector<Player*> OnlinePlayers() {
    return Select(&Player::IsOnline);
}

// Nothing is sorted here: residents come in the order they were added, so whoever adds them must
// put the highest level first.
std::vector<Player*> Residents() {
    return Select([](const Player& player) { return player.account_id == 0; });
}

std::vector<Player*> PlayersOf(const Account& account) {
    return Select([&](const Player& player) { return player.account_id == account.id; });
}

Player* FindPlayer(const ObjectId& id) {
    return Find([&](const Player& player) { return player.Id() == id; });
}

Player* FindPlayer(int32_t number) {
    return Find([&](const Player& player) { return player.number == number; });
}

Player* FindPlayer(std::string_view name) {
    return Find([&](const Player& player) { return player.name == name; });
}

ObjectId NewId() {
    return ObjectId::Parse(RandomToken().substr(0, kIdDigits)).value();
}

}  // namespace vesk::sandbox
