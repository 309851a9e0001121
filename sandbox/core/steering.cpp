// The commands behind tests/support/sandbox that belong to no feature.

#include "sandbox/core/journal.h"
#include "sandbox/core/options.h"
#include "sandbox/core/server.h"
#include "sandbox/core/session.h"
#include "sandbox/core/web.h"
#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

// Error lines logged since the last "errors" command, which hands them over and leaves the list
// empty.
std::vector<std::string> errors;

// An unknown name ends the command with a refusal.
Account& AccountNamed(const std::string& name) {
    return Need(FindAccountByName(name), "no such account");
}

// The code is taken from the operation and its envelope together, so a whole request is built for
// it.
RequestCode CodeOf(OperationCode operation, ParameterTable envelope) {
    OperationRequest request{operation, std::move(envelope)};
    return RequestCode::TakeFrom(request);
}

void AddReports() {
    // Static, because the listener has to last beyond this call.
    static const LogListener listener([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    OnCommand("errors", [](Command& command) { command.result = {{1, std::exchange(errors, {})}}; });
    OnCommand("journal", [](Command& command) { command.result = {{1, TakeJournalPage()}}; });
    OnCommand("addresses", [](Command& command) {
        command.result = {{1, Format("127.0.0.1:{0}", HomeRealm().port)}, {2, addresses.siege}, {3, addresses.web}};
    });
    OnCommand("credentials", [](Command& command, const std::string& name) {
        Account& account = AccountNamed(name);
        // A token is issued on each call, so a test can sign in as the account without its
        // password.
        command.result = {{1, account.id}, {2, account.IssueToken()}};
    });
    OnCommand("character", [](Command& command, const std::string& name) {
        const Player& player = Need(FindPlayer(name), "no such character");
        command.result = {{1, player.Id()}, {2, player.number}, {3, player.IsOnline()}};
    });
}

void AddMisbehaviour() {
    OnCommand("send", [](Command& command, bool siege, const std::vector<uint8_t>& bytes) {
        for (Session* session : command.Sessions(siege)) session->SendBytes(bytes);
    });
    OnCommand("close", [](Command& command, bool siege, PeerStatus cause) {
        for (Session* session : command.Sessions(siege)) session->Close(cause);
    });
    // The bytes go out just as they are, in place of the handler's answer. With no bytes the
    // request stays unanswered. The lambda keeps its own copy, as it runs only when such a request
    // arrives.
    OnCommand("intercept", [](Command&, OperationCode operation, ParameterTable envelope, std::vector<uint8_t> reply) {
        InterceptNext(CodeOf(operation, std::move(envelope)), [reply](Session& session) {
            if (!reply.empty()) session.SendBytes(reply);
        });
    });
    OnCommand("ban", [](Command&, const std::string& name, bool banned) { AccountNamed(name).banned = banned; });
    // Applies to each path that begins with the prefix, until "restore-web" names exactly the same
    // prefix.
    OnCommand("override-web", [](Command&, const std::string& prefix, int32_t status, const std::string& body) {
        WebAnswer answer(body, "application/json");
        answer.status = status;
        OverrideWeb(prefix, answer);
    });
    OnCommand("restore-web", [](Command&, const std::string& prefix) { OverrideWeb(prefix, std::nullopt); });
    // The timers on the way run within the command, so they are done by the time the test gets its
    // reply.
    OnCommand("skip-time", [](Command&, int64_t milliseconds) { SkipTime(Duration(milliseconds)); });
}

// A run that isn't steered adds none of these commands.
const Feature steering([] {
    if (!options.Steered()) return;
    AddReports();
    AddMisbehaviour();
    // Sets the field directly and raises no hook here, whereas "give" goes through OnGiveItem and
    // reaches the features that listen to it.
    OnCommand("level", [](Player& player, int32_t level) { player.level = level; });
    OnCommand("give", [](Player& player, int16_t item, int32_t amount) { GiveItem(player, item, amount); });
});

}  // namespace
}  // namespace vesk::sandbox
