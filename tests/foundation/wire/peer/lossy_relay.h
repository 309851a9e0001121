#pragma once

#include <array>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vesk::test {

/// Stands between one client and a server on loopback. It drops a fifth of the datagrams in each direction, and
/// delays or doubles some of the others.
class LossyRelay {
public:
    /// Given this, it drops those datagrams for which it holds, and lets the others pass as they come.
    using Choice = std::function<bool(std::string_view datagram, bool from_server)>;

    explicit LossyRelay(uint16_t server_port, Choice drops = {})
        : server_(Loopback(server_port)), drops_(std::move(drops)) {
        socklen_t size = sizeof own_;
        if (bind(socket_, Generic(own_), size) != 0 || getsockname(socket_, Generic(own_), &size) != 0) {
            throw std::runtime_error("the relay has no port");
        }
    }
    ~LossyRelay() { close(socket_); }

    uint16_t Port() const { return ntohs(own_.sin_port); }

    void Service() {
        std::vector<Datagram> overtaken = std::exchange(held_, {});
        std::array<char, 4096> buffer;
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        for (ssize_t length;
             (length = recvfrom(socket_, buffer.data(), buffer.size(), 0, Generic(sender), &size)) > 0;) {
            const bool from_server = sender.sin_port == server_.sin_port;
            if (!from_server) client_ = sender;
            Datagram datagram{from_server ? client_ : server_, std::string(buffer.data(), length)};
            if (!drops_) {
                Mistreat(std::move(datagram));
            } else if (drops_(datagram.bytes, from_server)) {
                ++dropped;
            } else {
                Forward(datagram);
            }
        }
        std::ranges::shuffle(overtaken, random_);
        for (Datagram& datagram : overtaken) Forward(datagram);
    }

    int dropped = 0;
    int delayed = 0;
    int doubled = 0;

private:
    struct Datagram {
        sockaddr_in to;
        std::string bytes;
    };

    static sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }
    static sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void Mistreat(Datagram datagram) {
        const unsigned percentile = random_() % 100;
        if (percentile < 20) {
            ++dropped;
        } else if (percentile < 40) {
            ++delayed;
            held_.push_back(datagram);
        } else {
            Forward(datagram);
            if (percentile < 85) return;
            ++doubled;
            held_.push_back(datagram);
        }
    }
    void Forward(Datagram& datagram) {
        sendto(socket_, datagram.bytes.data(), datagram.bytes.size(), 0, Generic(datagram.to), sizeof datagram.to);
    }

    int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in own_ = Loopback(0);
    sockaddr_in server_;
    sockaddr_in client_{};
    Choice drops_;
    std::vector<Datagram> held_;
    std::mt19937 random_{7};
};

}  // namespace vesk::test
