#pragma once

#include "client/net/handlers.h"
#include "engine/core/statics.h"

namespace vesk {

/// What both connections are: a peer that is serviced once a frame, and whose messages go to the handlers of a line.
/// There is one on a line at a time; a second removes its own object.
class RealtimeConnection : public Component, public PeerListener {
public:
    using PeerMaker = std::function<std::unique_ptr<Peer>(const Line&, PeerListener&, const PeerOptions&)>;
    /// If set, it makes the peers in place of `MakeUdpPeer`.
    static inline Static<PeerMaker> MakePeer;

    /// `url` is host:port. An open connection is never reopened.
    void Connect(std::string url);
    /// To the address that `Connect` was last given.
    void ReConnect() { Connect(server_url_); }
    /// The status `Disconnect` follows, unless the connection was idle.
    void Disconnect();
    void Send(const OperationRequest& request, SendOptions options);

    void OnOperationResponse(const OperationResponse& response) override;
    void OnEvent(const EventData& event) override;

protected:
    RealtimeConnection(Line& line, const PeerOptions& options) : line_(line), options_(options) {}

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    bool HoldsLine() const { return line_.Connection == this; }
    /// Starts an attempt, and nothing else.
    void Dial(std::string_view url);
    PeerStatistics Statistics() const;

private:
    Line& line_;
    PeerOptions options_;
    std::unique_ptr<Peer> peer_;
    std::string server_url_;
};

/// Gives a connection class its static face, so that a caller needs no object:
/// `NetworkFactory::Send(request::邮件_读取邮件{.Id = mail.Id});`
///
/// A request is declared in `shared/protocol/messages/`, which gives its code, keys and widths. All but
/// `SendUnreliable` go reliably on channel 0.
template <class Self, Line& line>
class ConnectionOn : public RealtimeConnection {
public:
    static inline Handle<Self> Instance;
    static constexpr PeerStatus& StatusCode = line.StatusCode;
    static bool IsConnected() { return StatusCode == PeerStatus::Connect; }

    template <DeclaredRequest Request>
    static void Send(const Request& request) {
        if constexpr (std::same_as<std::remove_cv_t<decltype(Request::kCode)>, OperationEventCode>) {
            line.SendSubOperation(Request::kCode, MessageContract::Write(request));
        } else {
            line.SendOperation(Request::kCode, MessageContract::Write(request));
        }
    }
    template <DeclaredRequest Request>
        requires std::same_as<std::remove_cv_t<decltype(Request::kCode)>, OperationCode>
    static void SendUnreliable(uint8_t channel, const Request& request) {
        line.SendUnreliable(Request::kCode, channel, MessageContract::Write(request));
    }

    /// For a request that is made up at run time, from a code and arguments that a server or a layout gave: they
    /// travel under the keys 1, 2, … The code is one of the enumeration's, a player menu's action (whose number is
    /// the request's code) or a `FreeFormCode`; no number or sum of numbers passes.
    static void SendOperationEvent(OperationEventCode code, std::span<const Value> arguments = {}) {
        line.SendSubOperation(ToNumber(code), arguments);
    }
    static void SendOperationEvent(OperationMenuCode action, std::span<const Value> arguments = {}) {
        line.SendSubOperation(ToNumber(action), arguments);
    }
    static void SendOperationEvent(FreeFormCode code, std::span<const Value> arguments = {}) {
        line.SendSubOperation(code.number, arguments);
    }

    // For a handler that must outlast being disabled; it leaves with its owner. Others are a `PushHandler`.
    static void AddResponseListener(OperationCode code, const ResponseDelegate& handler) {
        line.OperationHandlers.Add(code, handler);
    }
    static void AddEventListener(EventCode code, const EventDelegate& handler) {
        line.EventHandlers.Add(code, handler);
    }
    static void AddSubEventListener(SubEventCode code, const EventDelegate& handler) {
        line.SubEventHandlers.Add(code, handler);
    }

protected:
    explicit ConnectionOn(const PeerOptions& options) : RealtimeConnection(line, options) {}

    void OnCreated() override {
        RealtimeConnection::OnCreated();
        if (HoldsLine()) Instance = static_cast<Self*>(this);
    }
};

}  // namespace vesk
