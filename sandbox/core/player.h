#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/time/date_time.h"
#include "sandbox/control/codes.h"
#include "sandbox/core/hook.h"
#include "sandbox/core/timers.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

namespace vesk::sandbox {

struct Account;
class Session;

/// A character, online or not. None is ever removed, so a reference may be kept for as long as one likes.
class Player {
public:
    /// The number that players know each other by.
    int32_t number = 0;
    /// 0 for a resident.
    int32_t account_id = 0;
    int32_t realm_id = 0;
    std::string name;
    /// A row of the character table.
    uint8_t class_id = 1;
    int32_t level = 1;
    DateTime created;
    DateTime last_played;

    ObjectId Id() const;
    bool IsOnline() const { return game_ != nullptr; }
    bool IsPortrait() const;
    bool IsGameManager() const;

    /// A push as `shared/protocol/messages/` declares it: `player.Push(push::邮件_邮件列表{.Mails = …});`. It goes
    /// by no other form, and does nothing while the connection is down.
    template <DeclaredPush Message>
    void Push(const Message& push) {
        Push(Message::kCode, MessageContract::Write(push));
    }
    template <DeclaredPush Message>
    void PushSiege(const Message& push) {
        PushSiege(Message::kCode, MessageContract::Write(push));
    }
    template <DeclaredRequest Message>
    void Respond(const Message& response) {
        Respond(Message::kCode, MessageContract::Write(response));
    }
    void Kick();

    /// Runs `action` after the delay, unless the player has left the game in between.
    void After(Duration delay, std::function<void()> action);

    /// This character's T, made on first use: from the player if it has such a constructor. A T that has a
    /// `static constexpr auto kSavedAs = "name"` and a JSON mapping outlasts the sandbox's run. One whose saved part
    /// can't be read in full starts afresh, and that part is saved again as it was, never with what is done meanwhile.
    template <class T>
    T& State() {
        std::shared_ptr<void>& slot = states_[typeid(T)];
        if (!slot) {
            const auto make = [&] {
                if constexpr (requires { T(*this); } && !std::is_aggregate_v<T>) {
                    return std::make_shared<T>(*this);
                } else {
                    return std::make_shared<T>();
                }
            };
            std::shared_ptr<T> state = make();
            if constexpr (requires { T::kSavedAs; }) {
                const bool whole = Keep(
                    T::kSavedAs, [state](const nlohmann::json& saved) { saved.get_to(*state); },
                    [state] { return nlohmann::json(*state); });
                if (!whole) state = make();
            }
            slot = state;
        }
        return *static_cast<T*>(slot.get());
    }

    nlohmann::json Save() const;
    void Restore(const nlohmann::json& saved);

    /// A saved part that its feature could not read in full, and what was wrong with it.
    struct DamagedPart {
        std::string key, fault;
    };
    /// Those found since the last call.
    std::vector<DamagedPart> TakeDamagedParts() { return std::exchange(damaged_, {}); }

private:
    friend class Session;

    // What the declared forms write; a push or a response is never made up by hand.
    void Push(PushCode code, ParameterTable parameters);
    void PushSiege(PushCode code, ParameterTable parameters);
    void Respond(OperationCode operation, ParameterTable parameters);

    /// Restores the part that was saved under `key`, if any, and saves it with `save` from now on. False if it
    /// can't be read in full: it is then saved again as it was.
    bool Keep(const std::string& key, const std::function<void(const nlohmann::json&)>& restore,
              std::function<nlohmann::json()> save);

    Session* game_ = nullptr;
    Session* siege_ = nullptr;
    /// Counts the times that the player has left.
    unsigned visit_ = 0;
    std::map<std::type_index, std::shared_ptr<void>> states_;
    std::map<std::string, std::function<nlohmann::json()>> savers_;
    /// As loaded. What no feature has asked for yet, or could not read, is saved again as it is.
    nlohmann::json saved_states_ = nlohmann::json::object();
    std::vector<DamagedPart> damaged_;
};

/// The character has entered the game. Its client is still loading the world and would miss most pushes.
inline Hook<Player&> OnEnter;
/// The world's screens exist: the moment for a feature's first pushes. It comes again after a reconnect or a reload.
inline Hook<Player&> OnSceneReady;
/// The loading screen is gone. Raised once after each `OnSceneReady`.
inline Hook<Player&> OnClientReady;
/// The siege connection is ready for pushes.
inline Hook<Player&> OnSiegeReady;
inline Hook<Player&> OnLeave;

std::deque<Player>& Players();
Player& AddPlayer(int32_t account_id, int32_t realm_id, std::string name, uint8_t class_id, int32_t level = 1);

std::vector<Player*> OnlinePlayers();
/// The made-up characters, highest level first, who fill rankings, friend lists and streets. They have no account.
std::vector<Player*> Residents();
std::vector<Player*> PlayersOf(const Account& account);

/// Each gives null if there is none.
Player* FindPlayer(const ObjectId& id);
Player* FindPlayer(int32_t number);
Player* FindPlayer(std::string_view name);

/// Pushes to every player who is online, but for `except`.
template <DeclaredPush Message>
void Broadcast(const Message& push, const Player* except = nullptr) {
    for (Player* player : OnlinePlayers()) {
        if (player != except) player->Push(push);
    }
}

/// An id that nothing else has, for an item, a mail or the like.
ObjectId NewId();

}  // namespace vesk::sandbox
