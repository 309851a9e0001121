#pragma once

#include <string>
#include <vector>

#include "sandbox/core/arguments.h"

namespace vesk::sandbox {

class Session;

/// An order from the test that steers the sandbox.
struct Command {
    /// The character that it is meant for; empty for everyone.
    std::string target;
    ParameterTable result = {};

    /// The target's connections to the game or to the battle server. Throws if there is none.
    std::vector<Session*> Sessions(bool siege = false) const;
};

class Player;
void AddCommand(const std::string& name, Handler<Command> handler);
void AddCommand(const std::string& name, Handler<Player> handler);

/// Lets a test set the stage with `sandbox.Call(name, {{1, …}})`. The handler takes a `Player&`, and is then called
/// for each one in the game, or the `Command&`; and after it the arguments, as a request's does.
void OnCommand(const std::string& name, auto handler) {
    AddCommand(name, WithTypedArguments(std::function(handler)));
}

/// Runs one message of the control channel and gives the reply.
ParameterTable RunCommand(const ParameterTable& message);

}  // namespace vesk::sandbox
