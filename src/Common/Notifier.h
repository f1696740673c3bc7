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

/// Tells whoever subscribed to an event, in the order they subscribed, and passes each handler `Args`.
/// Publishing allocates nothing, for windows hear of every live tick through one.
template <class Event, class... Args>
class eNotifier {
public:
    using eHandler = std::function<void(const Args&...)>;

    eNotifier() = default;
    eNotifier(const eNotifier&) = delete;
    eNotifier& operator=(const eNotifier&) = delete;

    [[nodiscard]] eSubscription subscribe(Event event, eHandler handler)
    {
        auto entry = std::make_shared<eEntry>(eEntry{event, std::move(handler)});
        m_list->entries.push_back(entry);
        return eSubscription([weakList = std::weak_ptr(m_list), weak = std::weak_ptr(entry)] {
            const std::shared_ptr<eEntry> ended = weak.lock();
            if (!ended)
                return;
            ended->ended = true;
            if (const auto list = weakList.lock())
                list->erase(ended);
        });
    }

    /// A handler may subscribe or end subscriptions, even delete the notifier; those it adds hear of the next
    /// publication.
    void publish(Event event, const Args&... args) const
    {
        // Held, so that neither the list nor a running handler goes while it is told.
        const std::shared_ptr<eList> list = m_list;
        ++list->publishing;
        const std::size_t count = list->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const eEntry& entry = *list->entries[i];
            if (!entry.ended && entry.event == event)
                entry.handler(args...);
        }
        if (--list->publishing == 0)
            list->eraseEnded();
    }

private:
    struct eEntry {
        Event event;
        eHandler handler;
        bool ended = false;
    };

    struct eList {
        std::vector<std::shared_ptr<eEntry>> entries;
        int publishing = 0;

        void erase(const std::shared_ptr<eEntry>& entry)
        {
            // While a publication runs, its indices must hold: the entry goes when it has ended.
            if (publishing == 0)
                std::erase(entries, entry);
        }
        void eraseEnded()
        {
            std::erase_if(entries, [](const std::shared_ptr<eEntry>& entry) { return entry->ended; });
        }
    };

    std::shared_ptr<eList> m_list = std::make_shared<eList>();
};
