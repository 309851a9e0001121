#pragma once

#include "client/net/realtime_connection.h"
#include "engine/binding/property.h"
#include "engine/core/clock.h"
#include "foundation/http/http.h"
#include "shared/protocol/messages/prompts.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// The main connection, to the game server, and the requests to the web service. It lasts for the whole run.
class NetworkFactory : public ConnectionOn<NetworkFactory, main_line> {
public:
    /// The binding source "NetworkView".
    struct NetworkViewModel : Bindable {
        Property<PeerStatus> StatusCode{this, "StatusCode"};
        Property<std::string> StatusString{this, "StatusString"};
    };

    /// For a debugger. With the server's own counts they show where avatars go missing.
    struct Counters {
        int64_t SendSubEvent_实例添加数 = 0, SendSubEvent_实例删除数 = 0;              ///< sent by the server
        int64_t CheckReliableQueue_实例添加数 = 0, CheckReliableQueue_实例删除数 = 0;  ///< seen in its queue
        int64_t 实例添加数 = 0, 实例删除数 = 0;                                        ///< arrived
        int64_t Real实例添加数 = 0, Real实例删除数 = 0;                                ///< handled by the world
        int64_t ReliableEvent = 0, UnreliableEvent = 0;
    };

    using TextCallback = std::function<void(const std::string& body)>;
    using Attributes = std::vector<std::pair<std::string, std::optional<std::string>>>;

    /// Every status but a kick, and but a disconnect while the world loads: those two send the player home.
    static inline constinit Signal<PeerStatus> OnNetworkStatusChanged;

    NetworkViewModel NetworkView;
    Counters Diagnostics;
    /// As of the last frame; the round-trip time is among them.
    PeerStatistics Traffic;

    NetworkFactory();

    static void InvokeActivityMenu(uint8_t activity_id, uint8_t code);

    /// These ask `ApiServer`/`route` and end in `PostRequest`. They do nothing until the settings are loaded.
    static Routine SendHttpPost(std::string route, std::string default_error, Attributes data, TextCallback callback);
    static Routine SendHttpGet(std::string route, std::string default_error, TextCallback callback);
    /// Sends any request and ends in `PostRequest`.
    static Routine SendHttp(HttpRequest request, std::string default_error, TextCallback callback,
                            TextCallback error_callback = {});
    /// Hands a success to `callback`. A failure goes to `error_callback`, and is then shown to the player.
    static void PostRequest(std::string_view url, const HttpResponse& response, std::string_view default_error,
                            const TextCallback& callback, const TextCallback& error_callback = {});
    /// The body that the web service expects: `{"data": {"attributes": {…}}}`.
    static std::string RequestBody(const Attributes& data);
    /// Blocks. True for status 200, with the body in `content`; otherwise `content` is the last error's code.
    static bool SendGet(const std::string& url, std::string& content, const std::string& token);

    void OnStatusChanged(PeerStatus status) override;
    void OnEvent(const EventData& event) override;

protected:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnUpdate() override;

private:
    void OnMmo_调试信息(const push::Mmo_调试信息& push);
    void OnKicked();
    void OnAlert(const push::OpenAlertPanelEvent& push);

    PushHandler debug_counts_{this, &NetworkFactory::OnMmo_调试信息};
    /// The server's last alert and when it came, on the real clock: a kick that follows at once is what it told of.
    std::string last_alert_;
    double last_alert_at_ = 0;
    PushHandler alert_{this, &NetworkFactory::OnAlert};
};

}  // namespace vesk
