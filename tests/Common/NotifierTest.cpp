// Label: foundation
#include "Common/Notifier.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
