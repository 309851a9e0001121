#pragma once

#include <QProcess>
#include <QString>

namespace vesk::bench {

/// The sandbox of the build, as a child process on loopback. It keeps its data in `directory`, beside the settings that
/// point a client at it, and is ended with this.
class SandboxProcess {
public:
    explicit SandboxProcess(const QString& directory);
    ~SandboxProcess();
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    const QString& SettingsFile() const { return settings_; }

private:
    QString settings_;
    QProcess process_;
};

}  // namespace vesk::bench
