#include "shell/platform/speaker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "foundation/files/files.h"
#include "foundation/text/format.h"
#include "tests/support/paths.h"

extern char** environ;

namespace vesk::shell {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A program run in the background, with its output in a file; it is stopped with the signal given, and then waited
/// for.
class Child {
public:
    Child(std::vector<std::string> arguments, const std::filesystem::path& output, int stop_signal = SIGTERM)
        : stop_signal_(stop_signal) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawnp(&process_, argv.front(), &actions, nullptr, argv.data(), environ) != 0) process_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Running() const { return process_ != 0 && waitpid(process_, nullptr, WNOHANG) == 0; }
    void Stop() {
        if (process_ == 0) return;
        kill(process_, stop_signal_);
        while (waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
        }
        process_ = 0;
    }

private:
    pid_t process_ = 0;
    int stop_signal_;
};

/// Runs Qt's events, the sound device's among them, for that long.
void Wait(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitFor(const std::function<bool()>& condition) {
    for (const auto until = Clock::now() + 10s; Clock::now() < until; Wait(20ms)) {
        if (condition()) return true;
    }
    return false;
}

std::filesystem::path SoundFolder() {
    return test::BuildDirectory() / "assets" / "sound";
}

std::vector<std::string> Effects() {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(SoundFolder() / "音效", missing)) {
        if (file.path().extension() == ".wav") names.push_back(file.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

/// A sound server of the test's own, whose one device plays into nothing; what it plays can be recorded.
class SoundServer {
public:
    SoundServer() {
        const std::string folder = directory_.Path().string();
        for (const char* variable : {"HOME", "XDG_RUNTIME_DIR"}) setenv(variable, folder.c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", (directory_ / "runtime").c_str(), 1);
        setenv("PULSE_STATE_PATH", (directory_ / "state").c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + Socket().string()).c_str(), 1);
        server_.emplace(
            std::vector<std::string>{"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                     "--log-target=stderr", "-L",
                                     "module-native-protocol-unix auth-anonymous=1 socket=" + Socket().string(), "-L",
                                     "module-null-sink sink_name=ear rate=22050 channels=1"},
            directory_ / "server.log");
    }

    bool Ready() const {
        return WaitFor([this] { return server_->Running() && std::filesystem::exists(Socket()); });
    }
    std::string Log() const { return ReadFile(directory_ / "server.log").value_or(""); }

    /// Records the device until the recorder is destroyed, as 16-bit samples.
    std::unique_ptr<Child> Record(const std::filesystem::path& file) const {
        return std::make_unique<Child>(
            std::vector<std::string>{"parec", "--device=ear.monitor", "--rate=22050", "--channels=1", "--format=s16le",
                                     "--raw", "--latency-msec=10"},
            file, SIGINT);
    }
    std::filesystem::path operator/(const std::string& name) const { return directory_ / name; }

private:
    std::filesystem::path Socket() const { return directory_ / "native"; }

    test::TemporaryDirectory directory_;
    std::optional<Child> server_;
};

/// In seconds from the recording's start, where each sound begins: a loud sample after at least 40 ms of near silence.
std::vector<double> Onsets(std::span<const int16_t> samples) {
    constexpr int kLoud = 200;
    constexpr size_t kQuiet = Mixer::kSampleRate * 40 / 1000;
    std::vector<double> onsets;
    std::optional<size_t> last_loud;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < kLoud) continue;
        if (!last_loud || i - *last_loud > kQuiet) onsets.push_back(static_cast<double>(i) / Mixer::kSampleRate);
        last_loud = i;
    }
    return onsets;
}

/// Which of the plays (at these seconds from the first) no sound began with. The delay from a play to its sound is
/// taken from the first, and then from each sound heard, since the server's latency changes after a stall.
std::vector<int> Unheard(const std::vector<double>& plays, const std::vector<double>& onsets) {
    constexpr double kLeeway = 0.05;
    std::vector<int> unheard;
    double delay = onsets.empty() ? 0 : onsets.front() - plays.front();
    auto onset = onsets.begin();
    for (size_t play = 0; play < plays.size(); ++play) {
        const double expected = plays[play] + delay;
        while (onset != onsets.end() && *onset < expected - kLeeway) ++onset;
        if (onset != onsets.end() && *onset <= expected + kLeeway) {
            delay = *onset++ - plays[play];
        } else {
            unheard.push_back(static_cast<int>(play));
        }
    }
    return unheard;
}

class Speaking : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "speaker_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        server_ = new SoundServer;
    }
    static void TearDownTestSuite() { delete std::exchange(server_, nullptr); }

    static inline SoundServer* server_ = nullptr;
};

// Each play rings for a while and is then cut short, so that the plays of a long sound can be told apart.
TEST_P(Speaking, EveryPlayOfAnEffectIsHeard) {
    constexpr int kPlays = 100;
    constexpr auto kRing = 100ms, kPause = 80ms;
    ASSERT_TRUE(server_->Ready()) << "the sound server did not start:\n" << server_->Log();
    Speaker speaker(/*muted=*/false, [](std::string_view key) { return SoundFolder() / std::string(key).substr(6); });

    const std::filesystem::path heard = *server_ / "heard.raw";
    std::unique_ptr<Child> recorder = server_->Record(heard);
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(heard) && std::filesystem::file_size(heard) > 4410; }))
        << "the recorder never started";
    speaker.Play("音效", "无此声");  // opens the device, which takes a while, with a sound that doesn't exist
    Wait(500ms);
    std::vector<double> plays;
    const Clock::time_point start = Clock::now();
    for (int play = 0; play < kPlays; ++play) {
        plays.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        speaker.Play("音效", GetParam());
        Wait(kRing);
        speaker.StopAll();
        Wait(kPause);
    }
    Wait(300ms);
    recorder.reset();

    const std::string bytes = ReadFile(heard).value_or("");
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    EXPECT_THAT(Unheard(plays, Onsets(samples)), testing::IsEmpty()) << GetParam() << " was not heard at these plays";
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, Speaking, testing::ValuesIn(Effects()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return Format("Effect{0}", info.index);
                         });

}  // namespace
}  // namespace vesk::shell
