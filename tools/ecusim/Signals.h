#pragma once

#include "Application/Definitions/LogMap.h"

#include <string_view>
#include <vector>

/// The value of every log channel, in engineering units. Plants talk to each other through it, so whatever depends on
/// a held channel follows the held value.
class eSignals {
public:
    /// The map must be read already, and outlive the signals.
    explicit eSignals(const eLogMap& map);

    /// A channel that this firmware lacks reads 0.
    float get(std::string_view channel) const;
    /// Does nothing to a channel that is held, or that this firmware lacks.
    void set(std::string_view channel, float value);

    /// False when this firmware lacks the channel.
    bool hold(std::string_view channel, float value);
    void release(std::string_view channel);

    /// Every channel that is not held becomes 0.
    void clear();

    const eLogFrame& frame() const { return m_frame; }

private:
    struct eSignal {
        float value = 0;
        bool isHeld = false;
    };

    void store(int index, float value);

    const eLogMap& m_map;
    std::vector<eSignal> m_signals;
    eLogFrame m_frame;
};
