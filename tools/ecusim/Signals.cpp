/*
 * Keeps each channel's value twice, as a plain float that plants read back and as an entry in the
 * log frame; store writes both, so they change together. A held flag turns set and clear away,
 * while hold and release write regardless.
 */
#include "ecusim/Signals.h"

eSignals::eSignals(const eLogMap& map) : m_map(map), m_signals(map.channels.size()) {}

float eSignals::get(std::string_view channel) const
{
    const int index = m_map.findIndex(channel);
    return index >= 0 ? m_signals[static_cast<std::size_t>(index)].value : 0;
}

void eSignals::set(std::string_view channel, float value)
{
    const int index = m_map.findIndex(channel);
    if (index >= 0 && !m_signals[static_cast<std::size_t>(index)].isHeld)
        store(index, value);
}

bool eSignals::hold(std::string_view channel, float value)
{
    const int index = m_map.findIndex(channel);
    if (index < 0)
        return false;
    m_signals[static_cast<std::size_t>(index)].isHeld = true;
    store(index, value);
    return true;
}

// The value from before the hold does not come back: the channel reads 0 until a plant sets it
// again.
void eSignals::release(std::string_view channel)
{
    if (const int index = m_map.findIndex(channel); index >= 0) {
        m_signals[static_cast<std::size_t>(index)].isHeld = false;
        store(index, 0);
    }
}

void eSignals::clear()
{
    for (int index = 0; index < m_map.channelCount(); ++index) {
        if (!m_signals[static_cast<std::size_t>(index)].isHeld)
            store(index, 0);
    }
}

void eSignals::store(int index, float value)
{
    m_signals[static_cast<std::size_t>(index)].value = value;
    m_map.getEntry(index).setFloatValue(m_frame, value);
}
