/*
 * Runs the sandbox: it opens a port for each realm and one for the battle server, then loops on
 * the main thread over requests, timers, steering commands and saves until it is told to stop. The
 * web server answers on threads of its own and shares the state through one lock. Ports open in
 * the constructor, before the features are set up, so that a feature can already read `addresses`.
 * Client settings gathered during set-up are written out before the server says that it is ready.
 */
#include "sandbox/core/server.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <list>

#include <poll.h>
#include <unistd.h>

#include "foundation/files/files.h"
#include "sandbox/control/channel.h"
#include "sandbox/core/commands.h"
#include "sandbox/core/features.h"
#include "sandbox/core/options.h"
#include "sandbox/core/population.h"
#include "sandbox/core/requests.h"
#include "sandbox/core/session.h"
#include "sandbox/core/store.h"
#include "sandbox/core/timers.h"
#include "sandbox/core/web.h"
#include "shared/meta/meta_factory.h"
#include "shared/meta/static_data_archive.h"
#include "shared/protocol/custom_types.h"

namespace vesk::sandbox {
namespace {

/// The longest that a timer or a resend is late.
constexpr Duration kTick = 10ms;
constexpr Duration kSavePeriod = 1s;

/// Taken before anything slow: an orphan is given another parent.
const pid_t kParent = getppid();

// Set by the signal handlers, which may interrupt the loop anywhere, and by the end of the control
// channel.
std::atomic<bool> stopping = false;
std::map<std::string, std::map<std::string, std::string>> client_settings;

/// One realtime port and its sessions.
class Gateway final : PeerHost::Listener {
public:
    // A null realm makes this the battle server, here and in each of its sessions.
    Gateway(const Realm* realm, uint16_t port) : host(*this, kApplicationName, port), realm_(realm) {}

    void Service() {
        host.Service();
        // Closing a session only takes it off the open list. The object is destroyed here, once
        // the handlers that may still use it have returned.
        std::erase_if(sessions_, [](const auto& entry) { return !entry.second.IsOpen(); });
    }

    bool IsSiege() const { return realm_ == nullptr; }
    /// Closes every session, and lets them know before the port goes.
    void Shut() {
        sessions_.clear();
        host.Flush();
    }

    // Declared before the sessions so that it outlives them: their destructors still close their
    // clients through it.
    PeerHost host;

private:
    void OnConnect(PeerHost::ClientId client) override { sessions_.try_emplace(client, host, client, realm_); }
    void OnDisconnect(PeerHost::ClientId client) override { sessions_.erase(client); }
    void OnRequest(PeerHost::ClientId client, const OperationRequest& request) override {
        Dispatch(sessions_.at(client), request);
    }

    const Realm* realm_;
    // A map never moves its entries, and both the open list and the players hold pointers to these
    // sessions.
    std::map<PeerHost::ClientId, Session> sessions_;
};

// Throws if the archive can't be read, which keeps the server from starting.
void LoadTables() {
    const std::filesystem::path file = options.assets / "tables/config.bytes";
    const std::optional<std::string> archive = ReadFile(file);
    if (!archive) throw std::runtime_error(Format("can't read the static data, {0}", file.string()));
    MetaFactory::SetWorkbookPassword(options.workbook_password);
    StaticDataArchive(*archive, options.archive_password).LoadAll();
}

void WriteClientSettings(const std::filesystem::path& file) {
    std::string text = "# Written by vesk-sandbox; good for as long as it runs.\n";
    for (const auto& [section, settings] : client_settings) {
        text += Format("\n[{0}]\n", section);
        for (const auto& [key, value] : settings) text += Format("{0} = {1}\n", key, value);
    }
    RemovePartialWrites(file);
    WriteFileAtomically(file, text);
}

/// All state is behind one lock, which the main thread lets go of only while it waits.
class Server {
public:
    Server() {
        for (Realm& realm : Realms()) {
            // Only the home realm has a configured port. The others pass 0, and the port they got
            // is read back from the host.
            realm.port = gateways_.emplace_back(&realm, &realm == &HomeRealm() ? options.game_port : 0).host.Port();
        }
        // Read back and kept, so that a battle server that is started again gets the port its
        // clients already know, even if the option was 0.
        siege_port_ = gateways_.emplace_back(nullptr, options.battle_port).host.Port();
        addresses.siege = Format("127.0.0.1:{0}", siege_port_);
        addresses.web = Format("http://127.0.0.1:{0}", web_.Port());
        if (options.Steered()) control_.emplace(options.control_socket);
    }

    void Run() {
        std::unique_lock lock(state_lock_);
        // The web server is already listening by now. Holding the lock makes requests that arrive
        // during set-up wait until the features are there.
        Start();
        // An orphan sees another parent id. The wait lasts one tick at most, so this and a signal
        // are soon noticed.
        while (!stopping && !(options.exit_with_parent && getppid() != kParent)) {
            lock.unlock();
            const bool commanded = Wait();
            lock.lock();
            Step(commanded);
        }
        // Whoever listens to OnLeave may still change a player, so the last save comes after.
        for (Session* session : OpenSessions()) session->Leave();
        store_.Save();
    }

private:
    void Start() {
        // True on a first start, and after a damaged file was set aside.
        if (Accounts().empty()) Populate();
        OnCommand("silence", [this](Command&, bool silent) { silent_ = silent; });
        // Stops the battle server, whose clients then try again, or starts it again on the same port.
        OnCommand("battle-server", [this](Command&, bool up) { SetBattleServer(up); });
        Every(kSavePeriod, [this] { store_.Save(); });
        SetUpFeatures();
        store_.Save();
        if (!options.settings_file.empty()) WriteClientSettings(options.settings_file);
        if (control_) return;
        std::cout << Format("ready game=127.0.0.1:{0} battle={1} web={2}", HomeRealm().port, addresses.siege,
                            addresses.web)
                  << std::endl;
    }

    // Does nothing if the battle server is already as asked. As a command it runs between the two
    // loops of Step over the gateways, so the list may change here.
    void SetBattleServer(bool up) {
        const auto siege = std::ranges::find_if(gateways_, &Gateway::IsSiege);
        if (!up && siege != gateways_.end()) {
            siege->Shut();
            gateways_.erase(siege);
        } else if (up && siege == gateways_.end()) {
            gateways_.emplace_back(nullptr, siege_port_);
        }
    }

    /// Tells whether the control channel has something.
    bool Wait() const {
        // poll ignores a negative descriptor. The control channel thus keeps the first place even
        // when there is none, and a silenced gateway doesn't wake the loop.
        std::vector<pollfd> sockets{{control_ ? control_->Socket() : -1, POLLIN}};
        for (const Gateway& gateway : gateways_) sockets.push_back({silent_ ? -1 : gateway.host.Socket(), POLLIN});
        // A timeout or an interrupting signal gives false, and the step still runs for the sake of
        // the timers.
        return poll(sockets.data(), sockets.size(), kTick.count()) > 0 && sockets.front().revents != 0;
    }

    // Requests first: a test then finds in the journal all that its client has sent.
    void Step(bool commanded) {
        for (Gateway& gateway : gateways_) {
            if (!silent_) gateway.Service();
        }
        RunDueTimers();
        std::optional<ParameterTable> reply;
        if (commanded) {
            const std::optional<ParameterTable> command = control_->Receive();
            if (command) reply = RunCommand(*command);
            // No command means that the channel has ended, and the server ends with it.
            if (!command) stopping = true;
        }
        // Sent before the reply, so that what a command pushed to the clients is on its way when
        // the test hears that it is done.
        for (Gateway& gateway : gateways_) {
            if (!silent_) gateway.host.Flush();
        }
        if (reply) control_->Send(*reply);
    }

    // Built first, so that accounts and characters are loaded before a port opens.
    Store store_{options.data_dir};
    // A list keeps each gateway in place, which its host and its sessions rely on, as they hold
    // references.
    std::list<Gateway> gateways_;
    std::optional<ControlChannel> control_;
    bool silent_ = false;
    uint16_t siege_port_ = 0;
    std::mutex state_lock_;
    // Last, so that it is destroyed first: its threads are joined while the lock they take still
    // exists.
    WebServer web_{options.http_port, state_lock_};
};

}  // namespace

// A later value for the same section and key replaces the earlier one.
void AddClientSetting(const std::string& section, const std::string& key, const std::string& value) {
    client_settings[section][key] = value;
}

void RunServer() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopping = true; });
    // A write to a closed socket then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    VeskProtocol::RegisterCustomTypes();
    LoadTables();
    Server().Run();
}

}  // namespace vesk::sandbox
