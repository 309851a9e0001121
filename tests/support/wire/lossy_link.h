#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace vesk::test {

/// A slow link that loses datagrams, between the clients and one server on loopback: it drops `loss_percent` of the
/// datagrams in each direction and holds each of the others for `delay`, so that a round trip takes twice that.
/// It runs on a thread of its own from its creation to its end.
class LossyLink {
public:
    LossyLink(uint16_t server_port, int loss_percent, std::chrono::milliseconds delay);
    ~LossyLink();
    LossyLink(const LossyLink&) = delete;
    LossyLink& operator=(const LossyLink&) = delete;

    uint16_t Port() const { return port_; }
    /// While cut, it drops every datagram.
    void Cut(bool cut = true) { cut_ = cut; }
    int Dropped() const { return dropped_; }
    int Forwarded() const { return forwarded_; }

private:
    void Run(uint16_t server_port, int loss_percent, std::chrono::milliseconds delay);

    int socket_;
    uint16_t port_ = 0;
    std::atomic<bool> running_ = true;
    std::atomic<bool> cut_ = false;
    std::atomic<int> dropped_ = 0;
    std::atomic<int> forwarded_ = 0;
    std::thread thread_;
};

}  // namespace vesk::test
