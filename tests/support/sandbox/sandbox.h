#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "foundation/wire/peer.h"
#include "sandbox/control/channel.h"
#include "sandbox/control/codes.h"
#include "shared/model/value_types.h"
#include "tests/support/paths.h"

namespace vesk::test {

using sandbox::PushCode;
using sandbox::RequestCode;
using sandbox::Verdict;

/// A request as it reached the sandbox.
struct SeenRequest {
    RequestCode code;
    /// Without the key of the sub-operation's code.
    ParameterTable arguments;
    Verdict verdict;
    /// The sender's character; empty before it has entered.
    std::string player;
    bool siege;
};

struct SeenWebRequest {
    std::string method;
    std::string path;
    /// The query, and the fields of a form.
    std::map<std::string, std::string> fields;
    std::string body;
    Verdict verdict;
};

/// The clients that an order is meant for: by default all that are connected to a game server.
struct Recipient {
    std::string character = {};
    bool siege = false;
};
inline const Recipient kOnSiege{.siege = true};

/// The real sandbox as a child process, on free ports. Every call is answered at once, and throws if it can't be
/// carried out; the client hears of it when it is next serviced.
///
/// When it ends, a request that was rejected for its keys or types fails the test, and so does an error inside it.
class Sandbox {
public:
    /// Of the accounts demo (one character), friend (one), heroes (three), admin (a game master) and newbie (none).
    static constexpr auto kPassword = "demo123";
    static constexpr auto kSmsCode = "123456";
    static constexpr auto kDemoCharacter = "云中客";
    static constexpr auto kFriendCharacter = "柳如烟";

    /// Starts afresh, unless it is given the data directory of an earlier one.
    explicit Sandbox(std::filesystem::path data_dir = {});
    ~Sandbox();

    /// For the client's `--settings`.
    std::filesystem::path SettingsFile() const { return scratch_ / "settings.ini"; }
    const std::string& GameAddress() const { return game_address_; }
    const std::string& SiegeAddress() const { return siege_address_; }
    const std::string& WebAddress() const { return web_address_; }

    struct Credentials {
        int32_t user_id;
        std::string token;
    };
    /// What a sign-in would give.
    Credentials SignIn(const std::string& account = "demo");

    struct Character {
        ObjectId id;
        int32_t number;
        bool online;
    };
    Character Find(const std::string& name = kDemoCharacter);

    void Push(PushCode code, ParameterTable parameters = {}, const Recipient& to = {});
    void Respond(const OperationResponse& response, const Recipient& to = {});
    void SendBytes(const std::vector<uint8_t>& bytes, const Recipient& to = {});
    /// As for a sign-in elsewhere.
    void Kick(const Recipient& whom = {});
    /// Ends the connection without a reason, as a server that restarts does.
    void Drop(const Recipient& whom = {});
    /// While silent it neither hears nor sends on the realtime ports.
    void GoSilent(bool silent = true);
    /// Stops the battle server, whose connections end, or starts it again on the same port.
    void StopBattleServer(bool stopped = true);

    /// Each of these four stands in for the answer to the next request of that code.
    void Refuse(OperationCode operation, ReturnCode result, const std::string& message = {},
                ParameterTable parameters = {});
    void Refuse(OperationEventCode code, const std::string& toast);
    void Ignore(RequestCode code);
    /// The character is said to be on a cross server.
    void Redirect(int32_t home_server_id, const std::string& home_server_name);

    void Ban(const std::string& account, bool banned = true);
    void DemandNewerVersion(bool demanded = true);
    /// Every web request whose path starts with `prefix` gets this answer, until it is restored.
    void OverrideWeb(const std::string& prefix, int status, const std::string& body = {});
    void RestoreWeb(const std::string& prefix);
    /// Runs the timers that fall due in that time (a periodic one once), and moves the sandbox's date.
    void SkipTime(std::chrono::milliseconds duration);
    /// Runs a command that a feature takes (`OnCommand`), for one character or for all who are in the game.
    ParameterTable Call(const std::string& command, ParameterTable arguments = {}, const std::string& character = {});

    /// The arguments of each request of this code that has arrived, on either port, oldest first.
    std::vector<ParameterTable> Requests(RequestCode code);
    bool Received(RequestCode code) { return !Requests(code).empty(); }
    const std::vector<SeenRequest>& AllRequests();
    std::vector<SeenWebRequest> WebRequests(const std::string& path_prefix = {});
    /// Forgets the requests so far, but not the lists below.
    void ClearRequests();

    /// The names of the requests that no feature answers.
    std::vector<std::string> Unanswered();
    /// The rejected requests, each with its fault. Those that are taken don't fail the test.
    std::vector<std::string> TakeRejected();

private:
    void ReadJournal();
    void Record(const ParameterTable& entry);
    void Intercept(RequestCode code, const std::vector<uint8_t>& reply);
    void Close(const Recipient& whom, PeerStatus cause);
    int Stop();

    TemporaryDirectory scratch_;
    pid_t process_ = 0;
    std::optional<sandbox::ControlChannel> channel_;
    std::string game_address_;
    std::string siege_address_;
    std::string web_address_;
    std::vector<SeenRequest> requests_;
    std::vector<SeenWebRequest> web_requests_;
    std::vector<std::string> unanswered_;
    std::vector<std::string> rejected_;
};

}  // namespace vesk::test
