/*
 * Turns what the session reports, whether broadcast as messages or called on the interface
 * directly, into short strings in one list, in the order of arrival. The constructor subscribes to
 * the messages, the overrides catch the direct calls, and a test then takes the list or searches
 * it.
 */
#pragma once

#include "client/net/session_news.h"
#include "engine/core/messages.h"
#include "foundation/text/format.h"

namespace vesk::test {

/// Stands where the screens would, and notes in order all that the session tells them.
class RecordingUi : public SessionUi, public Owner {
public:
    using News = std::vector<std::string>;

    // The local pointer ends with the call, so the reference is good only while `Current` still
    // holds this object.
    static RecordingUi& Install() {
        auto ui = std::make_shared<RecordingUi>();
        Current = ui;
        return *ui;
    }

    RecordingUi() {
        Note<ConnectedMessage>("connected");
        Note<ClientOutdatedMessage>("outdated");
        Note<SignInFailedMessage>("failed");
        Note<LoadWorldMessage>("load world");
        Note<ServerStatusChangedMessage>("refresh dock");
        Note<SiegeEnteredMessage>("siege entered");
        Messages::Listen<EnteredGameMessage>(this, [this](auto& news) { Add(Format("user {0}", news.user_id)); });
        Messages::Listen<ChooseCharacterMessage>(
            this, [this](auto& news) { Add(Format("choose of {0}", news.players.size())); });
        Messages::Listen<SiegeProgressMessage>(this,
                                               [this](auto& news) { Add(news.text + (news.connected ? "!" : "")); });
    }

    void ShowTopMessage(const std::string& text) override { Add(text); }
    void LoadNode(const std::string& graph, const std::string& node) override { Add("node " + graph + "/" + node); }
    void ResetAllGraph(const std::string& graph) override { Add("reset but '" + graph + "'"); }

    // Leaves the list empty, so the next call gives only what has come since.
    News Take() { return std::exchange(news_, {}); }
    // Compares whole entries: "user" does not match "user 7".
    bool Heard(std::string_view news) const { return std::ranges::count(news_, news) > 0; }

private:
    void Add(std::string news) { news_.push_back(std::move(news)); }
    // For messages whose content does not matter. The listener keeps the pointer, not a copy of
    // the text, so pass a literal.
    template <class Message>
    void Note(const char* news) {
        Messages::Listen<Message>(this, [this, news](const Message&) { Add(news); });
    }

    News news_;
};

using News = RecordingUi::News;

}  // namespace vesk::test
