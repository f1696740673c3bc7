#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Keeps a handler subscribed for as long as it lives. It may outlive the notifier.
class eSubscription {
public:
    eSubscription() = default;
    explicit eSubscription(std::function<void()> end) : m_end(std::move(end)) {}
    eSubscription(eSubscription&& other) noexcept : m_end(std::exchange(other.m_end, {})) {}
    eSubscription& operator=(eSubscription&& other) noexcept
    {
        if (this != &other) {
            end();
            m_end = std::exchange(other.m_end, {});
        }
        return *this;
    }
    eSubscription(const eSubscription&) = delete;
    eSubscription& operator=(const eSubscription&) = delete;
    ~eSubscription() { end(); }

    /// From now on the handler is not called, not even by a publication that is under way.
    void end()
    {
        if (auto end = std::exchange(m_end, {}))
            end();
    }

private:
    std::function<void()> m_end;
};

/// Tells whoever subscribed to an event, in the order they subscribed.
template <class Event>
class eNotifier {
public:
    eNotifier() = default;
    eNotifier(const eNotifier&) = delete;
    eNotifier& operator=(const eNotifier&) = delete;

    [[nodiscard]] eSubscription subscribe(Event event, std::function<void()> handler)
    {
        auto entry = std::make_shared<eEntry>(eEntry{event, std::move(handler)});
        m_entries->push_back(entry);
        return eSubscription([entries = std::weak_ptr(m_entries), weak = std::weak_ptr(entry)] {
            const std::shared_ptr<eEntry> ended = weak.lock();
            if (!ended)
                return;
            ended->handler = nullptr;
            if (const auto list = entries.lock())
                std::erase(*list, ended);
        });
    }

    /// A handler may subscribe or end subscriptions; those it adds hear of the next publication.
    void publish(Event event) const
    {
        std::vector<std::shared_ptr<eEntry>> called;
        std::ranges::copy_if(*m_entries, std::back_inserter(called),
                             [event](const auto& entry) { return entry->event == event; });
        for (const std::shared_ptr<eEntry>& entry : called) {
            // A copy, for the handler may end its own subscription.
            if (const std::function<void()> handler = entry->handler)
                handler();
        }
    }

private:
    struct eEntry {
        Event event;
        std::function<void()> handler;
    };

    std::shared_ptr<std::vector<std::shared_ptr<eEntry>>> m_entries =
        std::make_shared<std::vector<std::shared_ptr<eEntry>>>();
};
