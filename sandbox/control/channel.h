#pragma once

#include <optional>

#include "foundation/wire/value.h"

namespace vesk::sandbox {

/// One end of the socket pair through which a test steers the sandbox. It carries whole tables, and blocks.
class ControlChannel {
public:
    /// Takes over the socket.
    explicit ControlChannel(int socket) : socket_(socket) {}
    ~ControlChannel();
    ControlChannel(const ControlChannel&) = delete;
    ControlChannel& operator=(const ControlChannel&) = delete;

    int Socket() const { return socket_; }
    /// False if the other end is gone.
    bool Send(const ParameterTable& table);
    /// Nothing if the other end is gone.
    std::optional<ParameterTable> Receive();

private:
    int socket_;
};

/// The keys of a command, and of its reply.
enum class CommandKey : uint8_t { Name, Arguments, Target };
enum class ReplyKey : uint8_t { Result, Error };

/// The keys of an entry of the journal.
enum class JournalKey : uint8_t { Verdict, Detail, Operation, Arguments, Player, Siege, Method, Path, Fields, Body };

}  // namespace vesk::sandbox
