/*
 * Maps command names to handlers and runs the one that a message asks for, turning its outcome or
 * its exception into a reply table. Handlers that work on a player are wrapped as command
 * handlers, so both kinds share one registry and one path for errors.
 */
#include "sandbox/core/commands.h"

#include "sandbox/control/channel.h"
#include "sandbox/core/player.h"
#include "sandbox/core/session.h"

namespace vesk::sandbox {
namespace {

std::map<std::string, Handler<Command>> commands;

}  // namespace

std::vector<Session*> Command::Sessions(bool siege) const {
    std::vector<Session*> sessions = OpenSessions();
    std::erase_if(sessions, [&](const Session* session) {
        // An empty target means every session of the wanted kind. A session without a player yet
        // can only be reached that way.
        const bool meant = target.empty() || (session->player && session->player->name == target);
        return session->IsSiege() != siege || !meant;
    });
    if (sessions.empty()) throw std::runtime_error("no such client is connected");
    return sessions;
}

void AddCommand(const std::string& name, Handler<Command> handler) {
    // The first handler stays registered when a second one asks for the same name.
    if (!commands.emplace(name, std::move(handler)).second) throw std::logic_error("two features take " + name);
}

void AddCommand(const std::string& name, Handler<Player> handler) {
    // The wrapped handler doesn't see the command, so the reply's result keeps its initial value.
    AddCommand(name, Handler<Command>([handler](Command& command, const ParameterTable& arguments) {
                   Player* const named = FindPlayer(command.target);
                   const std::vector<Player*> players = command.target.empty() ? OnlinePlayers() : std::vector{named};
                   // An unknown name gives a list holding one null, and an empty target with
                   // nobody online gives an empty list.
                   if (players.empty() || !players.front()) throw std::runtime_error("no such character");
                   // A handler that throws ends the loop: players before it keep their changes,
                   // and those after it are skipped.
                   for (Player* player : players) handler(*player, arguments);
               }));
}

ParameterTable RunCommand(const ParameterTable& message) {
    // Reading the message is inside the block too, so an exception from there also becomes an
    // error reply.
    try {
        const auto handler = commands.find(message.Read<std::string>(CommandKey::Name));
        if (handler == commands.end()) throw std::runtime_error("no feature takes this command");
        Command command{message.Read<std::string>(CommandKey::Target)};
        handler->second(command, message.Read<ParameterTable>(CommandKey::Arguments));
        return {{ReplyKey::Result, command.result}};
    } catch (const std::exception& error) {
        return {{ReplyKey::Error, error.what()}};
    }
}

}  // namespace vesk::sandbox
