/*
 * Runs the sandbox as a child process and drives it over a socket pair, one command and one reply
 * at a time. Nearly every public method packs its arguments into a table with small integer keys
 * and leaves the exchange to Call. What the clients have sent stays in the child's journal until
 * ReadJournal fetches it, so the methods that report requests read the journal first and then
 * answer from local lists. The destructor puts its last questions to the child before Stop closes
 * the connection.
 */
#include "tests/support/sandbox/sandbox.h"

#include <csignal>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/text/format.h"
#include "foundation/wire/framing.h"
#include "shared/protocol/custom_types.h"

namespace vesk::test {
namespace {

using sandbox::CommandKey;
using sandbox::JournalKey;
using sandbox::ReplyKey;

// The child finds its end of the pair under this number, the first after the standard streams. The
// same number goes into its --control-socket argument.
constexpr int kChildsSocket = 3;
// The longest wait for a reply, in seconds. Call takes a child that stays quiet longer for a hung
// one.
constexpr timeval kPatience{.tv_sec = 60};

// Takes over `socket`, which is closed here whether or not the child starts. The arguments come by
// value because argv needs mutable characters that live until posix_spawn returns.
pid_t Spawn(std::vector<std::string> arguments, int socket) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends of the pair are close-on-exec. The duplicate made here doesn't inherit that flag,
    // so it is the one descriptor of the pair that the new program keeps.
    posix_spawn_file_actions_adddup2(&actions, socket, kChildsSocket);
    pid_t process = 0;
    const int error = posix_spawn(&process, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If the parent kept this copy, the child's death would not end the stream, and a pending read
    // would sit out the whole timeout.
    close(socket);
    // posix_spawn returns its error code, so the exception is built from that and not from errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments.front());
    return process;
}

}  // namespace

Sandbox::Sandbox(std::filesystem::path data_dir) {
    VeskProtocol::RegisterCustomTypes();
    // The default directory lies in this object's own scratch directory, so two sandboxes don't
    // share data unless a path is passed in.
    if (data_dir.empty()) data_dir = scratch_ / "data";
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    channel_.emplace(ends[0]);
    std::vector<std::string> command{BuildDirectory() / "bin/vesk-sandbox",
                                     "--data-dir=" + data_dir.string(),
                                     "--assets=" + (BuildDirectory() / "assets").string(),
                                     "--write-settings=" + SettingsFile().string(),
                                     Format("--control-socket={0}", kChildsSocket),
                                     "--exit-with-parent"};
    // Being set is enough: even an empty value turns the log on.
    if (std::getenv("VESK_TEST_LOG")) command.push_back("--verbose");
    process_ = Spawn(std::move(command), ends[1]);

    // This is also the wait for the child to start: the command rests in the socket's buffer until
    // the child reads it, so no separate signal of readiness is needed.
    const ParameterTable addresses = Call("addresses");
    game_address_ = addresses.Read<std::string>(1);
    siege_address_ = addresses.Read<std::string>(2);
    web_address_ = addresses.Read<std::string>(3);
}

// The questions come before Stop, as they need a live channel. An exception must not leave a
// destructor, so a failed Call becomes a test failure, and the child is still stopped and reaped.
Sandbox::~Sandbox() {
    try {
        EXPECT_THAT(TakeRejected(), testing::IsEmpty()) << "the sandbox rejected these requests";
        EXPECT_THAT(Call("errors").ListOf<std::string>(1), testing::IsEmpty()) << "errors in the sandbox";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(Stop(), 0) << "the sandbox did not end well";
}

// Shutting down the socket shows the child the end of its stream, and waitpid then collects it.
// The result is the raw wait status: 0 for a clean exit, 256 for exit code 1, 9 after SIGKILL.
int Sandbox::Stop() {
    shutdown(channel_->Socket(), SHUT_RDWR);
    int status = -1;
    while (waitpid(process_, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Commands and replies are matched only by their order, so each reply must be read before the next
// command is sent.
ParameterTable Sandbox::Call(const std::string& command, ParameterTable arguments, const std::string& character) {
    channel_->Send({{CommandKey::Name, command}, {CommandKey::Arguments, arguments}, {CommandKey::Target, character}});
    const std::optional<ParameterTable> reply = channel_->Receive();
    if (!reply) {
        // A late reply would be taken for the answer to the next command, so the child can't be
        // used any further. Killing it also lets the waitpid in Stop return.
        kill(process_, SIGKILL);
        throw std::runtime_error("the sandbox has ended, or hangs");
    }
    // A refused command still had its reply, so the channel stays in step and further calls can
    // follow.
    if (const auto error = reply->Get<std::string>(ReplyKey::Error)) {
        throw std::runtime_error(Format("the sandbox can't do \"{0}\": {1}", command, *error));
    }
    return reply->Read<ParameterTable>(ReplyKey::Result);
}

Sandbox::Credentials Sandbox::SignIn(const std::string& account) {
    const ParameterTable result = Call("credentials", {{1, account}});
    return {result.Read<int32_t>(1), result.Read<std::string>(2)};
}

Sandbox::Character Sandbox::Find(const std::string& name) {
    const ParameterTable result = Call("character", {{1, name}});
    return {result.Read<ObjectId>(1), result.Read<int32_t>(2), result.Read<bool>(3)};
}

void Sandbox::Push(PushCode code, ParameterTable parameters, const Recipient& to) {
    SendBytes(EncodeMessage(code.With(std::move(parameters))), to);
}

void Sandbox::Respond(const OperationResponse& response, const Recipient& to) {
    SendBytes(EncodeMessage(response), to);
}

// Push and Respond end here too. They encode on this side, so the child is handed finished bytes.
void Sandbox::SendBytes(const std::vector<uint8_t>& bytes, const Recipient& to) {
    Call("send", {{1, to.siege}, {2, ArrayOf(bytes)}}, to.character);
}

void Sandbox::Close(const Recipient& whom, PeerStatus cause) {
    Call("close", {{1, whom.siege}, {2, cause}}, whom.character);
}

void Sandbox::Kick(const Recipient& whom) {
    Close(whom, PeerStatus::DisconnectByServerLogic);
}

void Sandbox::Drop(const Recipient& whom) {
    Close(whom, PeerStatus::DisconnectByServer);
}

void Sandbox::GoSilent(bool silent) {
    Call("silence", {{1, silent}});
}

// The command's flag says whether the server is to run, hence the negation: StopBattleServer()
// sends false.
void Sandbox::StopBattleServer(bool stopped) {
    Call("battle-server", {{1, !stopped}});
}

// Calling With on an empty table leaves just the parameters that the code itself brings, which is
// how a sub-operation is told from others under the same operation. An empty reply means that no
// answer is sent, as Ignore uses it.
void Sandbox::Intercept(RequestCode code, const std::vector<uint8_t>& reply) {
    Call("intercept", {{1, code.operation}, {2, code.With({}).Parameters}, {3, ArrayOf(reply)}});
}

void Sandbox::Refuse(OperationCode operation, ReturnCode result, const std::string& message,
                     ParameterTable parameters) {
    Intercept(operation, EncodeMessage(OperationResponse{operation, result, message, std::move(parameters)}));
}

// This refusal is a push and not a response: the text goes under key 1, where
// BareClient::AwaitToast reads it.
void Sandbox::Refuse(OperationEventCode code, const std::string& toast) {
    Intercept(code, EncodeMessage(EventData{EventCode::OpenMessagePop, {{1, toast}}}));
}

void Sandbox::Ignore(RequestCode code) {
    Intercept(code, {});
}

void Sandbox::Redirect(int32_t home_server_id, const std::string& home_server_name) {
    Refuse(OperationCode::EnterGame, ReturnCode::PlayerInCrossServer, {}, {{1, home_server_id}, {2, home_server_name}});
}

void Sandbox::Ban(const std::string& account, bool banned) {
    Call("ban", {{1, account}, {2, banned}});
}

// The demand is 2147483647 for the first number, the largest that an int32_t holds. Lifting it
// sends 0, 0, 0.
void Sandbox::DemandNewerVersion(bool demanded) {
    Call("oldest-client", {{1, demanded ? std::numeric_limits<int32_t>::max() : 0}, {2, 0}, {3, 0}});
}

void Sandbox::OverrideWeb(const std::string& prefix, int status, const std::string& body) {
    Call("override-web", {{1, prefix}, {2, status}, {3, body}});
}

void Sandbox::RestoreWeb(const std::string& prefix) {
    Call("restore-web", {{1, prefix}});
}

void Sandbox::SkipTime(std::chrono::milliseconds duration) {
    Call("skip-time", {{1, int64_t{duration.count()}}});
}

// The journal comes in pages, and only an empty page ends the loop: two pages of entries take
// three calls.
void Sandbox::ReadJournal() {
    for (std::vector<ParameterTable> page; !(page = Call("journal").Rows(1)).empty();) {
        for (const ParameterTable& entry : page) Record(entry);
    }
}

void Sandbox::Record(const ParameterTable& entry) {
    const auto text = [&](JournalKey key) { return entry.Read<std::string>(key); };
    const auto verdict = entry.Read<Verdict>(JournalKey::Verdict);
    std::string name;
    if (entry.Contains(JournalKey::Operation)) {
        OperationRequest request{entry.Read<OperationCode>(JournalKey::Operation),
                                 entry.Read<ParameterTable>(JournalKey::Arguments)};
        // TakeFrom removes the sub-operation's key from the request, so it has to run before the
        // parameters are copied into the list.
        const RequestCode code = RequestCode::TakeFrom(request);
        requests_.push_back(
            {code, request.Parameters, verdict, text(JournalKey::Player), entry.Read<bool>(JournalKey::Siege)});
        name = code.ToString();
    } else {
        SeenWebRequest request{text(JournalKey::Method), text(JournalKey::Path), {}, text(JournalKey::Body), verdict};
        for (const auto& [key, value] : entry.Read<ValueMap>(JournalKey::Fields)) {
            request.fields[*key.As<std::string>()] = *value.As<std::string>();
        }
        name = web_requests_.emplace_back(request).path;
    }
    // These two lists hold names apart from the requests themselves, so they outlast
    // ClearRequests.
    if (verdict == Verdict::Unanswered) unanswered_.push_back(name);
    if (verdict == Verdict::Rejected) rejected_.push_back(Format("{0}: {1}", name, text(JournalKey::Detail)));
}

// The reference is to the live list, which grows or is emptied by later calls. Copy it to compare
// two moments.
const std::vector<SeenRequest>& Sandbox::AllRequests() {
    ReadJournal();
    return requests_;
}

std::vector<ParameterTable> Sandbox::Requests(RequestCode code) {
    std::vector<ParameterTable> tables;
    for (const SeenRequest& request : AllRequests()) {
        if (request.code == code) tables.push_back(request.arguments);
    }
    return tables;
}

// Filters a copy, so the full list remains for other prefixes. The empty default matches every
// path.
std::vector<SeenWebRequest> Sandbox::WebRequests(const std::string& path_prefix) {
    ReadJournal();
    std::vector<SeenWebRequest> matching = web_requests_;
    std::erase_if(matching, [&](const SeenWebRequest& request) { return !request.path.starts_with(path_prefix); });
    return matching;
}

// Reads the journal first. Otherwise requests that had arrived but were not yet fetched would turn
// up later as new ones.
void Sandbox::ClearRequests() {
    ReadJournal();
    requests_.clear();
    web_requests_.clear();
}

std::vector<std::string> Sandbox::Unanswered() {
    ReadJournal();
    return unanswered_;
}

// Leaves the list empty, so the destructor's check sees only what was rejected after this call.
std::vector<std::string> Sandbox::TakeRejected() {
    ReadJournal();
    return std::exchange(rejected_, {});
}

}  // namespace vesk::test
