/*
 * Checks who hears a message or a signal, and when, as components are enabled, disabled, made and
 * destroyed, even in the middle of a dispatch. `Hearer` holds handlers that follow its enabled
 * state, and the last two tests use `Subscription` objects, which follow their own lifetime and
 * that of their owner. What is heard goes to `trace` in order.
 */
#include "engine/scene/listeners.h"

#include "tests/engine/probe.h"

namespace vesk::test {
namespace {

struct News {
    int number = 0;
};

/// Hears `News` and a signal while it is enabled, and runs what a test has put in `on`.
struct Hearer : Component {
    Hearer(Trace* trace, std::string name, Signal<int>* signal = nullptr) : trace(trace), name(std::move(name)) {
        // Without a signal the handler watches nothing until a test calls `Watch`.
        if (signal) number.Watch(*signal);
    }

    Trace* trace;
    std::string name;
    std::function<void()> on;

    // Declared after the members that it uses, so it is destroyed before them. The entry is
    // written before `on` runs, so it is there even if `on` destroys the component.
    MessageHandler<News> news{this, [this](const News& news) {
                                  trace->push_back(name + " news " + std::to_string(news.number));
                                  if (on) on();
                              }};
    SignalHandler<int> number{this, &Hearer::OnNumber};

private:
    void OnNumber(int value) { trace->push_back(name + " number " + std::to_string(value)); }
};

using ListenersTest = TracingTest;

TEST_F(ListenersTest, AHandlerHearsOnlyWhileItsComponentIsEnabled) {
    Signal<int> signal;
    Hearer& hearer = Spawn<Hearer>(&trace, "a", &signal);
    Messages::Send(News{1});
    signal.Raise(1);
    hearer.SetEnabled(false);
    Messages::Send(News{2});
    signal.Raise(2);
    hearer.SetEnabled(true);
    Messages::Send(News{3});
    signal.Raise(3);
    hearer.Object().SetActive(false);
    Messages::Send(News{4});
    signal.Raise(4);
    hearer.Object().SetActive(true);
    Messages::Send(News{5});
    // Takes effect at once: message 6 goes unheard although no step has run since.
    hearer.Destroy();
    Messages::Send(News{6});
    signal.Raise(6);
    EXPECT_THAT(trace, ElementsAre("a news 1", "a number 1", "a news 3", "a number 3", "a news 5"));
}

TEST_F(ListenersTest, OneThatIsDestroyedInMidDispatchIsCalledThenAndNeverAgain) {
    Hearer& first = Spawn<Hearer>(&trace, "a");
    Hearer& second = Spawn<Hearer>(&trace, "b");
    // The second hearer is destroyed before its turn but still gets this message, because the
    // objects are freed only in a later step. The dispatch can go on over its handlers until then.
    first.on = [&] {
        second.Object().Destroy();
        first.Object().Destroy();
    };
    Messages::Send(News{1});
    Step(2);  // both are freed
    Messages::Send(News{2});
    EXPECT_THAT(trace, ElementsAre("a news 1", "b news 1"));
}

TEST_F(ListenersTest, OneThatIsEnabledOrMadeInMidDispatchHearsTheNextMessage) {
    Hearer& first = Spawn<Hearer>(&trace, "a");
    Hearer& late = Spawn<Hearer>(&trace, "late");
    late.SetEnabled(false);
    first.on = [&] {
        late.SetEnabled(true);
        // The first hearer has just added its entry, so the size is 1 only during the first
        // message and a single new hearer is made. On the second message the two others hear it in
        // the order in which they began to listen.
        if (trace.size() == 1) Spawn<Hearer>(&trace, "new");
    };
    Messages::Send(News{1});
    Messages::Send(News{2});
    EXPECT_THAT(trace, ElementsAre("a news 1", "a news 2", "late news 2", "new news 2"));
}

TEST_F(ListenersTest, ASignalHandlerFollowsTheSignalThatItWatchesAndOutlivesIt) {
    Hearer& hearer = Spawn<Hearer>(&trace, "a");
    Signal<int> first;
    auto second = std::make_unique<Signal<int>>();
    hearer.number.Watch(first);  // at once, since it is enabled
    first.Raise(1);
    // Watching another signal drops the first one, so the 2 goes unheard.
    hearer.number.Watch(*second);
    first.Raise(2);
    second->Raise(3);
    // The signal dies while it is watched. Disabling and enabling the component must then not
    // reach for it.
    second.reset();
    hearer.SetEnabled(false);
    hearer.SetEnabled(true);
    hearer.number.Watch(first);
    hearer.number.Unwatch();
    first.Raise(4);
    EXPECT_THAT(trace, ElementsAre("a number 1", "a number 3"));
    EXPECT_FALSE(first.HasListeners());
}

TEST_F(ListenersTest, ASubscriptionEndsWhenItIsEndedReplacedOrGone) {
    Host& owner = Spawn<Host>();
    Signal<int> signal;
    const auto note = [&](std::string name) { return [&, name](int) { trace.push_back(name); }; };
    Subscription kept = signal.Subscribe(&owner, note("kept"));
    {
        const Subscription gone = signal.Subscribe(&owner, note("gone"));
        Subscription replaced = signal.Subscribe(&owner, note("replaced"));
        // The assignment ends the subscription held before, so "replaced" is never traced.
        replaced = signal.Subscribe(&owner, note("replacement"));
        signal.Raise(1);
        // Moving ends the old "kept" and carries the replacement out of the block, where "gone"
        // ends by itself. The second raise therefore reaches the replacement alone.
        kept = std::move(replaced);
    }
    signal.Raise(2);
    kept.End();
    EXPECT_FALSE(kept.IsActive());
    signal.Raise(3);
    EXPECT_THAT(trace, ElementsAre("kept", "gone", "replacement", "replacement"));
    EXPECT_FALSE(signal.HasListeners());

    auto short_lived = std::make_unique<Signal<int>>();
    Subscription outliving = short_lived->Subscribe(&owner, note("x"));
    short_lived.reset();
    // A subscription that outlives its signal turns inactive, and ending it then does nothing.
    EXPECT_FALSE(outliving.IsActive());
    outliving.End();
}

TEST_F(ListenersTest, AMessageSubscriptionHearsWhileItsOwnerIsDisabled) {
    Host& owner = Spawn<Host>();
    // Unlike a `MessageHandler`, a subscription ignores the enabled state. It ends with its owner,
    // though the subscription object is still there.
    owner.SetEnabled(false);
    const Subscription subscription = Messages::Subscribe<News>(&owner, [&](const News&) { trace.push_back("heard"); });
    Messages::Send(News{});
    owner.Destroy();
    Messages::Send(News{});
    EXPECT_THAT(trace, ElementsAre("heard"));
}

}  // namespace
}  // namespace vesk::test
