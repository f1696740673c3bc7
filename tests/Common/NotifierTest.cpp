// Label: foundation
#include "Common/Notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class eEvent { Saved, Closed };

TEST(Notifier, TellsTheSubscribersOfAnEventInTheirOrderUntilTheirSubscriptionsGo)
{
    eNotifier<eEvent> notifier;
    std::string heard;
    eSubscription first = notifier.subscribe(eEvent::Saved, [&] { heard += '1'; });
    std::optional<eSubscription> second = notifier.subscribe(eEvent::Saved, [&] { heard += '2'; });
    const eSubscription other = notifier.subscribe(eEvent::Closed, [&] { heard += 'c'; });

    notifier.publish(eEvent::Saved);
    EXPECT_EQ(heard, "12");

    second.reset();
    notifier.publish(eEvent::Saved);
    EXPECT_EQ(heard, "121");

    eSubscription moved = std::move(first);
    first = notifier.subscribe(eEvent::Saved, [&] { heard += '3'; });
    notifier.publish(eEvent::Saved);
    EXPECT_EQ(heard, "12113");

    moved.end();
    moved.end();
    notifier.publish(eEvent::Saved);
    notifier.publish(eEvent::Closed);
    EXPECT_EQ(heard, "121133c");
}

TEST(Notifier, AHandlerMayEndSubscriptionsAndSubscribeWhileItIsTold)
{
    eNotifier<eEvent> notifier;
    std::string heard;
    eSubscription later;
    eSubscription own;
    own = notifier.subscribe(eEvent::Saved, [&] {
        heard += 'a';
        // Its own handler, and the one after it, go at once; the new one hears only of the next.
        own.end();
        later.end();
        later = notifier.subscribe(eEvent::Saved, [&] { heard += 'n'; });
    });
    later = notifier.subscribe(eEvent::Saved, [&] { heard += 'b'; });

    notifier.publish(eEvent::Saved);
    EXPECT_EQ(heard, "a");
    notifier.publish(eEvent::Saved);
    EXPECT_EQ(heard, "an");
}

TEST(Notifier, PassesItsArgumentsAndToldHandlersMayPublishAgain)
{
    eNotifier<eEvent, std::string, int> notifier;
    std::string heard;
    const eSubscription outer = notifier.subscribe(eEvent::Saved, [&](const std::string& name, const int& depth) {
        heard += name + std::to_string(depth);
        if (depth < 2)
            notifier.publish(eEvent::Saved, name, depth + 1);
    });
    // Ended by the inner publication, it must not be called by the outer one that is still under way.
    eSubscription inner;
    inner = notifier.subscribe(eEvent::Saved, [&](const std::string&, const int& depth) {
        heard += '.';
        if (depth == 2)
            inner.end();
    });

    notifier.publish(eEvent::Saved, "v", 0);
    EXPECT_EQ(heard, "v0v1v2.");
    notifier.publish(eEvent::Closed, "c", 0);
    EXPECT_EQ(heard, "v0v1v2.");
}

TEST(Notifier, AHandlerMayDeleteTheNotifierWhileItIsTold)
{
    auto notifier = std::make_unique<eNotifier<eEvent>>();
    std::string heard;
    // The handler and what it holds live on until it returns; the rest of the publication goes on.
    const auto token = std::make_shared<char>('d');
    const eSubscription first = notifier->subscribe(eEvent::Saved, [&, token] {
        notifier.reset();
        heard += *token;
    });
    eSubscription second = notifier->subscribe(eEvent::Saved, [&] { heard += 's'; });

    notifier->publish(eEvent::Saved);
    EXPECT_EQ(heard, "ds");
    EXPECT_EQ(notifier, nullptr);
    second.end();
}

TEST(Notifier, AnEndedSubscriptionIsNotToldEvenWhenAnotherHandlerEndsItMidway)
{
    eNotifier<eEvent> notifier;
    std::string heard;
    std::vector<eSubscription> windows;
    // The first closes every other window, as a handler that ends the project does.
    windows.push_back(notifier.subscribe(eEvent::Closed, [&] {
        heard += 'a';
        windows.resize(1);
        windows.push_back(notifier.subscribe(eEvent::Closed, [&] { heard += 'n'; }));
    }));
    for (const char name : {'b', 'c'})
        windows.push_back(notifier.subscribe(eEvent::Closed, [&heard, name] { heard += name; }));

    notifier.publish(eEvent::Closed);
    EXPECT_EQ(heard, "a");
    windows.erase(windows.begin());
    notifier.publish(eEvent::Closed);
    EXPECT_EQ(heard, "an");
}

TEST(Notifier, ASubscriptionMayOutliveItsNotifier)
{
    eSubscription subscription;
    {
        eNotifier<eEvent> notifier;
        subscription = notifier.subscribe(eEvent::Closed, [] {});
    }
    subscription.end();
    SUCCEED();
}

} // namespace
