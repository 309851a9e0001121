/*
 * Relays UDP datagrams between a client and a server on loopback, with loss and delay. The
 * constructor binds a free port and starts a thread, where Run receives, drops or queues each
 * datagram and sends it on when due. Other threads reach it only through the atomic flags and
 * counters.
 */
#include "tests/support/wire/lossy_link.h"

#include <array>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vesk::test {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(uint16_t port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

bool operator==(const sockaddr_in& one, const sockaddr_in& other) {
    return one.sin_port == other.sin_port && one.sin_addr.s_addr == other.sin_addr.s_addr;
}

struct Datagram {
    Clock::time_point due;
    sockaddr_in to;
    std::string bytes;
};

}  // namespace

LossyLink::LossyLink(uint16_t server_port, int loss_percent, std::chrono::milliseconds delay)
    : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in own = Loopback(0);
    socklen_t size = sizeof own;
    // Port 0 lets the system choose a free one, and getsockname then tells which it chose.
    if (bind(socket_, Generic(own), size) != 0 || getsockname(socket_, Generic(own), &size) != 0) {
        close(socket_);
        throw std::runtime_error("the link has no port");
    }
    port_ = ntohs(own.sin_port);
    thread_ = std::thread([=, this] { Run(server_port, loss_percent, delay); });
}

LossyLink::~LossyLink() {
    // The thread must have ended before the socket is closed, as Run still uses it. Datagrams
    // still held are not delivered.
    running_ = false;
    thread_.join();
    close(socket_);
}

void LossyLink::Run(uint16_t server_port, int loss_percent, std::chrono::milliseconds delay) {
    const sockaddr_in server = Loopback(server_port);
    sockaddr_in client{};
    // The fixed seed gives the same series of draws in each run.
    std::mt19937 random(7);
    std::deque<Datagram> held;  // in the order in which they fall due, as the delay is the same for all
    std::array<char, 65536> buffer;
    while (running_) {
        pollfd readable{socket_, POLLIN, 0};
        // Rounded up, so that poll doesn't wake just before the datagram is due: 0.4 ms becomes 1
        // ms. The cap of 10 ms below lets the loop notice the end soon, and an overdue datagram
        // makes the wait 0.
        const auto wait = held.empty() ? std::chrono::milliseconds(10)
                                       : std::chrono::ceil<std::chrono::milliseconds>(held.front().due - Clock::now());
        poll(&readable, 1, static_cast<int>(std::clamp<int64_t>(wait.count(), 0, 10)));
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        // Empties the socket, which is non-blocking and so returns -1 when nothing is left.
        // recvfrom overwrites `size`, hence the reset for each round.
        for (ssize_t length; (length = recvfrom(socket_, buffer.data(), buffer.size(), 0, Generic(sender), &size)) > 0;
             size = sizeof sender) {
            const bool from_server = sender == server;
            // Whatever doesn't come from the server is from the client, and the latest such
            // address gets the replies.
            if (!from_server) client = sender;
            // With 30 percent, the remainders 0 to 29 are dropped and 30 to 99 pass.
            if (cut_ || static_cast<int>(random() % 100) < loss_percent) {
                ++dropped_;
                continue;
            }
            held.push_back({Clock::now() + delay, from_server ? client : server, std::string(buffer.data(), length)});
        }
        for (; !held.empty() && held.front().due <= Clock::now(); held.pop_front()) {
            Datagram& datagram = held.front();
            sendto(socket_, datagram.bytes.data(), datagram.bytes.size(), 0, Generic(datagram.to), sizeof datagram.to);
            ++forwarded_;
        }
    }
}

}  // namespace vesk::test
